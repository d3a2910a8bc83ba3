#pragma once

#include <optional>

namespace kelvane::multiband {

// The frequency a band added to a design starts at: the next of the bands
// trap dipoles are built for (160, 80, 40, 20, 15, 10 and 6 m) above (or
// below) the given one, so that a new band needs no typing in the common
// case. None beyond either end.
std::optional<double> bandAbove(double mhz);
std::optional<double> bandBelow(double mhz);

} // namespace kelvane::multiband
