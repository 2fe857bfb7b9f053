// SPDX-License-Identifier: GPL-2.0-or-later
// CRC-32 (the polynomial of zip and PNG) over a file's bytes as they read, holes included: a
// stretch of zero bytes is added in a few steps whatever its length, so that a sparse file of
// any size is summed at the cost of the bytes it stores.
#pragma once

#include <cstddef>
#include <cstdint>

namespace riddle {

// The CRC-32 of the bytes summed so far followed by `length` more from `data`; 0 before the
// first byte.
std::uint32_t crc32_add(std::uint32_t crc, const std::uint8_t* data, std::size_t length);

// The CRC-32 of the bytes summed so far followed by `count` zero bytes.
std::uint32_t crc32_add_zeros(std::uint32_t crc, std::uint64_t count);

}  // namespace riddle
