// SPDX-License-Identifier: GPL-2.0-or-later
// Written here rather than taken from zlib: the web page's build has no zlib without a
// download at build time, and the sum is a few lines.
#include "store/files/checksum.h"

#include <array>

namespace riddle {

namespace {

// The polynomial, bits reflected.
constexpr std::uint32_t kPolynomial = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> byte_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? (c >> 1) ^ kPolynomial : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kByteTable = byte_table();

// a·b modulo the polynomial, both reflected (the bit 1 << 31 is x^0).
std::uint32_t multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t product = 0;
    for (std::uint32_t bit = 1u << 31; bit != 0; bit >>= 1) {
        if ((a & bit) != 0) product ^= b;
        b = (b & 1) != 0 ? (b >> 1) ^ kPolynomial : b >> 1;
    }
    return product;
}

}  // namespace

std::uint32_t crc32_add(std::uint32_t crc, const std::uint8_t* data, std::size_t length) {
    std::uint32_t c = ~crc;
    for (std::size_t i = 0; i < length; ++i) c = (c >> 8) ^ kByteTable[(c ^ data[i]) & 0xFF];
    return ~c;
}

std::uint32_t crc32_add_zeros(std::uint32_t crc, std::uint64_t count) {
    // A zero byte multiplies the register by x^8: count of them by x^(8·count), built from the
    // powers x^(8·2^k) by squaring.
    std::uint32_t factor = 1u << 31;  // x^0
    std::uint32_t power = 1u << 23;   // x^8
    for (; count != 0; count >>= 1) {
        if ((count & 1) != 0) factor = multiply(factor, power);
        power = multiply(power, power);
    }
    return ~multiply(factor, ~crc);
}

}  // namespace riddle
