#pragma once

#include <complex>

namespace kelvane::nec {

inline constexpr double defaultReferenceOhm = 50.0;

// |(Z - Z0) / (Z + Z0)| against a real reference impedance Z0 > 0.
double reflectionMagnitude(std::complex<double> z, double z0);
// (1 + |rho|) / (1 - |rho|); infinite when all the power comes back.
double standingWaveRatio(std::complex<double> z, double z0);

} // namespace kelvane::nec
