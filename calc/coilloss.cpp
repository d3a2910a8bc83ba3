#include "calc/coilloss.h"

#include "calc/solenoid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace kelvane::calc {
namespace {

// Medhurst (Wireless Engineer, 1947): rows l/D, columns d/p. The column d/p = 0
// is the isolated wire, which has no proximity loss.
constexpr std::array<double, 11> rowLengthOverDiameter{0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10};
constexpr std::array<double, 11> columnWireOverPitch{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
constexpr std::array<std::array<double, 11>, 11> medhurst{{
    {1.00, 1.02, 1.07, 1.16, 1.20, 1.44, 1.74, 2.12, 2.74, 3.73, 5.31},
    {1.00, 1.02, 1.08, 1.19, 1.29, 1.48, 1.77, 2.20, 2.83, 3.84, 5.45},
    {1.00, 1.03, 1.08, 1.21, 1.33, 1.54, 1.83, 2.28, 2.97, 3.99, 5.65},
    {1.00, 1.03, 1.10, 1.22, 1.38, 1.60, 1.89, 2.38, 3.10, 4.11, 5.80},
    {1.00, 1.03, 1.10, 1.23, 1.42, 1.64, 1.92, 2.44, 3.20, 4.17, 5.80},
    {1.00, 1.03, 1.10, 1.24, 1.45, 1.67, 1.94, 2.47, 3.17, 4.10, 5.55},
    {1.00, 1.04, 1.13, 1.28, 1.50, 1.74, 1.98, 2.32, 2.74, 3.36, 4.10},
    {1.00, 1.04, 1.15, 1.32, 1.54, 1.78, 2.01, 2.27, 2.60, 3.05, 3.54},
    {1.00, 1.04, 1.16, 1.34, 1.56, 1.80, 2.03, 2.29, 2.60, 2.92, 3.31},
    {1.00, 1.04, 1.165, 1.34, 1.57, 1.81, 2.08, 2.34, 2.62, 2.90, 3.20},
    {1.00, 1.04, 1.17, 1.35, 1.58, 1.83, 2.10, 2.27, 2.65, 2.93, 3.23},
}};

// The cell that holds x, and where x lies in it (0 to 1), the edges holding
// outside the table.
template <std::size_t n>
std::pair<std::size_t, double> locate(const std::array<double, n>& axis, double x)
{
    if (!(x > axis.front()))
        return {0, 0};
    if (x >= axis.back())
        return {n - 2, 1};
    const auto upper = std::size_t(std::upper_bound(axis.begin(), axis.end(), x) - axis.begin());
    const std::size_t i = upper - 1;
    return {i, (x - axis[i]) / (axis[i + 1] - axis[i])};
}

double tableValue(double lengthOverDiameter, double wireOverPitch)
{
    const auto [r, tr] = locate(rowLengthOverDiameter, lengthOverDiameter);
    const auto [c, tc] = locate(columnWireOverPitch, wireOverPitch);
    const double low = medhurst[r][c] + (medhurst[r][c + 1] - medhurst[r][c]) * tc;
    const double high = medhurst[r + 1][c] + (medhurst[r + 1][c + 1] - medhurst[r + 1][c]) * tc;
    return low + (high - low) * tr;
}

} // namespace

double skinDepth(double resistivity, double frequency)
{
    return std::sqrt(resistivity / (std::numbers::pi * frequency * mu0));
}

double proximityFactor(double lengthOverDiameter, double pitchOverWireDiameter)
{
    return tableValue(lengthOverDiameter, 1 / pitchOverWireDiameter);
}

double acResistance(double proximity, double resistivity, double wireLength, double wireDiameter, double skin)
{
    constexpr double pi = std::numbers::pi;
    const double area = 2 * skin < wireDiameter ? pi * (wireDiameter * skin - skin * skin)
                                                : pi * wireDiameter * wireDiameter / 4;
    return proximity * resistivity * wireLength / area;
}

double medhurstQBound(double diameter, double frequency, double resistivity)
{
    // The shape factor K (d/p) / Phi at its best over a fine grid of the
    // table's range; at any point of it the coil's own estimate (with its
    // smaller inductance and larger resistance) can only come out lower. It
    // depends on the table alone, so it is found once.
    static const double bestShape = [] {
        double best = 0;
        constexpr int steps = 200;
        for (int i = 1; i <= steps; ++i) {
            const double lengthOverDiameter = rowLengthOverDiameter.back() * i / steps;
            const double K = nagaokaCoefficient(1 / lengthOverDiameter);
            for (int j = 1; j <= steps; ++j) {
                const double wireOverPitch = double(j) / steps;
                best = std::max(best, K * wireOverPitch / tableValue(lengthOverDiameter, wireOverPitch));
            }
        }
        return best;
    }();
    return std::numbers::pi * diameter / (2 * skinDepth(resistivity, frequency)) * bestShape;
}

} // namespace kelvane::calc
