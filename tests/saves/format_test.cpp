// SPDX-License-Identifier: GPL-2.0-or-later
// The two record formats, byte for byte, and the decoders over damaged bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "saves_fixture.h"

namespace riddle {
namespace {

std::string slot(const Bytes& cube, int record, int s) {
    const std::size_t from =
        static_cast<std::size_t>(record) * 512 + static_cast<std::size_t>(s) * 20;
    return std::string(cube.begin() + static_cast<std::ptrdiff_t>(from),
                       cube.begin() + static_cast<std::ptrdiff_t>(from + 20));
}

bool zero_tails(const Bytes& cube) {
    for (int record = 0; record < 3; ++record)
        for (int i = 400; i < 512; ++i)
            if (cube[static_cast<std::size_t>(record * 512 + i)] != 0) return false;
    return true;
}

TEST(SummaryRecord, FieldsLieAtTheirOffsetsLittleEndian) {
    STOCKITEM item;
    item.RECNO = 0x0102;
    set_field(item.NAME, "Ann");
    item.DVNO = 10;
    item.DIFIC = -2;
    set_field(item.START, "03-05-2026");
    set_field(item.TIME, "12:34:56");
    set_field(item.RMKS, "");
    const Bytes bytes = summary_bytes(item);

    Bytes want = {0x02, 0x01, 'A', 'n', 'n'};
    want.resize(32, ' ');
    for (int b : {10, 0, 0xFE, 0xFF}) want.push_back(static_cast<std::uint8_t>(b));
    for (char c : std::string("03-05-202612:34:56    "))
        want.push_back(static_cast<std::uint8_t>(c));
    EXPECT_EQ(bytes, want);  // an empty remark is four blanks, not zero bytes

    const STOCKITEM back = decode_summary(bytes.data());
    EXPECT_EQ(summary_bytes(back), bytes);
    EXPECT_EQ(back.DIFIC, -2);
    EXPECT_EQ(field_text(back.START), "03-05-2026");
}

TEST(SummaryRecord, NameKeepsTheTypedBytesAndIsCutAt30) {
    STOCKITEM item;
    set_field(item.NAME, std::string("\xe9t\xe9 \x1b") + std::string(40, 'x'));
    const Bytes bytes = summary_bytes(item);
    EXPECT_EQ(bytes[2], 0xE9);
    EXPECT_EQ(bytes[6], 0x1B);
    EXPECT_EQ(bytes[31], 'x');
    EXPECT_EQ(bytes[32], 0);  // DVNO follows at once
}

TEST(CubeRecords, SolvedCubeOfTwoFillsTwelveRowStringsThenBlankSlots) {
    fill_faces(2, 0);
    Bytes cube(kCubeBytes);
    encode_cube(C, 2, cube.data());
    for (int s = 0; s < 12; ++s) {
        const std::string cell = std::string(" ") + static_cast<char>('1' + s / 2);
        EXPECT_EQ(slot(cube, 0, s), cell + cell + std::string(16, ' ')) << "slot " << s;
    }
    for (int s = 12; s < 60; ++s) EXPECT_EQ(slot(cube, s / 20, s % 20), std::string(20, ' '));
    EXPECT_TRUE(zero_tails(cube));
}

TEST(CubeRecords, TenDivisionsFillAllSixtySlots) {
    fill_faces(10, 3);
    Bytes cube(kCubeBytes);
    encode_cube(C, 10, cube.data());
    for (int m = 0; m < 60; ++m) {
        const std::string row = slot(cube, m / 20, m % 20);
        const int f = m / 10 + 1;
        const int r = m % 10 + 1;
        std::string want;
        for (int c = 1; c <= 10; ++c)
            want += " " + std::to_string(static_cast<int>(C(f, (r - 1) * 10 + c)));
        EXPECT_EQ(row, want) << "row string " << m;
        EXPECT_NE(row.back(), ' ');
    }
    EXPECT_TRUE(zero_tails(cube));
}

TEST(CubeRecords, EveryCubeSizeReadsBackAsWritten) {
    for (int n = 2; n <= 10; ++n) {
        fill_faces(n, n);
        const std::vector<float> written = C.cells();
        Bytes cube(kCubeBytes);
        encode_cube(C, n, cube.data());
        C.create(n);
        decode_cube(cube.data(), n, C);
        EXPECT_EQ(C.cells(), written) << "n = " << n;
    }
}

// A cell's value is the number in its two characters (positions 2c and 2c+1 of the row).
TEST(CubeRecords, CellTextsReadAsNumbers) {
    const struct {
        const char text[2];
        float value;
    } cases[] = {
        {{'3', ' '}, 3},    {{' ', '4'}, 4},  {{'\0', '\0'}, 0},  {{' ', ' '}, 0},
        {{'1', '2'}, 12},   {{'-', '4'}, -4}, {{'x', '5'}, 0},    {{'5', 'x'}, 5},
        {{'.', '5'}, 0.5f}, {{'+', '6'}, 6},  {{'\xff', '1'}, 0}, {{'2', '\0'}, 2},
    };
    for (const auto& one : cases) {
        Bytes cube(kCubeBytes, ' ');
        cube[1] = static_cast<std::uint8_t>(one.text[0]);
        cube[2] = static_cast<std::uint8_t>(one.text[1]);
        C.create(2);
        decode_cube(cube.data(), 2, C);
        EXPECT_EQ(C(1, 1), one.value) << "text '" << std::string(one.text, 2) << "'";
    }
}

TEST(CubeRecords, TenthCellReadsTheLastCharacterOnly) {
    fill_faces(10, 0);
    Bytes cube(kCubeBytes);
    encode_cube(C, 10, cube.data());
    cube[19] = '4';  // row string 0, cell 10; byte 20 is row string 1's leading blank
    cube[21] = '5';
    decode_cube(cube.data(), 10, C);
    EXPECT_EQ(C(1, 10), 4);
    EXPECT_EQ(C(1, 11), 5);
}

TEST(CubeRecords, AnyBytesDecodeWithoutHarm) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Bytes cube(kCubeBytes);
        for (auto& b : cube) b = static_cast<std::uint8_t>(random());
        const int n = static_cast<int>(random() % 13);
        C.create(std::max(n - 1, 0));  // a table smaller than n is never written past
        decode_cube(cube.data(), n, C);
        for (float v : C.cells()) ASSERT_TRUE(v >= -9 && v <= 99) << v;
    }
}

TEST(CubeRecords, ValidColoursAreOneToSixInEveryCell) {
    fill_faces(3, 2);
    EXPECT_TRUE(colours_valid(C, 3));
    for (float bad : {0.0f, 7.0f, 0.5f, -1.0f}) {
        fill_faces(3, 2);
        C(6, 9) = bad;
        EXPECT_FALSE(colours_valid(C, 3)) << bad;
    }
}

}  // namespace
}  // namespace riddle
