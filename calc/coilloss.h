#pragma once

namespace kelvane::calc {

// Resistivities at 20 °C, ohm metres.
inline constexpr double copperResistivity = 17.241e-9;    // annealed copper
inline constexpr double aluminiumResistivity = 28.24e-9;

// Depth (m) at which the current in a conductor of resistivity rho (ohm m)
// falls to 1/e at frequency f (Hz): sqrt(rho / (pi f mu0)).
double skinDepth(double resistivity, double frequency);

// Medhurst's proximity factor: how much more a wire wound into a coil loses
// than the same wire straight, from his measured table over l/D (0 to 10) and
// the wire's bare diameter over the pitch (0.1 to 1), interpolated
// bilinearly. Outside the table the nearest edge holds; with the turns far
// apart (d/p toward 0) the factor goes to 1.
double proximityFactor(double lengthOverDiameter, double pitchOverWireDiameter);

// The coil's high-frequency resistance (ohms): Phi rho l_wire / A, where A is
// the ring one skin depth deep under the wire's surface, pi (d delta - delta^2),
// or the whole section when the wire is thinner than two skin depths.
double acResistance(double proximity, double resistivity, double wireLength, double wireDiameter, double skin);

// The highest Q that Medhurst's data allow any single-layer coil of diameter D
// (m) at frequency f (Hz) in a conductor of resistivity rho: with the current
// sheet's inductance and the resistance above, Q = (pi D / 2 delta) K (d/p) / Phi,
// at the best length and spacing of his table.
double medhurstQBound(double diameter, double frequency, double resistivity);

} // namespace kelvane::calc
