#pragma once

#include <optional>

namespace kelvane::multiband {

// The frequency a band added to a design starts at: the middle of the next
// amateur band above (or below) the given one, from 160 m to 6 m, so that a
// new band needs no typing in the common case. None beyond either end.
std::optional<double> bandAbove(double mhz);
std::optional<double> bandBelow(double mhz);

} // namespace kelvane::multiband
