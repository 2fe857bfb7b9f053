// SPDX-License-Identifier: GPL-2.0-or-later
// The game state that the play screen draws from (the cube, the geometry, the face, the cursor
// and its star), kept while something else uses it and put back as it was when it goes.
#pragma once

#include <array>
#include <cstdint>

#include "core/state.h"
#include "screen/screen.h"

namespace riddle {

class GameKept {
  public:
    GameKept();
    ~GameKept();
    GameKept(const GameKept&) = delete;
    GameKept& operator=(const GameKept&) = delete;

  private:
    CubeStore a_;
    FaceTable c_;
    std::array<float, 85> p1_;
    std::array<float, 43> p2_;
    Block carsol_;
    float n_, face_, column_, row_, flat_;
    std::int16_t star_, star_column_, star_row_;
};

}  // namespace riddle
