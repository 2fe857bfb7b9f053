# SPDX-License-Identifier: GPL-2.0-or-later
# Converts a PSF1 font of 256 glyphs, 16 bytes each, into a C++ glyph table.
file(READ "${IN}" hex HEX)
string(SUBSTRING "${hex}" 0 8 header)
string(SUBSTRING "${header}" 0 4 magic)
if(NOT magic STREQUAL "3604")
  message(FATAL_ERROR "${IN} is not a PSF1 font")
endif()
string(SUBSTRING "${header}" 6 2 charsize)
if(NOT charsize STREQUAL "10")
  message(FATAL_ERROR "${IN} does not have 16-byte glyphs")
endif()
string(SUBSTRING "${hex}" 8 8192 glyphs)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${glyphs}")
# One braced row of 16 bytes per glyph (CMake's regular expressions have no {16} repeat).
string(REPEAT "0x..," 16 glyph_bytes)
string(REGEX REPLACE "(${glyph_bytes})" "{\\1},\n" body "${body}")
file(WRITE "${OUT}" "// Generated from ${IN} by cmake/psf_to_cpp.cmake. Do not edit.\n"
  "#include \"screen/font.h\"\n\nnamespace riddle {\n\n"
  "const unsigned char kFontGlyphs[256][16] = {\n${body}};\n\n}  // namespace riddle\n")
