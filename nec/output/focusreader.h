#pragma once

#include "nec/outcome.h"

#include <QByteArrayView>
#include <QList>

#include <complex>
#include <optional>

namespace kelvane::nec {

// The current the engine printed for one segment.
struct SegmentCurrent {
    int segment = 0;            // numbered through the whole structure
    int tag = 0;
    double yWavelengths = 0;    // the segment centre's y, in wavelengths
    std::complex<double> amps;
};

// What the last frequency of a run printed besides the feed: the segment
// currents (those the deck asked for) and the power budget.
struct FocusOutput {
    QList<SegmentCurrent> currents;
    std::optional<double> inputPowerW;
    std::optional<double> structureLossW;
    std::optional<double> efficiencyPercent;
};

// Reads the part of the output after the last "FREQUENCY" heading, the table by
// its column headings.
Outcome<FocusOutput> readFocusOutput(QByteArrayView text);

} // namespace kelvane::nec
