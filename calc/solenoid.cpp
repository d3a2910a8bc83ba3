#include "calc/solenoid.h"

#include <cmath>
#include <numbers>

namespace kelvane::calc {
namespace {

double lundinF1(double u)
{
    return (1 + 0.383901 * u + 0.017108 * u * u) / (1 + 0.258952 * u);
}

double lundinF2(double u)
{
    return 0.093842 * u + 0.002029 * u * u - 0.000801 * u * u * u;
}

} // namespace

double nagaokaCoefficient(double x)
{
    constexpr double pi = std::numbers::pi;
    if (x <= 1)
        return lundinF1(x * x) - 4 * x / (3 * pi);
    const double u = 1 / (x * x);
    return 2 / (pi * x) * ((std::log(4 * x) - 0.5) * lundinF1(u) + lundinF2(u));
}

double currentSheetInductance(double diameter, double turns, double length)
{
    const double K = nagaokaCoefficient(diameter / length);
    return mu0 * std::numbers::pi * diameter * diameter * turns * turns * K / (4 * length);
}

} // namespace kelvane::calc
