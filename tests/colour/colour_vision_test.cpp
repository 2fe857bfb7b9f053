// SPDX-License-Identifier: GPL-2.0-or-later
// The colour measure against published figures: CIEDE2000 test pairs (Sharma, Wu and Dalal,
// 2005) and the plain palette's nearest faces as the colour tools give them; the aid's legibility.
#include "colour_vision.h"

#include <gtest/gtest.h>

namespace riddle::colour {
namespace {

TEST(ColourVision, Ciede2000MatchesSharmasTestData) {
    struct Pair {
        Lab one, other;
        double distance;
    };
    const std::vector<Pair> pairs = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, -1, 2}, {50, 0, 0}, 2.3669},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
        {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Pair& pair : pairs) {
        EXPECT_NEAR(ciede2000(pair.one, pair.other), pair.distance, 1e-4);
        EXPECT_NEAR(ciede2000(pair.other, pair.one), pair.distance, 1e-4);
    }
}

TEST(ColourVision, PlainFacesAreTheKnownNearPairs) {
    const std::vector<Rgb> faces(kPalette.begin() + 1, kPalette.begin() + 7);
    struct Expected {
        Vision vision;
        Simulation simulation;
        std::size_t first, second;
        double distance;
    };
    const std::vector<Expected> expected = {
        {Vision::Normal, Simulation::LinearRgb, 3, 5, 18.0},       // red - brown
        {Vision::Protanopia, Simulation::LinearRgb, 0, 4, 9.2},    // blue - magenta
        {Vision::Deuteranopia, Simulation::LinearRgb, 3, 5, 8.4},  // red - brown
        {Vision::Tritanopia, Simulation::LinearRgb, 1, 2, 6.5},    // green - cyan
        {Vision::Protanopia, Simulation::GammaEncoded, 0, 4, 3.4},
        {Vision::Deuteranopia, Simulation::GammaEncoded, 1, 5, 3.8},
        {Vision::Tritanopia, Simulation::GammaEncoded, 3, 5, 8.8},
    };
    for (const Expected& e : expected) {
        const NearestPair pair = nearest_pair(faces, e.vision, e.simulation);
        EXPECT_EQ(pair.first, e.first) << vision_name(e.vision);
        EXPECT_EQ(pair.second, e.second) << vision_name(e.vision);
        EXPECT_NEAR(pair.distance, e.distance, 0.05) << vision_name(e.vision);
    }
    EXPECT_NEAR(nearest_lightness(faces), 2.5, 0.05);
}

// Texts drawn in face colours (the play screen's title words and corner numbers, the menus'
// frames) stay at least as legible on black with the aid as without.
TEST(ColourVision, AidTextColoursAreNoLessLegibleOnBlack) {
    EXPECT_NEAR(contrast_on_black({255, 255, 255}), 21, 1e-9);
    for (std::size_t i = 1; i <= 6; ++i)
        EXPECT_GE(contrast_on_black(kColourAidPalette[i]), contrast_on_black(kPalette[i])) << i;
}

}  // namespace
}  // namespace riddle::colour
