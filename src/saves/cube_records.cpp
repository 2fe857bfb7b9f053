// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/cube_records.h"

#include <algorithm>
#include <string>

#include "screen/screen.h"

namespace riddle {

namespace {

constexpr int kRowStrings = 60;
constexpr int kSlotsPerRecord = 20;
constexpr std::size_t kSlotWidth = 20;
constexpr std::size_t kSlotBytes = kSlotsPerRecord * kSlotWidth;  // 400

// The first byte of the slot that holds row string m.
std::size_t slot_offset(int m) {
    return static_cast<std::size_t>(m / kSlotsPerRecord) * kCubeLength +
           static_cast<std::size_t>(m % kSlotsPerRecord) * kSlotWidth;
}

// The numeric value of a short text read the way the program reads numbers from text: blanks
// are skipped, then an optional sign, digits and a decimal fraction; anything else ends the
// number, and a text without digits is 0.
float text_value(const std::uint8_t* text, std::size_t count) {
    std::string kept;
    for (std::size_t i = 0; i < count; ++i)
        if (text[i] != ' ') kept += static_cast<char>(text[i]);
    std::size_t i = 0;
    double sign = 1;
    if (i < kept.size() && (kept[i] == '-' || kept[i] == '+')) sign = kept[i++] == '-' ? -1 : 1;
    double value = 0;
    for (; i < kept.size() && kept[i] >= '0' && kept[i] <= '9'; ++i)
        value = value * 10 + (kept[i] - '0');
    if (i < kept.size() && kept[i] == '.') {
        double scale = 0.1;
        for (++i; i < kept.size() && kept[i] >= '0' && kept[i] <= '9'; ++i) {
            value += (kept[i] - '0') * scale;
            scale /= 10;
        }
    }
    return static_cast<float>(sign * value);
}

// Limits n to what both the 60 row strings and the face table can hold.
int usable(int n, const FaceTable& C) {
    return std::clamp(n, 0, C.n());
}

}  // namespace

void encode_cube(const FaceTable& C, int n, std::uint8_t* out1536) {
    n = usable(n, C);
    for (std::size_t record = 0; record < kCubeRecordsPerGame; ++record) {
        std::uint8_t* base = out1536 + record * kCubeLength;
        std::fill_n(base, kSlotBytes, static_cast<std::uint8_t>(' '));
        std::fill_n(base + kSlotBytes, kCubeLength - kSlotBytes, 0);
    }
    int m = 0;
    for (int f = 1; f <= 6; ++f) {
        for (int r = 1; r <= n && m < kRowStrings; ++r, ++m) {
            std::string row;
            for (int c = 1; c <= n; ++c) row += number_text(C(f, (r - 1) * n + c));
            std::copy_n(row.begin(), std::min(row.size(), kSlotWidth), out1536 + slot_offset(m));
        }
    }
}

void decode_cube(const std::uint8_t* bytes1536, int n, FaceTable& C) {
    n = usable(n, C);
    for (int f = 1; f <= 6; ++f) {
        for (int r = 1; r <= n; ++r) {
            const int m = (f - 1) * n + (r - 1);
            for (int c = 1; c <= n; ++c) {
                // Characters 2c and 2c+1 (1-based) of the slot, as far as the slot reaches.
                const std::size_t first = static_cast<std::size_t>(2 * c - 1);
                const std::size_t count =
                    first < kSlotWidth ? std::min<std::size_t>(2, kSlotWidth - first) : 0;
                const float value =
                    m < kRowStrings ? text_value(bytes1536 + slot_offset(m) + first, count) : 0;
                C(f, (r - 1) * n + c) = value;
            }
        }
    }
}

bool colours_valid(const FaceTable& C, int n) {
    if (n < 1 || n > C.n()) return false;
    for (int f = 1; f <= 6; ++f) {
        for (int q = 1; q <= n * n; ++q) {
            const float v = C(f, q);
            if (!(v >= 1 && v <= 6 && v == static_cast<float>(static_cast<int>(v)))) return false;
        }
    }
    return true;
}

}  // namespace riddle
