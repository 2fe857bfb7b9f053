# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the build into a fresh prefix and checks that exactly the files the package's page
# (docs/debian.md) lists land there (its /usr/... lines, with the prefix for /usr): the program,
# its manual page, desktop entry, icons, AppStream metadata, copyright file and changelog.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -DLIST=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

file(STRINGS ${LIST} listed REGEX "^/usr/")
list(TRANSFORM listed REPLACE "^/usr/" "")
list(SORT listed)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT listed OR NOT installed STREQUAL listed)
  message(FATAL_ERROR "installed:\n${installed}\n${LIST} lists:\n${listed}")
endif()

execute_process(COMMAND test -x ${PREFIX}/games/twisting-riddle RESULT_VARIABLE not_executable)
if(not_executable)
  message(FATAL_ERROR "the installed program is not executable")
endif()
file(STRINGS ${PREFIX}/share/applications/twisting-riddle.desktop lines)
foreach(line "Exec=twisting-riddle --desktop" "Icon=twisting-riddle" "Type=Application")
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
# Each icon a PNG of its size: the signature, then the IHDR chunk's width and height.
foreach(size 48 64 128 192 256)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/twisting-riddle.png)
  file(READ ${icon} header LIMIT 24 HEX)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" side ${side})
  string(LENGTH ${side} digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT 0 ${pad} zeros)
  set(expected "89504e470d0a1a0a0000000d49484452${zeros}${side}${zeros}${side}")
  if(NOT header STREQUAL expected)
    message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (header ${header})")
  endif()
endforeach()
foreach(compressed share/man/man6/twisting-riddle.6.gz share/doc/twisting-riddle/changelog.gz
                   share/doc/twisting-riddle/NEWS.md.gz)
  file(READ ${PREFIX}/${compressed} magic LIMIT 2 HEX)
  if(NOT magic STREQUAL "1f8b")
    message(FATAL_ERROR "${compressed} is not gzip")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
