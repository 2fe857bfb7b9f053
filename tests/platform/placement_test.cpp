// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/placement.h"

#include <gtest/gtest.h>

namespace riddle {
namespace {

TEST(Placement, TheLargestWholeScaleThatFitsCentredAndCutBelow640x480) {
    struct Case {
        int width, height;
        Placement expected;
    };
    const Case cases[] = {
        {640, 480, {1, 0, 0, 640, 480}},       {1279, 959, {1, 319, 239, 640, 480}},
        {1280, 960, {2, 0, 0, 1280, 960}},     {1024, 768, {1, 192, 144, 640, 480}},
        {1920, 1080, {2, 320, 60, 1280, 960}}, {600, 400, {1, -20, -40, 640, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Placement p = place_picture(c.width, c.height);
        EXPECT_EQ(p.scale, c.expected.scale);
        EXPECT_EQ(p.left, c.expected.left);
        EXPECT_EQ(p.top, c.expected.top);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
    }
}

TEST(Placement, FillingTakesTheLimitingSideWholeAndTheSmallestMultipleAtLeastTheFit) {
    struct Case {
        int width, height;
        Placement expected;
    };
    const Case cases[] = {
        {640, 480, {1, 0, 0, 640, 480}},       {1280, 960, {2, 0, 0, 1280, 960}},
        {641, 481, {2, 0, 0, 641, 481}},       {1001, 751, {2, 0, 0, 1001, 751}},
        {1024, 768, {2, 0, 0, 1024, 768}},     {1920, 1080, {3, 240, 0, 1440, 1080}},
        {3840, 2160, {5, 480, 0, 2880, 2160}}, {2000, 500, {2, 666, 0, 667, 500}},
        {1170, 2532, {2, 0, 827, 1170, 878}},  {390, 844, {1, 0, 275, 390, 293}},
        {600, 400, {1, 33, 0, 533, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Placement p = place_picture(c.width, c.height, Scaling::Fill);
        EXPECT_TRUE(p.fill);
        EXPECT_EQ(p.scale, c.expected.scale);
        EXPECT_EQ(p.left, c.expected.left);
        EXPECT_EQ(p.top, c.expected.top);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
    }
}

TEST(Placement, AWindowPixelIsTheCentreOfItsPartOfAFramePixel) {
    const Placement twice = place_picture(1920, 1080);
    // Window pixels 840 and 841 both show frame column 260.
    const PointerEvent first = pointer_at(twice, PointerKind::Down, 320 + 520, 60 + 480);
    EXPECT_FLOAT_EQ(first.x, 260.25f);
    EXPECT_FLOAT_EQ(first.y, 240.25f);
    EXPECT_FLOAT_EQ(first.reach, 8);
    const PointerEvent second = pointer_at(twice, PointerKind::Up, 320 + 521, 60 + 481);
    EXPECT_EQ(second.kind, PointerKind::Up);
    EXPECT_FLOAT_EQ(second.x, 260.75f);
    EXPECT_FLOAT_EQ(second.y, 240.75f);
    // On the black bar left of the picture.
    EXPECT_LT(pointer_at(twice, PointerKind::Down, 319, 100).x, 0);
    const PointerEvent once = pointer_at(place_picture(640, 480), PointerKind::Down, 0, 479);
    EXPECT_FLOAT_EQ(once.x, 0.5f);
    EXPECT_FLOAT_EQ(once.y, 479.5f);
    EXPECT_FLOAT_EQ(once.reach, 16);
    // Filling 1920x1080, the picture is 1440x1080 from x = 240: 2.25 window pixels a frame pixel.
    const Placement filled = place_picture(1920, 1080, Scaling::Fill);
    const PointerEvent corner = pointer_at(filled, PointerKind::Down, 240, 0);
    EXPECT_FLOAT_EQ(corner.x, 0.5f / 2.25f);
    EXPECT_FLOAT_EQ(corner.y, 0.5f / 2.25f);
    EXPECT_FLOAT_EQ(corner.reach, 16 / 2.25f);
    const PointerEvent last = pointer_at(filled, PointerKind::Up, 240 + 1439, 1079);
    EXPECT_FLOAT_EQ(last.x, 1439.5f / 2.25f);
    EXPECT_FLOAT_EQ(last.y, 1079.5f / 2.25f);
}

}  // namespace
}  // namespace riddle
