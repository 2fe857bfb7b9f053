# SPDX-License-Identifier: GPL-2.0-or-later
# riddle_library(NAME DEPENDENCY...): a static library of every .cpp file in the calling folder,
# but those matching the regular expression RIDDLE_EXCLUDE_SOURCES.
function(riddle_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(RIDDLE_EXCLUDE_SOURCES)
    list(FILTER sources EXCLUDE REGEX "${RIDDLE_EXCLUDE_SOURCES}")
  endif()
  add_library(${name} STATIC ${sources} ${RIDDLE_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
