#include "calc/legs.h"

#include "calc/faultingdouble.h"
#include "calc/constants.h"

namespace kelvane::calc {

using namespace constants;

double wavelengthFeet(double fMHz)
{
    return (feetTimesMHz / FaultingDouble(fMHz)).value();
}

double legFeet(double degrees, double wavelength)
{
    return ((FaultingDouble(degrees) * wavelength) / degreesPerWavelength).value();
}

double electricalLength(double feet, double wavelength)
{
    return ((degreesPerWavelength * FaultingDouble(feet)) / wavelength).value();
}

double feetToMetres(double feet)
{
    return (FaultingDouble(feet) * metresPerFoot).value();
}

double reducedForEndEffect(double metres)
{
    return (FaultingDouble(metres) * endEffect).value();
}

} // namespace kelvane::calc
