# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DHEADER=page_constants.h -DOUTPUT=page_constants.js -P page_constants.cmake
# Writes the constants of the C++ header as the page's ES module: each line
# `inline constexpr int kName = number;` of it becomes `export const kName = number;`. Fails
# when the header has none.
file(STRINGS ${HEADER} lines REGEX "^inline constexpr int k[A-Za-z0-9]+ = [0-9]+;")
if(NOT lines)
  message(FATAL_ERROR "${HEADER}: no constants")
endif()
set(module "// Made by the build from page_constants.h: the numbers the page shares with the game.\n")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^inline constexpr int (k[A-Za-z0-9]+) = ([0-9]+);.*" "export const \\1 = \\2;"
    constant "${line}")
  string(APPEND module "${constant}\n")
endforeach()
file(WRITE ${OUTPUT}.new "${module}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
