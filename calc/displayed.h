#pragma once

#include <string>

namespace kelvane::calc {

// x as a field with `decimals` decimals shows it: correctly rounded from the
// exact binary value, ties to even, whatever the locale. A NaN or an infinity
// comes back as it is.
double asDisplayed(double x, int decimals);

// The fixed-point text of x with `decimals` decimals and a point, rounded the
// same way.
std::string fixedText(double x, int decimals);

} // namespace kelvane::calc
