#include "app/neccheckviews/axisticks.h"

#include <algorithm>
#include <cmath>

namespace kelvane::neccheckviews {

namespace {

// The step of the rule for a range of this width and number of ticks.
double stepFor(double width, int maxTicks, int* decimals)
{
    maxTicks = std::max(maxTicks, 2);
    const double raw = width / maxTicks;
    int exponent = int(std::floor(std::log10(raw)));
    for (;; ++exponent) {
        for (double mantissa : {1.0, 2.0, 5.0}) {
            const double step = mantissa * std::pow(10.0, exponent);
            // Ticks that fit: at most width/step + 1 of them.
            if (std::floor(width / step * (1 + 1e-9)) + 1 <= maxTicks) {
                *decimals = std::max(0, -exponent);
                return step;
            }
        }
    }
}

} // namespace

AxisTicks niceTicks(double low, double high, int maxTicks)
{
    AxisTicks ticks;
    if (!std::isfinite(low) || !std::isfinite(high))
        return ticks;
    if (high < low)
        std::swap(low, high);
    if (high - low <= 0) {
        // One value: a tick on it, written with enough digits to tell it.
        ticks.values.push_back(low);
        ticks.step = 0;
        ticks.decimals = 0;
        return ticks;
    }
    ticks.step = stepFor(high - low, maxTicks, &ticks.decimals);
    // Whole multiples of the step, counted as integers so that 0.1 + 0.2 never shows.
    const double slack = ticks.step * 1e-9;
    const auto first = std::ceil((low - slack) / ticks.step);
    const auto last = std::floor((high + slack) / ticks.step);
    for (double i = first; i <= last; ++i) {
        double v = i * ticks.step;
        if (std::abs(v) < slack)
            v = 0;  // no "-0.0"
        ticks.values.push_back(v);
    }
    return ticks;
}

AxisRange niceRange(double low, double high, int maxTicks)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    if (high < low)
        std::swap(low, high);
    if (high - low <= 0) {
        const double pad = std::max(std::abs(low) * 0.1, 1.0);
        low -= pad;
        high += pad;
    }
    // Widening may add a tick on each side; leave room for them.
    int decimals = 0;
    const double step = stepFor(high - low, std::max(maxTicks - 2, 2), &decimals);
    return {std::floor(low / step + 1e-9) * step, std::ceil(high / step - 1e-9) * step};
}

} // namespace kelvane::neccheckviews
