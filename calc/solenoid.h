#pragma once

namespace kelvane::calc {

// Lengths in metres, inductance in henries.
inline constexpr double mu0 = 1.25663706212e-6;      // H/m
inline constexpr double epsilon0 = 8.8541878128e-12; // F/m

// Nagaoka's coefficient of a current sheet as a function of x = D/l (diameter
// over length), by Lundin's 1985 approximation: within 3 ppm of the exact
// elliptic-integral value for every shape.
double nagaokaCoefficient(double diameterOverLength);

// A current sheet of N turns, diameter D and length l: mu0 pi D^2 N^2 K / (4 l).
double currentSheetInductance(double diameter, double turns, double length);

} // namespace kelvane::calc
