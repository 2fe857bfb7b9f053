// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/game_kept.h"

#include <algorithm>

namespace riddle {

GameKept::GameKept()
    : a_(A),
      c_(C),
      p1_(std::to_array(P1)),
      p2_(std::to_array(P2)),
      carsol_(CARSOL),
      n_(CAT),
      face_(K),
      column_(CSX),
      row_(CSY),
      flat_(SE),
      star_(CARSOLCLR),
      star_column_(CARSOLCOL),
      star_row_(CARSOLROW) {}

GameKept::~GameKept() {
    A = a_;
    C = c_;
    std::copy(p1_.begin(), p1_.end(), P1);
    std::copy(p2_.begin(), p2_.end(), P2);
    CARSOL = carsol_;
    CAT = n_;
    K = face_;
    CSX = column_;
    CSY = row_;
    SE = flat_;
    CARSOLCLR = star_;
    CARSOLCOL = star_column_;
    CARSOLROW = star_row_;
}

}  // namespace riddle
