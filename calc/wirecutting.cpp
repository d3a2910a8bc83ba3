#include "calc/wirecutting.h"

#include <cmath>

namespace kelvane::calc {

FeetInches feetInchesOf(double metres)
{
    FeetInches reading;
    if (!std::isfinite(metres))
        return reading;
    reading.negative = metres < 0;
    // A length typed in millimetres that lies exactly halfway between two
    // eighths (1/16 in is 1.5875 mm) must not drop to the shorter one because
    // its binary value falls a hair below: the halfway test allows for that.
    const double eighths = std::fabs(metres) / (metresPerInch / 8);
    const double whole = std::floor(eighths);
    const double rest = eighths - whole;
    const auto total = static_cast<long long>(whole) + (rest >= 0.5 - 1e-9 ? 1 : 0);
    reading.feet = total / 96;
    reading.inches = int(total % 96 / 8);
    reading.eighths = int(total % 8);
    if (total == 0)
        reading.negative = false;
    return reading;
}

} // namespace kelvane::calc
