#include "nec/swr.h"

#include <cmath>
#include <limits>

namespace kelvane::nec {

double reflectionMagnitude(std::complex<double> z, double z0)
{
    return std::abs((z - z0) / (z + z0));
}

double standingWaveRatio(std::complex<double> z, double z0)
{
    // No resistance takes no power: everything returns (|rho| computes to just under 1).
    const double rho = reflectionMagnitude(z, z0);
    if (!(z.real() > 0) || !(rho < 1.0))
        return std::numeric_limits<double>::infinity();
    return (1.0 + rho) / (1.0 - rho);
}

} // namespace kelvane::nec
