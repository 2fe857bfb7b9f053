# Installs the build into a fresh prefix and checks that the program, its desktop entry and its
# icon land where desktops look for them.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

set(program ${PREFIX}/bin/twisting-riddle)
set(entry ${PREFIX}/share/applications/twisting-riddle.desktop)
set(icon ${PREFIX}/share/icons/hicolor/192x192/apps/twisting-riddle.png)
foreach(file ${program} ${entry} ${icon})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

execute_process(COMMAND test -x ${program} RESULT_VARIABLE not_executable)
if(not_executable)
  message(FATAL_ERROR "the installed program is not executable")
endif()
file(STRINGS ${entry} lines)
foreach(line "Exec=twisting-riddle" "Icon=twisting-riddle" "Type=Application")
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
# A PNG of 192x192 pixels: signature, then the IHDR chunk's width and height.
file(READ ${icon} header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452000000c0000000c0")
  message(FATAL_ERROR "the icon is not a 192x192 PNG (header ${header})")
endif()
file(REMOVE_RECURSE ${PREFIX})
