#include "app/multiband/bandsteps.h"

#include <array>

namespace kelvane::multiband {

namespace {

// The bands trap dipoles are built for, where hams put them: the classic
// ones, near where most of each band's activity is. The narrow bands between
// them lie too close to a neighbour for a trap each; a user who wants one
// types it.
constexpr std::array<double, 7> usualBandsMhz{1.85, 3.6, 7.1, 14.2, 21.2, 28.5, 50.1};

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
