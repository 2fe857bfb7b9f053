// SPDX-License-Identifier: GPL-2.0-or-later
// How far apart colours look: CIE L*a*b* (sRGB, D65), the CIEDE2000 difference, and colour
// vision deficiency simulated after Machado, Oliveira and Fernandes (2009) at full severity.
// Tools differ in where they apply Machado's matrices, so both ways are offered: to linear
// RGB, or straight to the gamma-encoded values.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/frame.h"

namespace riddle::colour {

struct Lab {
    double l, a, b;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions = {Vision::Normal, Vision::Protanopia,
                                                   Vision::Deuteranopia, Vision::Tritanopia};
std::string_view vision_name(Vision vision);

enum class Simulation { LinearRgb, GammaEncoded };
inline constexpr std::array<Simulation, 2> kSimulations = {Simulation::LinearRgb,
                                                           Simulation::GammaEncoded};
std::string_view simulation_name(Simulation simulation);

Lab to_lab(const Rgb& colour);
// The colour as seen with `vision`, simulated the given way, in L*a*b*.
Lab seen(const Rgb& colour, Vision vision, Simulation simulation);
// CIEDE2000 with kL = kC = kH = 1.
double ciede2000(const Lab& one, const Lab& other);

// WCAG's contrast ratio of `colour` on black (1 to 21).
double contrast_on_black(const Rgb& colour);

// The nearest two of `colours` as seen with `vision`: their indices and distance.
struct NearestPair {
    std::size_t first = 0, second = 0;
    double distance = 0;
};
NearestPair nearest_pair(const std::vector<Rgb>& colours, Vision vision, Simulation simulation);
// The smallest distance of any of `colours` from black, as seen with `vision`.
double nearest_to_black(const std::vector<Rgb>& colours, Vision vision, Simulation simulation);
// The smallest difference in L* between any two of `colours` shown in greyscale.
double nearest_lightness(const std::vector<Rgb>& colours);

}  // namespace riddle::colour
