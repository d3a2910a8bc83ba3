#pragma once

#include <vector>

namespace kelvane::neccheckviews {

// Tick marks on round values for an axis from low to high: steps of 1, 2 or 5
// times a power of ten, the smallest such step that gives at most maxTicks
// ticks inside the range, and the decimals that write every tick exactly.
struct AxisTicks {
    double step = 0;
    int decimals = 0;
    std::vector<double> values;  // ascending, all within [low, high]
};

AxisTicks niceTicks(double low, double high, int maxTicks);

// The range widened outwards to whole steps of the tick rule, so that an axis
// starts and ends on a labelled value.
struct AxisRange {
    double low = 0;
    double high = 1;
};
AxisRange niceRange(double low, double high, int maxTicks);

} // namespace kelvane::neccheckviews
