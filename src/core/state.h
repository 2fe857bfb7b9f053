// SPDX-License-Identifier: GPL-2.0-or-later
// The game's global state: the cube store, the face table, the geometry tables, the cursor
// image, the background tile and the scalar globals shared by every routine. Numbers are
// single precision holding whole values; flags are 16-bit integers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace riddle {

// The cube store A(x, y, z), every subscript 0..n+1. Sticker colours live on the six boundary
// planes; every other element stays 0.
class CubeStore {
  public:
    void create(int n) {
        n_ = n;
        side_ = n + 2;
        cells_.assign(static_cast<std::size_t>(side_) * side_ * side_, 0.0f);
    }
    void destroy() {
        n_ = 0;
        side_ = 0;
        cells_.clear();
    }
    int n() const { return n_; }
    float& operator()(int x, int y, int z) { return cells_[index(x, y, z)]; }
    float operator()(int x, int y, int z) const { return cells_[index(x, y, z)]; }
    const std::vector<float>& cells() const { return cells_; }

  private:
    std::size_t index(int x, int y, int z) const {
        return (static_cast<std::size_t>(x) * side_ + y) * side_ + z;
    }

    int n_ = 0;
    int side_ = 0;
    std::vector<float> cells_;
};

// The face table C(f, q): f 0..7 (faces 1..6), q 0..n*n+1 (cells 1..n*n).
class FaceTable {
  public:
    void create(int n) {
        n_ = n;
        width_ = n * n + 2;
        cells_.assign(static_cast<std::size_t>(8) * width_, 0.0f);
    }
    void destroy() {
        n_ = 0;
        width_ = 0;
        cells_.clear();
    }
    int n() const { return n_; }
    float& operator()(int f, int q) { return cells_[static_cast<std::size_t>(f) * width_ + q]; }
    float operator()(int f, int q) const {
        return cells_[static_cast<std::size_t>(f) * width_ + q];
    }
    const std::vector<float>& cells() const { return cells_; }

  private:
    int n_ = 0;
    int width_ = 0;
    std::vector<float> cells_;
};

// The summary record of one saved game, 58 bytes on disk (little-endian numbers, blank-padded
// texts without terminator).
struct STOCKITEM {
    std::int16_t RECNO = 0;
    char NAME[30] = {};
    std::int16_t DVNO = 0;
    std::int16_t DIFIC = 0;
    char START[10] = {};
    char TIME[8] = {};
    char RMKS[4] = {};
};

// Copies `value` into a fixed-length text field: left-aligned, blank-padded, cut when longer.
template <std::size_t N>
void set_field(char (&field)[N], std::string_view value) {
    for (std::size_t i = 0; i < N; ++i) field[i] = i < value.size() ? value[i] : ' ';
}

template <std::size_t N>
std::string field_text(const char (&field)[N]) {
    return std::string(field, N);
}

inline CubeStore A;
inline FaceTable C;

inline float P1[85] = {};
inline float P2[43] = {};
inline Block CARSOL;
inline Tile PATTERN;

inline float CAT = 0;        // n, divisions per edge
inline float K = 0;          // face shown in the flat view, 1..6
inline float CSX = 0;        // cursor column on face K
inline float CSY = 0;        // cursor row on face K
inline float SE = 0;         // 1: the board has its flat view
inline float L = 0;          // main-menu choice; chosen list position when continuing
inline float NANI = 0;       // difficulty 0..5 (0: exercise)
inline float KAITENSUU = 0;  // scramble passes of a new game
inline float RCNO = 0;       // position of the continued game; 0 for a new game
inline float DATUMU = 0;     // 1 when the summary file holds games

inline std::string NAMAE1;     // player name
inline std::string TTIME;      // accumulated play time HH:MM:SS
inline std::string STARTTIME;  // time of day the play period began
inline std::string STARTD;     // day of the month the play period began (2 digits)
inline std::string STARTDATE;  // full date the play period began, MM-DD-YYYY
inline std::string ENDTIME;    // time of day the play period ended
inline std::string CHECK;      // key just read in the play loop
inline std::string PUSHKEY;    // key read after the congratulations

inline std::int16_t MDRI = 0;       // 1: back to the main menu
inline std::int16_t SYUURYOU = 0;   // 1: leave the play loop
inline std::int16_t KANSEI = 0;     // 1: the cube is complete
inline std::int16_t CARSOLCLR = 0;  // 1: a cursor star is on the screen
inline std::int16_t CARSOLCOL = 0;  // top-left of the last star placed
inline std::int16_t CARSOLROW = 0;

inline STOCKITEM STOCKRECORD;

// Subscripts of one sticker in the cube store.
struct CubeCell {
    int x, y, z;
};

// The face layout: where cell (r, c) of face f (1..6) lies in the cube store of n divisions.
// Face 1 is the plane y = 0, 2 z = n+1, 3 x = n+1, 4 y = n+1, 5 z = 0, 6 x = 0.
CubeCell face_cell(int f, int r, int c, int n);

// Copies all 6*n*n sticker colours from C into A by the face layout.
void SETTEI(CubeStore& A, FaceTable& C, float& n);

// Creates A and C for a cube of n divisions, every element 0.
void create_cube(CubeStore& A, FaceTable& C, float& n);

// Creates A and C for n and sets up the solved cube: face f coloured f in C, copied into A.
void set_up_solved_cube(CubeStore& A, FaceTable& C, float& n);

// Start-up: opens the screen, builds PATTERN, sets the cursor to face 1 cell (1,1), loads P1
// and P2, sets SE = 1.
void start_up();

}  // namespace riddle
