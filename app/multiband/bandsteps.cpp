#include "app/multiband/bandsteps.h"

#include <array>

namespace kelvane::multiband {

namespace {

// Where hams put a trap dipole's band: near the middle of each HF band, and
// where most of its activity is on the wider ones.
constexpr std::array<double, 11> usualBandsMhz{1.85, 3.6, 5.36, 7.1, 10.12, 14.2, 18.1, 21.2, 24.94, 28.5, 50.1};

} // namespace

std::optional<double> bandAbove(double mhz)
{
    // A band typed a little off the usual frequency still counts as that band.
    for (double band : usualBandsMhz)
        if (band > mhz * 1.1)
            return band;
    return std::nullopt;
}

std::optional<double> bandBelow(double mhz)
{
    for (auto it = usualBandsMhz.rbegin(); it != usualBandsMhz.rend(); ++it)
        if (*it < mhz / 1.1)
            return *it;
    return std::nullopt;
}

} // namespace kelvane::multiband
