# SPDX-License-Identifier: GPL-2.0-or-later
# The hardening Debian's build flags give a program, in every build without sanitizers: a stack
# protector, checked string and memory functions (_FORTIFY_SOURCE, which needs an optimised
# build), and on Linux stack clash protection, control-flow protection, a position-independent
# program and relocations read-only after an immediate binding (full RELRO). None of it changes
# the arithmetic.
set(RIDDLE_HARDENED_ELF OFF)
if(NOT EMSCRIPTEN AND NOT RIDDLE_SANITIZE AND NOT RIDDLE_FUZZ)
  set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options(-fstack-protector-strong "$<${optimised}:-U_FORTIFY_SOURCE>"
                      "$<${optimised}:-D_FORTIFY_SOURCE=2>")
  # mingw-w64 links its stack protector's library when the link is told.
  add_link_options(-fstack-protector-strong)
  if(NOT WIN32)
    set(RIDDLE_HARDENED_ELF ON)
    add_compile_options(-fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
      add_compile_options(-fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
      add_compile_options(-mbranch-protection=standard)
    endif()
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_link_options(-Wl,-z,relro,-z,now)
  endif()
endif()

# The C runtime's start files carry a .comment section naming the compiler that built them,
# which a distributed program has no use for: a hardened Linux build removes it from `target`
# once it is linked.
function(riddle_without_comment target)
  if(RIDDLE_HARDENED_ELF)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${target}>
      VERBATIM)
  endif()
endfunction()
