#pragma once

#include "nec/output/outputreader.h"

#include <QList>

namespace kelvane::neccheckviews {

struct OhmRange {
    double low = 0;
    double high = 100;
};

// The resistance and reactance axis of a band's plot: what the curves do from
// fromMhz to toMhz (around the band, where a user would feed the antenna),
// with zero and the reference impedance always in view and a little air, on
// round values. A trap's resonance spike elsewhere in the sweep does not
// stretch it; such values are drawn at the axis' edge.
OhmRange usefulOhmRange(const QList<QList<nec::FeedPoint>>& sweeps, double fromMhz, double toMhz, double referenceOhm);

// Where usefulOhmRange looks: the amateur band that holds the target widened by
// its own width on each side, or 3% either side of the target outside the
// bands, and never less than 2% either side.
struct FrequencyWindow {
    double lowMhz = 0;
    double highMhz = 0;
};
FrequencyWindow usefulWindow(double targetMhz, double bandLowMhz, double bandHighMhz);

} // namespace kelvane::neccheckviews
