#include "calc/legs.h"

#include "calc/checked.h"
#include "calc/constants.h"

namespace kelvane::calc {

using namespace constants;

double wavelengthFeet(double fMHz)
{
    return (feetTimesMHz / Checked(fMHz)).value();
}

double legFeet(double degrees, double wavelength)
{
    return ((Checked(degrees) * wavelength) / degreesPerWavelength).value();
}

double electricalLength(double feet, double wavelength)
{
    return ((degreesPerWavelength * Checked(feet)) / wavelength).value();
}

double feetToMetres(double feet)
{
    return (Checked(feet) * metresPerFoot).value();
}

double reducedForEndEffect(double metres)
{
    return (Checked(metres) * endEffect).value();
}

} // namespace kelvane::calc
