#pragma once

namespace kelvane::calc {

// Rosa's corrections from a current sheet to a coil of round wire. Lengths in
// metres, inductance in henries.

// The self-inductance term at radio frequencies, where the current runs on
// the wire's surface: k_s = 3/2 - ln(2p/d), with p the pitch and d the bare
// wire diameter.
double selfInductanceCorrection(double pitch, double wireDiameter);

// The mutual-inductance term by Knight's series in the number of turns, which
// reproduces Grover's table (0 for one turn, tending to ln 2 pi - 3/2).
double mutualInductanceCorrection(double turns);

// L = L_s - mu0 D N (k_s + k_m) / 2 with D from wire centre to wire centre.
double roundWireInductance(double diameter, double turns, double pitch, double wireDiameter);

} // namespace kelvane::calc
