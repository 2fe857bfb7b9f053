// SPDX-License-Identifier: GPL-2.0-or-later
#include "colour_vision.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace riddle::colour {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

double to_linear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

Triple times(const Matrix& m, const Triple& v) {
    Triple out{};
    for (std::size_t row = 0; row < 3; ++row) {
        const double sum = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
        out[row] = std::clamp(sum, 0.0, 1.0);
    }
    return out;
}

Lab linear_to_lab(const Triple& rgb) {
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    const double fx = f(x / 0.95047);
    const double fy = f(y);
    const double fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

const Matrix* matrix(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return &kProtanopia;
        case Vision::Deuteranopia:
            return &kDeuteranopia;
        case Vision::Tritanopia:
            return &kTritanopia;
        case Vision::Normal:
            break;
    }
    return nullptr;
}

double degrees(double radians) {
    const double d = radians * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

std::string_view vision_name(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
        case Vision::Normal:
            break;
    }
    return "normal";
}

std::string_view simulation_name(Simulation simulation) {
    return simulation == Simulation::LinearRgb ? "linear RGB" : "gamma-encoded";
}

Lab to_lab(const Rgb& colour) {
    return seen(colour, Vision::Normal, Simulation::LinearRgb);
}

Lab seen(const Rgb& colour, Vision vision, Simulation simulation) {
    Triple encoded = {colour.r / 255.0, colour.g / 255.0, colour.b / 255.0};
    const Matrix* m = matrix(vision);
    if (m != nullptr && simulation == Simulation::GammaEncoded) encoded = times(*m, encoded);
    Triple linear = {to_linear(encoded[0]), to_linear(encoded[1]), to_linear(encoded[2])};
    if (m != nullptr && simulation == Simulation::LinearRgb) linear = times(*m, linear);
    return linear_to_lab(linear);
}

double ciede2000(const Lab& one, const Lab& other) {
    const double c1 = std::hypot(one.a, one.b);
    const double c2 = std::hypot(other.a, other.b);
    const double mean_c7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(mean_c7 / (mean_c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a;
    const double a2 = (1 + g) * other.a;
    const double c1p = std::hypot(a1, one.b);
    const double c2p = std::hypot(a2, other.b);
    const double h1 = (a1 == 0 && one.b == 0) ? 0 : degrees(std::atan2(one.b, a1));
    const double h2 = (a2 == 0 && other.b == 0) ? 0 : degrees(std::atan2(other.b, a2));

    const double dl = other.l - one.l;
    const double dc = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dhh = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));

    const double lp = (one.l + other.l) / 2;
    const double cp = (c1p + c2p) / 2;
    double hp = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hp = (h1 + h2) / 2;
        else
            hp = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hp - 30)) + 0.24 * std::cos(radians(2 * hp)) +
                     0.32 * std::cos(radians(3 * hp + 6)) - 0.20 * std::cos(radians(4 * hp - 63));
    const double d_theta = 30 * std::exp(-std::pow((hp - 275) / 25, 2));
    const double cp7 = std::pow(cp, 7);
    const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * (lp - 50) * (lp - 50) / std::sqrt(20 + (lp - 50) * (lp - 50));
    const double sc = 1 + 0.045 * cp;
    const double sh = 1 + 0.015 * cp * t;
    const double rt = -std::sin(radians(2 * d_theta)) * rc;
    return std::sqrt((dl / sl) * (dl / sl) + (dc / sc) * (dc / sc) + (dhh / sh) * (dhh / sh) +
                     rt * (dc / sc) * (dhh / sh));
}

double contrast_on_black(const Rgb& colour) {
    const double luminance = 0.2126 * to_linear(colour.r / 255.0) +
                             0.7152 * to_linear(colour.g / 255.0) +
                             0.0722 * to_linear(colour.b / 255.0);
    return (luminance + 0.05) / 0.05;
}

NearestPair nearest_pair(const std::vector<Rgb>& colours, Vision vision, Simulation simulation) {
    NearestPair nearest{0, 0, std::numeric_limits<double>::infinity()};
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            const double d = ciede2000(seen(colours[i], vision, simulation),
                                       seen(colours[j], vision, simulation));
            if (d < nearest.distance) nearest = {i, j, d};
        }
    return nearest;
}

double nearest_to_black(const std::vector<Rgb>& colours, Vision vision, Simulation simulation) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const Rgb& c : colours)
        nearest = std::min(nearest, ciede2000(seen(c, vision, simulation), Lab{0, 0, 0}));
    return nearest;
}

double nearest_lightness(const std::vector<Rgb>& colours) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            nearest = std::min(nearest, std::abs(to_lab(colours[i]).l - to_lab(colours[j]).l));
    return nearest;
}

}  // namespace riddle::colour
