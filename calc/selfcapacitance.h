#pragma once

namespace kelvane::calc {

// D. W. Knight's self-capacitance of a single-layer coil (farads): diameter D
// and length l in metres, pitch p in metres, eps_inside the relative
// permittivity of what fills the coil (the form), eps_outside that around it.
//   C_L = (4 eps0 eps_x l / pi) [1 + k_c (1 + eps_i/eps_x) / 2] / cos^2 psi,
//   k_c = 0.717439 (D/l) + 0.933048 (D/l)^1.5 + 0.106 (D/l)^2,
//   psi = atan(p / (pi D)).
double selfCapacitance(double diameter, double length, double pitch, double epsInside, double epsOutside = 1);

} // namespace kelvane::calc
