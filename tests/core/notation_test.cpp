// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/notation.h"

#include <gtest/gtest.h>

namespace riddle {
namespace {

// Layers named from the nearer face, U, R and F in the middle; "Plus" turns as U, R and F turn
// clockwise (F at the low end of y), so that the far face's name turns the other way.
TEST(Notation, EachLayerTurnIsNamedFromItsNearerFace) {
    const struct {
        LayerTurn turn;
        float N;
        const char* text;
    } cases[] = {
        {LayerTurn::ZPlus, 5, "U"},    {LayerTurn::ZPlus, 4, "2U"},   {LayerTurn::ZPlus, 3, "3U"},
        {LayerTurn::ZPlus, 2, "2D'"},  {LayerTurn::ZMinus, 1, "D"},   {LayerTurn::ZMinus, 5, "U'"},
        {LayerTurn::XPlus, 5, "R"},    {LayerTurn::XMinus, 4, "2R'"}, {LayerTurn::XPlus, 3, "3R"},
        {LayerTurn::XPlus, 1, "L'"},   {LayerTurn::XMinus, 2, "2L"},  {LayerTurn::YPlus, 1, "F"},
        {LayerTurn::YMinus, 3, "3F'"}, {LayerTurn::YPlus, 5, "B'"},   {LayerTurn::YMinus, 4, "2B"},
    };
    for (const auto& c : cases) EXPECT_EQ(sign_move({c.turn, c.N}, 5), c.text) << c.text;
    EXPECT_EQ(sign_move(
                  {
                      LayerTurn::XMinus,
                      2,
                  },
                  2),
              "R'");
}

TEST(Notation, TheScrambleTurnsEachLayerOfThreeAxesInTurn) {
    EXPECT_EQ(sign_moves(scramble_moves(2, 1), 2), "D' R' F' U L B");
    EXPECT_EQ(scramble_moves(3, 4).size(), 36u);
}

TEST(Notation, TheLinkEscapesAsTheSiteReadsIt) {
    EXPECT_EQ(reconstruction_link("R U'", "2F 3R'", 5, "M\xc3\xbcller 03-05"),
              "https://alg.cubing.net/?setup=R_U-&alg=2F_3R-&puzzle=5x5x5&type=reconstruction"
              "&title=M%C3%BCller_03%2D05");
}

}  // namespace
}  // namespace riddle
