# SPDX-License-Identifier: GPL-2.0-or-later
# The web preset's toolchain: Emscripten's own CMake toolchain, found where the installed
# Emscripten says it lives (em-config EMSCRIPTEN_ROOT), so that no path is written down here.
if(NOT DEFINED ENV{RIDDLE_EMSCRIPTEN_ROOT})
  find_program(RIDDLE_EM_CONFIG em-config)
  if(NOT RIDDLE_EM_CONFIG)
    message(FATAL_ERROR "em-config not found: install Emscripten (scripts/setup, package emscripten)")
  endif()
  execute_process(COMMAND ${RIDDLE_EM_CONFIG} EMSCRIPTEN_ROOT
    OUTPUT_VARIABLE root OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT EXISTS "${root}/cmake/Modules/Platform/Emscripten.cmake")
    message(FATAL_ERROR "em-config EMSCRIPTEN_ROOT names no Emscripten toolchain: '${root}'")
  endif()
  # Kept in this process's environment for the try_compile projects, which read this file again.
  set(ENV{RIDDLE_EMSCRIPTEN_ROOT} "${root}")
endif()
include("$ENV{RIDDLE_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
