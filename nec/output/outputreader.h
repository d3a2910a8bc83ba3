#pragma once

#include "nec/outcome.h"

#include <QByteArrayView>
#include <QList>

#include <complex>
#include <optional>

namespace kelvane::nec {

// What the engine reported at one frequency.
struct FeedPoint {
    double frequencyMhz = 0;             // as asked for (the engine prints only five digits)
    std::complex<double> impedanceOhm;   // seen at the feed
    // Radiated over input power; it counts the traps' and the wire's losses, not
    // the ground's. Absent when the engine printed no power budget.
    std::optional<double> efficiencyPercent;
};

// What the output must hold to be taken as good: the frequencies asked for, in
// order, each with an impedance at the feed segment.
struct OutputExpectation {
    int feedTag = 1;
    int feedSegment = 0;
    QList<double> frequenciesMhz;
    // The feed segment of each frequency, where a deck runs several structures
    // cut differently; empty: feedSegment for all.
    QList<int> feedSegments;

    int feedSegmentAt(qsizetype frequency) const
    {
        return frequency < feedSegments.size() ? feedSegments[frequency] : feedSegment;
    }
};

// Reads the engine's printed output. Anything else than a complete run that
// answers exactly the frequencies asked for is an error with a reason that says
// what is wrong, quoting the engine's own words where it gave some.
Outcome<QList<FeedPoint>> readOutput(QByteArrayView text, const OutputExpectation& expected);

} // namespace kelvane::nec
