# SPDX-License-Identifier: GPL-2.0-or-later
# The 8x16 code-page-437 font comes from Debian's console-data package; the build turns it
# into a glyph table (256 glyphs of 16 bytes, one byte per pixel row, bit 7 = leftmost pixel).
set(RIDDLE_PSF "/usr/share/consolefonts/default8x16.psf.gz" CACHE FILEPATH "8x16 PSF1 font")
if(NOT EXISTS "${RIDDLE_PSF}")
  message(FATAL_ERROR "${RIDDLE_PSF} is missing: run scripts/setup (package console-data)")
endif()
set(RIDDLE_FONT_CPP "${CMAKE_BINARY_DIR}/generated/font_glyphs.cpp")
add_custom_command(
  OUTPUT "${RIDDLE_FONT_CPP}"
  COMMAND gzip -dc "${RIDDLE_PSF}" > "${CMAKE_BINARY_DIR}/generated/default8x16.psf"
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_BINARY_DIR}/generated/default8x16.psf
          -DOUT=${RIDDLE_FONT_CPP} -P ${CMAKE_SOURCE_DIR}/cmake/psf_to_cpp.cmake
  DEPENDS "${RIDDLE_PSF}" "${CMAKE_SOURCE_DIR}/cmake/psf_to_cpp.cmake"
  COMMENT "Generating the glyph table from ${RIDDLE_PSF}")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/generated")
