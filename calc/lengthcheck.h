#pragma once

namespace kelvane::calc {

// What the physics says a design's leg cannot be, whatever the matching
// equation gives.
//
// At f1 the trap is below its own resonance f0 and so acts as a coil. A coil
// in a leg is loading: a loaded leg resonates shorter than a plain one, never
// longer. So the wire of a leg, S1 + S2, must be shorter than the plain
// quarter-wave leg at f1; a longer leg resonates below f1, and the dipole has
// no resonance near f1 at all.
//
// A is the electrical length of S1 at f2. Above 90° the wire up to the trap is
// by itself longer than a quarter wave at f2: the current on it reverses, the
// equation is met on a branch of the tangent that is not the dipole's
// fundamental resonance, and the feed point no longer sees a half-wave dipole.
struct LengthCheck {
    double legFeet = 0;           // S1 + S2
    double quarterWaveF1Feet = 0; // a plain quarter-wave leg at f1
    bool legLongerThanQuarterWave = false;
    bool angleAAbove90 = false;

    bool cannotBeRight() const { return legLongerThanQuarterWave || angleAAbove90; }
};

// Judges the lengths as calculated; a length or frequency that is not known
// (NaN, or a frequency of 0 or less) gives no warning.
LengthCheck checkLengths(double A, double s1Feet, double s2Feet, double f1);

} // namespace kelvane::calc
