#include "calc/roundwire.h"

#include "calc/solenoid.h"

#include <cmath>
#include <numbers>

namespace kelvane::calc {

double selfInductanceCorrection(double pitch, double wireDiameter)
{
    return 1.5 - std::log(2 * pitch / wireDiameter);
}

double mutualInductanceCorrection(double N)
{
    const double N3 = N * N * N;
    const double N5 = N3 * N * N;
    const double N7 = N5 * N * N;
    const double N9 = N7 * N * N;
    return std::log(2 * std::numbers::pi) - 1.5 - std::log(N) / (6 * N) - 0.33084236 / N - 1 / (120 * N3)
        + 1 / (504 * N5) - 0.0011925 / N7 + 0.000507 / N9;
}

double roundWireInductance(double diameter, double turns, double pitch, double wireDiameter)
{
    const double sheet = currentSheetInductance(diameter, turns, turns * pitch);
    const double k = selfInductanceCorrection(pitch, wireDiameter) + mutualInductanceCorrection(turns);
    return sheet - mu0 * diameter * turns * k / 2;
}

} // namespace kelvane::calc
