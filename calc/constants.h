#pragma once

// The fixed numbers of the trap dipole formulas, written out to the digit the
// results have always been computed with.
namespace kelvane::calc::constants {

inline constexpr double pi = 3.141592653589793;
inline constexpr double fourPiSquared = 39.47841760435743;
// With f in MHz and C in pF, 1/(2 pi f C) in ohms is halfMega / (pi C f).
inline constexpr double halfMega = 500000;
// With f in MHz and C in pF, 1/(4 pi^2 f^2 C) is in henries; times this it is in µH.
inline constexpr double mega = 1000000;

// Free-space wavelength in feet times frequency in MHz.
inline constexpr double feetTimesMHz = 983.6;
inline constexpr double degreesPerWavelength = 360;
inline constexpr double metresPerFoot = 0.3048;
// What is left of a wire section after the 3% end-effect reduction.
inline constexpr double endEffect = 0.97;
inline constexpr double degreesToRadians = 0.017453292519943295;

// Wire impedance over ground: 138 log10(4h/d), with h in metres turned into mm.
inline constexpr double wireImpedanceFactor = 138;
inline constexpr double imageFactor = 4;
inline constexpr double millimetresPerMetre = 1000;

} // namespace kelvane::calc::constants
