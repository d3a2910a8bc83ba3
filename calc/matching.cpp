#include "calc/matching.h"

#include "calc/faultingdouble.h"
#include "calc/constants.h"
#include "calc/legs.h"

namespace kelvane::calc {

using namespace constants;

double matchResidual(double A, double B, double f1, double f2)
{
    const FaultingDouble a(A), b(B);
    const FaultingDouble t1 = tangent(((a * f1) / f2) * degreesToRadians);
    const FaultingDouble t2 = tangent(a * degreesToRadians);
    const FaultingDouble c1 = 1 / tangent(((b * f1) / f2) * degreesToRadians);
    const FaultingDouble c2 = 1 / tangent(b * degreesToRadians);
    return (((t1 + t2) - c1) - c2).value();
}

double trapAngle(double s1Feet, double f1)
{
    const double lambda1 = wavelengthFeet(f1);
    return electricalLength(s1Feet, lambda1);
}

double reactanceAtTrap(double s1Feet, double wireZ0, double f1)
{
    const FaultingDouble theta1 = trapAngle(s1Feet, f1);
    return (tangent(theta1 * degreesToRadians) * wireZ0).value();
}

} // namespace kelvane::calc
