#include "app/neccheckviews/plotranges.h"

#include "app/neccheckviews/axisticks.h"

#include <algorithm>
#include <cmath>

namespace kelvane::neccheckviews {

namespace {
constexpr double largestOhm = 5000;  // beyond this the curves are of no use to a ham
}

OhmRange usefulOhmRange(const QList<QList<nec::FeedPoint>>& sweeps, double fromMhz, double toMhz, double referenceOhm)
{
    double low = 0;
    double high = std::isfinite(referenceOhm) ? referenceOhm : 50.0;
    bool negativeElsewhere = false;
    for (const auto& sweep : sweeps) {
        for (const nec::FeedPoint& p : sweep) {
            if (p.frequencyMhz < fromMhz || p.frequencyMhz > toMhz) {
                negativeElsewhere = negativeElsewhere || p.impedanceOhm.imag() < 0;
                continue;
            }
            for (double v : {p.impedanceOhm.real(), p.impedanceOhm.imag()}) {
                if (!std::isfinite(v))
                    continue;
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    // A reactance that turns negative beyond the window still gets some room,
    // so that its zero crossing (a resonance) shows.
    if (negativeElsewhere && low >= 0)
        low = -high / 4;
    low = std::max(low, -largestOhm);
    high = std::min(high, largestOhm);
    const double air = (high - low) * 0.08;
    const AxisRange r = niceRange(low < 0 ? low - air : low, high + air, 8);
    return {r.low, r.high};
}

FrequencyWindow usefulWindow(double targetMhz, double bandLowMhz, double bandHighMhz)
{
    double low = targetMhz * 0.97;
    double high = targetMhz * 1.03;
    if (bandHighMhz > bandLowMhz) {
        const double width = bandHighMhz - bandLowMhz;
        low = bandLowMhz - width;
        high = bandHighMhz + width;
    }
    return {std::min(low, targetMhz * 0.98), std::max(high, targetMhz * 1.02)};
}

} // namespace kelvane::neccheckviews
