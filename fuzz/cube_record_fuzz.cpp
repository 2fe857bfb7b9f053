// SPDX-License-Identifier: GPL-2.0-or-later
// The cube record decoder over any bytes: the first byte picks n (2..10), the next 1536 are the
// game's three cube records (zero bytes where the input ends). Whatever decodes to a valid cube
// must survive encoding and decoding again unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "saves/cube_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int n = 2 + data[0] % 9;
    std::uint8_t records[riddle::kCubeBytes] = {};
    std::memcpy(records, data + 1, std::min(size - 1, sizeof records));

    riddle::FaceTable decoded;
    decoded.create(n);
    riddle::decode_cube(records, n, decoded);
    if (!riddle::colours_valid(decoded, n)) return 0;

    std::uint8_t encoded[riddle::kCubeBytes];
    riddle::encode_cube(decoded, n, encoded);
    riddle::FaceTable again;
    again.create(n);
    riddle::decode_cube(encoded, n, again);
    if (again.cells() != decoded.cells()) std::abort();
    return 0;
}
