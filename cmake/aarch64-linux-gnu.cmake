# SPDX-License-Identifier: GPL-2.0-or-later
# Cross-building for arm64 Linux (Raspberry Pi OS, Debian arm64) with Debian's aarch64 cross
# compiler (g++-aarch64-linux-gnu) against the :arm64 libraries of Debian's multiarch. Programs it
# builds run here under qemu-user: qemu-aarch64 starts them with the loader and libraries of
# multiarch's libc6:arm64 (/lib/ld-linux-aarch64.so.1), as on an arm64 Debian system. (With the
# cross compiler's own C library, qemu-aarch64 -L /usr/aarch64-linux-gnu, a program hangs at the
# first thread it starts.)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The Debian package's architecture (cmake/Package.cmake).
set(RIDDLE_DEBIAN_ARCHITECTURE arm64)
# Multiarch keeps the arm64 libraries and headers under the same root as this machine's, in
# their own triplet folders; find only those.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
find_program(RIDDLE_QEMU_AARCH64 qemu-aarch64)
if(RIDDLE_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RIDDLE_QEMU_AARCH64})
endif()
