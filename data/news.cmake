# SPDX-License-Identifier: GPL-2.0-or-later
# What NEWS.md tells the packages. Each release there is a heading "## VERSION (YYYY-MM-DD)",
# newest first, followed by items ("- " and lines indented by two blanks). Sets
# RIDDLE_RELEASE_DATE (the newest release's day, which must be this version's) and
# RIDDLE_RELEASES_XML (AppStream's <release> lines), and writes `changelog`: the same items in
# the format Debian wants of a package's changelog, one entry per release (NEWS.md's lines are
# kept to 76 characters, so that the changelog's stay within 80).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS.md)
file(READ ${PROJECT_SOURCE_DIR}/NEWS.md news)
set(heading_pattern "^## ([0-9.]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
set(RIDDLE_RELEASE_DATE "")
set(RIDDLE_RELEASES_XML "")
set(changelog "")

# The RFC 5322 date of a day at midnight UTC, as a changelog's entry gives it.
function(changelog_date year month day out)
  # Zeller's congruence: 0 is Saturday.
  math(EXPR m "${month}")
  math(EXPR y "${year}")
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The text after the title and the introduction, release by release.
string(FIND "${news}" "\n## " at)
if(at EQUAL -1)
  message(FATAL_ERROR "NEWS.md names no release")
endif()
math(EXPR at "${at} + 1")
string(SUBSTRING "${news}" ${at} -1 rest)
while(NOT rest STREQUAL "")
  string(FIND "${rest}" "\n" end_of_heading)
  string(SUBSTRING "${rest}" 0 ${end_of_heading} heading)
  if(NOT heading MATCHES "${heading_pattern}")
    message(FATAL_ERROR "NEWS.md: \"${heading}\" is not a heading \"## VERSION (YYYY-MM-DD)\"")
  endif()
  set(version ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_2})
  set(month ${CMAKE_MATCH_3})
  set(day ${CMAKE_MATCH_4})
  if(NOT RIDDLE_RELEASE_DATE)
    if(NOT version STREQUAL PROJECT_VERSION)
      message(FATAL_ERROR "NEWS.md: the newest release is ${version}, not ${PROJECT_VERSION}")
    endif()
    set(RIDDLE_RELEASE_DATE ${year}-${month}-${day})
  endif()
  string(APPEND RIDDLE_RELEASES_XML
    "\n    <release version=\"${version}\" date=\"${year}-${month}-${day}\"/>")

  # The release's items, up to the next heading.
  string(SUBSTRING "${rest}" ${end_of_heading} -1 rest)
  string(FIND "${rest}" "\n## " next)
  if(next EQUAL -1)
    set(items "${rest}")
    set(rest "")
  else()
    string(SUBSTRING "${rest}" 0 ${next} items)
    math(EXPR next "${next} + 1")
    string(SUBSTRING "${rest}" ${next} -1 rest)
  endif()
  string(STRIP "${items}" items)
  string(REPLACE "\n  " "\n    " items "\n${items}")
  string(REPLACE "\n- " "\n  * " items "${items}")
  string(REPLACE "**" "" items "${items}")
  changelog_date(${year} ${month} ${day} date)
  string(APPEND changelog "twisting-riddle (${version}) unstable; urgency=medium\n${items}\n\n"
    " -- ${RIDDLE_MAINTAINER}  ${date}\n\n")
endwhile()
string(STRIP "${changelog}" changelog)
file(CONFIGURE OUTPUT changelog CONTENT "${changelog}\n" @ONLY)
