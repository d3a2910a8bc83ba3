#pragma once

#include "nec/decks/multibandsegmentation.h"
#include "nec/engine/studytask.h"
#include "nec/multibanddesign.h"
#include "nec/outcome.h"

#include <QList>

namespace kelvane::nec {

// Where a design of any number of bands resonates near given frequencies, one
// a band: a few frequencies around each, then each crossing pinned down as the
// check pins its own, every band in the same runs, each band's structure with
// the traps' loss at its own frequency, all cut by one plan. For the studies
// that compare resonances of a design with its lengths or traps changed a
// little: one plan keeps the segments from moving the resonances.
class BandResonances {
public:
    static constexpr int pointsPerBand = 5;
    static constexpr double span = 0.02;         // around each frequency
    static constexpr int pinningRuns = 4;        // at most, per band
    static constexpr double pinningTolerance = 1e-5;  // 10 Hz in a MHz

    // About how many frequencies one find() runs, for a progress bar.
    static int expectedFrequencies(int bands) { return bands * (pointsPerBand + pinningRuns); }

    // The resonances, band by band, or why a band has none near its frequency
    // (TrimNeedsResonances) or the deck or the run failed.
    static StudyTask<Outcome<QList<double>>> find(EngineChannel& channel, MultibandDesign design, MultibandPlan plan,
                                                  QList<double> nearMhz);
};

} // namespace kelvane::nec
