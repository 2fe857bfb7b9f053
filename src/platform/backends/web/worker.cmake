# SPDX-License-Identifier: GPL-2.0-or-later
# Writes DIR/sw.js from TEMPLATE: the SHA-256 of each of FILES (in DIR) and the build's name,
# the digest of those digests.
set(entries)
set(all)
foreach(file ${FILES})
  file(SHA256 ${DIR}/${file} digest)
  list(APPEND entries "  '${file}': '${digest}'")
  string(APPEND all "${file} ${digest}\n")
endforeach()
list(JOIN entries ",\n" FILE_DIGESTS)
string(SHA256 build "${all}")
string(SUBSTRING ${build} 0 16 BUILD)
configure_file(${TEMPLATE} ${DIR}/sw.js @ONLY)
