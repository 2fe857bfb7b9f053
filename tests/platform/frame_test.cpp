// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace riddle {
namespace {

// The screen's colour table, written out: red, green, blue of palette indices 0 to 15.
constexpr std::uint8_t kColours[16][3] = {
    {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},   {170, 0, 0},   {170, 0, 170},
    {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},   {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255},
};

// Every backend's pixel layout gets the table's colours, at its own byte offsets; only the low
// four bits of an index count.
TEST(Frame, PaletteIndicesBecomeTheColourTablesColours) {
    std::vector<std::uint8_t> indices;
    for (int i = 0; i < 32; ++i) indices.push_back(static_cast<std::uint8_t>(i * 17 % 256));
    const struct {
        const char* name;
        PixelFormat format;
        std::array<int, 4> order;  // the byte of red, green, blue, alpha (-1: none)
    } layouts[] = {
        {"RGB", kRgbBytes, {0, 1, 2, -1}},
        {"RGBA", kRgbaBytes, {0, 1, 2, 3}},
        {"BGRA", kBgraBytes, {2, 1, 0, 3}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::size_t bytes = layout.format.bytes;
        std::vector<std::uint8_t> out(indices.size() * bytes + 1, 0x5a);
        palette_to_pixels(indices, layout.format, out.data());
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const std::uint8_t* pixel = &out[i * bytes];
            const std::uint8_t* colour = kColours[indices[i] & 15];
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_EQ(pixel[layout.order[channel]], colour[channel])
                    << "index " << +indices[i] << " channel " << channel;
            if (layout.order[3] >= 0) {
                EXPECT_EQ(pixel[layout.order[3]], 255);
            }
        }
        EXPECT_EQ(out.back(), 0x5a) << "nothing written past the end";
    }
}

TEST(Frame, AWatchSeesEachChangeOnce) {
    FrameWatch watch;
    EXPECT_TRUE(watch.changed()) << "the first look";
    EXPECT_FALSE(watch.changed());
    ++frame().version;
    EXPECT_TRUE(watch.changed());
    EXPECT_FALSE(watch.changed());
    FrameWatch other;
    EXPECT_TRUE(other.changed()) << "each watch looks for itself";
}

}  // namespace
}  // namespace riddle
