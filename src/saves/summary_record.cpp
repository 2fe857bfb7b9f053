// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/summary_record.h"

#include <cstring>

namespace riddle {

namespace {

std::int16_t get16(const std::uint8_t* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

void put16(std::int16_t value, std::uint8_t* at) {
    const auto bits = static_cast<std::uint16_t>(value);
    at[0] = static_cast<std::uint8_t>(bits & 0xFF);
    at[1] = static_cast<std::uint8_t>(bits >> 8);
}

// Byte offsets of the fields.
constexpr std::size_t kRecno = 0, kName = 2, kDvno = 32, kDific = 34, kStart = 36, kTime = 46,
                      kRmks = 54;

}  // namespace

STOCKITEM decode_summary(const std::uint8_t* bytes58) {
    STOCKITEM item;
    item.RECNO = get16(bytes58 + kRecno);
    std::memcpy(item.NAME, bytes58 + kName, sizeof item.NAME);
    item.DVNO = get16(bytes58 + kDvno);
    item.DIFIC = get16(bytes58 + kDific);
    std::memcpy(item.START, bytes58 + kStart, sizeof item.START);
    std::memcpy(item.TIME, bytes58 + kTime, sizeof item.TIME);
    std::memcpy(item.RMKS, bytes58 + kRmks, sizeof item.RMKS);
    return item;
}

void encode_summary(const STOCKITEM& item, std::uint8_t* out58) {
    put16(item.RECNO, out58 + kRecno);
    std::memcpy(out58 + kName, item.NAME, sizeof item.NAME);
    put16(item.DVNO, out58 + kDvno);
    put16(item.DIFIC, out58 + kDific);
    std::memcpy(out58 + kStart, item.START, sizeof item.START);
    std::memcpy(out58 + kTime, item.TIME, sizeof item.TIME);
    std::memcpy(out58 + kRmks, item.RMKS, sizeof item.RMKS);
}

}  // namespace riddle
