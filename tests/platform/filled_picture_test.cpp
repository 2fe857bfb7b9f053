// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/filled_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace riddle {
namespace {

// A placed picture drawn as RGB bytes.
struct Drawn {
    Placement p;
    std::vector<std::uint8_t> rgb;

    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Drawn fill(const FramePixels& frame, int width, int height) {
    Drawn d{place_picture(width, height, Scaling::Fill), {}};
    d.rgb.resize(static_cast<std::size_t>(d.p.width) * d.p.height * 3);
    draw_filled_rows(frame, d.p, 0, d.p.height, kRgbBytes, d.rgb.data(),
                     static_cast<std::size_t>(d.p.width) * 3);
    return d;
}

std::unique_ptr<FramePixels> blank_frame() {
    return std::make_unique<FramePixels>();
}

void set(FramePixels& frame, int x, int y, std::uint8_t index) {
    frame[static_cast<std::size_t>(y) * kScreenWidth + x] = index;
}

bool operator==(const Rgb& a, const Rgb& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Sizes that are not whole multiples, each side limiting, with multiples 2, 3 and 5.
const int kSizes[][2] = {{641, 481}, {1001, 751},  {1920, 1080}, {2000, 500},
                         {800, 600}, {1170, 2532}, {3000, 2250}};

TEST(FilledPicture, AWholeMultipleIsThePictureEnlargedExactly) {
    std::mt19937 random(7);
    auto frame = blank_frame();
    for (std::uint8_t& index : *frame) index = static_cast<std::uint8_t>(random() % 16);
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        const Drawn d = fill(*frame, kScreenWidth * scale, kScreenHeight * scale);
        ASSERT_EQ(d.p.scale, scale);
        for (int y = 0; y < d.p.height; ++y)
            for (int x = 0; x < d.p.width; ++x)
                ASSERT_TRUE(
                    d.at(x, y) ==
                    kPalette[(
                        *frame)[static_cast<std::size_t>(y / scale) * kScreenWidth + x / scale]])
                    << x << "," << y;
    }
}

// Every pixel lies, channel by channel, between the colours of the 2x2 frame pixels around its
// centre: it mixes no colour from further away.
TEST(FilledPicture, EachPixelMixesOnlyTheFramePixelsAroundItsCentre) {
    std::mt19937 random(11);
    auto frame = blank_frame();
    for (std::uint8_t& index : *frame) index = static_cast<std::uint8_t>(random() % 16);
    for (const auto& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        const Drawn d = fill(*frame, size[0], size[1]);
        const auto near = [](int i, int length, int source) {
            const double centre = (i + 0.5) * source / length - 0.5;
            const int from = std::clamp(static_cast<int>(std::floor(centre)), 0, source - 1);
            return std::pair{from, std::min(from + 1, source - 1)};
        };
        for (int y = 0; y < d.p.height; ++y) {
            const auto [top, bottom] = near(y, d.p.height, kScreenHeight);
            for (int x = 0; x < d.p.width; ++x) {
                const auto [left, right] = near(x, d.p.width, kScreenWidth);
                Rgb low{255, 255, 255}, high{0, 0, 0};
                for (const int fy : {top, bottom})
                    for (const int fx : {left, right}) {
                        const Rgb c =
                            kPalette[(*frame)[static_cast<std::size_t>(fy) * kScreenWidth + fx]];
                        low = {std::min(low.r, c.r), std::min(low.g, c.g), std::min(low.b, c.b)};
                        high = {std::max(high.r, c.r), std::max(high.g, c.g),
                                std::max(high.b, c.b)};
                    }
                const Rgb c = d.at(x, y);
                ASSERT_TRUE(c.r >= low.r && c.r <= high.r && c.g >= low.g && c.g <= high.g &&
                            c.b >= low.b && c.b <= high.b)
                    << x << "," << y;
            }
        }
    }
}

// White lines one pixel wide on black, every seventh column and row: across each line, in every
// row and column it crosses, some pixel is at least half white, and a pixel that is between black
// and white lies next to the line.
TEST(FilledPicture, OnePixelLinesStayVisibleEverywhereTheyCross) {
    auto frame = blank_frame();
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (x % 7 == 3 || y % 7 == 3) set(*frame, x, y, 15);
    for (const auto& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        const Drawn d = fill(*frame, size[0], size[1]);
        const double across = 1.0 * d.p.width / kScreenWidth;
        const double down = 1.0 * d.p.height / kScreenHeight;
        for (int line = 3; line < kScreenWidth; line += 7) {
            const int from = static_cast<int>(line * across) - 1;
            const int to = std::min(d.p.width, static_cast<int>((line + 1) * across) + 2);
            for (int y = 0; y < d.p.height; ++y) {
                int brightest = 0;
                for (int x = std::max(0, from); x < to; ++x)
                    brightest = std::max<int>(brightest, d.at(x, y).r);
                ASSERT_GE(brightest, 128) << "column " << line << ", row " << y;
            }
        }
        for (int line = 3; line < kScreenHeight; line += 7) {
            const int from = static_cast<int>(line * down) - 1;
            const int to = std::min(d.p.height, static_cast<int>((line + 1) * down) + 2);
            for (int x = 0; x < d.p.width; ++x) {
                int brightest = 0;
                for (int y = std::max(0, from); y < to; ++y)
                    brightest = std::max<int>(brightest, d.at(x, y).r);
                ASSERT_GE(brightest, 128) << "row " << line << ", column " << x;
            }
        }
    }
}

// An edge between two colours is blurred over one pixel at most, across and down.
TEST(FilledPicture, AnEdgeBlursOverOnePixelAtMost) {
    for (const auto& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        for (const bool upright : {true, false}) {
            auto frame = blank_frame();
            for (int y = 0; y < kScreenHeight; ++y)
                for (int x = 0; x < kScreenWidth; ++x)
                    set(*frame, x, y, (upright ? x >= 333 : y >= 201) ? 14 : 1);
            const Drawn d = fill(*frame, size[0], size[1]);
            const int length = upright ? d.p.width : d.p.height;
            int mixed = 0;
            for (int i = 0; i < length; ++i) {
                const Rgb c = upright ? d.at(i, d.p.height / 2) : d.at(d.p.width / 2, i);
                if (!(c == kPalette[1]) && !(c == kPalette[14])) ++mixed;
            }
            EXPECT_LE(mixed, 1) << (upright ? "upright edge" : "level edge");
        }
    }
}

// A changed frame row changes only the rows view_rows names, and some of them.
TEST(FilledPicture, AChangedRowRedrawsOnlyItsViewRows) {
    auto before = blank_frame();
    for (const auto& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        const Drawn plain = fill(*before, size[0], size[1]);
        for (const int row : {0, 1, 200, 333, 479}) {
            auto after = blank_frame();
            for (int x = 0; x < kScreenWidth; ++x) set(*after, x, row, 15);
            const Drawn changed = fill(*after, size[0], size[1]);
            const ViewRows rows = view_rows(changed.p, row, row + 1);
            int differing = 0;
            for (int y = 0; y < changed.p.height; ++y) {
                const bool differs = !std::equal(
                    plain.rgb.begin() + static_cast<std::ptrdiff_t>(y) * plain.p.width * 3,
                    plain.rgb.begin() + static_cast<std::ptrdiff_t>(y + 1) * plain.p.width * 3,
                    changed.rgb.begin() + static_cast<std::ptrdiff_t>(y) * plain.p.width * 3);
                if (!differs) continue;
                ++differing;
                EXPECT_GE(changed.p.top + y, rows.first) << "row " << row;
                EXPECT_LT(changed.p.top + y, rows.end) << "row " << row;
            }
            EXPECT_GT(differing, 0) << "row " << row;
        }
    }
}

}  // namespace
}  // namespace riddle
