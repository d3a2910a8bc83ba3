#pragma once

namespace kelvane::calc {

// Characteristic impedance in ohms of a wire of diameter d (mm) at height h (m)
// over ground.
double wireImpedance(double h, double d);

} // namespace kelvane::calc
