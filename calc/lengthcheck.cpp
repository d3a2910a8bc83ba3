#include "calc/lengthcheck.h"

#include "calc/constants.h"

#include <cmath>

namespace kelvane::calc {

LengthCheck checkLengths(double A, double s1Feet, double s2Feet, double f1)
{
    LengthCheck check;
    // No lengths on show, nothing to warn of.
    if (std::isnan(s1Feet) || std::isnan(s2Feet))
        return check;
    check.angleAAbove90 = A > 90;
    if (!(f1 > 0))
        return check;
    check.legFeet = s1Feet + s2Feet;
    check.quarterWaveF1Feet = constants::feetTimesMHz / f1 / 4;
    check.legLongerThanQuarterWave = check.legFeet > check.quarterWaveF1Feet;
    return check;
}

} // namespace kelvane::calc
