#pragma once

namespace kelvane::calc {

// The two-band matching equation for angles A and B (degrees, the electrical
// lengths of S1 and S2 at f2): tan(S1 at f1) + tan(S1 at f2)
// - cot(S2 at f1) - cot(S2 at f2). Zero for a leg that matches on both bands.
double matchResidual(double A, double B, double f1, double f2);

// The reactance in ohms that S1 (s1Feet long, impedance wireZ0) presents at
// the trap on f1.
double reactanceAtTrap(double s1Feet, double wireZ0, double f1);

// The electrical length in degrees of s1Feet of wire at f1.
double trapAngle(double s1Feet, double f1);

} // namespace kelvane::calc
