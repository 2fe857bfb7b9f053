# SPDX-License-Identifier: GPL-2.0-or-later
# Cross-building the Windows program with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix: the
# POSIX thread model, for std::thread and std::mutex). Programs it builds run here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(RIDDLE_WINE wine)
if(RIDDLE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RIDDLE_WINE})
endif()
