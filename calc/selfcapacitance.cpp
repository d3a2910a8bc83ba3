#include "calc/selfcapacitance.h"

#include "calc/solenoid.h"

#include <cmath>
#include <numbers>

namespace kelvane::calc {

double selfCapacitance(double diameter, double length, double pitch, double epsInside, double epsOutside)
{
    constexpr double pi = std::numbers::pi;
    const double x = diameter / length;
    const double kc = 0.717439 * x + 0.933048 * std::pow(x, 1.5) + 0.106 * x * x;
    const double cosPsi = std::cos(std::atan(pitch / (pi * diameter)));
    return 4 * epsilon0 * epsOutside * length / pi * (1 + kc * (1 + epsInside / epsOutside) / 2)
        / (cosPsi * cosPsi);
}

} // namespace kelvane::calc
