#pragma once

#include <numbers>

// The trap builder's formulas work in SI units; these turn the units its
// settings and results are given in (mm, pF, µH, MHz) into SI.
namespace kelvane::calc::si {

inline constexpr double pi = std::numbers::pi;
inline constexpr double mm = 1e-3;
inline constexpr double pF = 1e-12;
inline constexpr double uH = 1e-6;
inline constexpr double MHz = 1e6;
inline constexpr double speedOfLight = 299792458;

} // namespace kelvane::calc::si
