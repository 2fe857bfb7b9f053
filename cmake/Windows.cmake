# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows program, cross-built (see cmake/mingw-w64-x86_64.cmake): the game's libraries as on
# Linux, the Win32 backend and the program, linked statically so that it needs no DLL beyond
# Windows' own. The desktop window, the replay tool and libpng are not part of it.
enable_language(RC)
set(RIDDLE_WINDOW OFF)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
# No link time in the program's header, so that a build makes the same bytes every time.
add_link_options(-static -Wl,--no-insert-timestamp)
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
include(cmake/RiddleLibrary.cmake)
foreach(folder platform store screen core ui saves game platform/backends/headless platform/backends/win32)
  add_subdirectory(src/${folder})
endforeach()

# The icon: the same picture as the desktop icons, which a build for this machine makes from
# the game's play screen (data/CMakeLists.txt), put together as an .ico.
set(RIDDLE_HOST_PRESET release CACHE STRING "preset of the build for this machine that makes the icons")
set(host_icons ${PROJECT_SOURCE_DIR}/build/${RIDDLE_HOST_PRESET}/data/icons)
set(RIDDLE_ICO ${PROJECT_BINARY_DIR}/windows/twisting-riddle.ico)
find_program(RIDDLE_ICOTOOL icotool REQUIRED)
set(ico_sizes 48 64 128 256)
list(TRANSFORM ico_sizes REPLACE "(.+)" "${host_icons}/\\1x\\1/apps/twisting-riddle.png" OUTPUT_VARIABLE ico_pngs)
add_custom_command(OUTPUT ${RIDDLE_ICO}
  COMMAND cmake --preset ${RIDDLE_HOST_PRESET} > /dev/null
  COMMAND cmake --build --preset ${RIDDLE_HOST_PRESET} --target desktop_data > /dev/null
  COMMAND ${RIDDLE_ICOTOOL} --create --output=${RIDDLE_ICO} ${ico_pngs}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Making the icon from the desktop icons")
configure_file(cmake/windows/twisting-riddle.rc.in ${PROJECT_BINARY_DIR}/windows/twisting-riddle.rc
  @ONLY)
add_custom_target(windows_icon DEPENDS ${RIDDLE_ICO})
add_subdirectory(apps)

if(RIDDLE_TESTS)
  # The tests run under Wine (CMAKE_CROSSCOMPILING_EMULATOR).
  enable_testing()
  add_subdirectory(tests)
endif()

include(cmake/WindowsPackage.cmake)
