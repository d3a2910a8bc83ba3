#pragma once

#include "nec/engine/runner.h"

#include <QString>

#include <chrono>

namespace kelvane::nec {

// How a band check runs. A header of its own: the plan of a check needs the
// options, not the NecCheck that runs it with its pool of engines.
struct BandCheckOptions {
    int pointsPerBand = 25;            // coarse sweep, odd: the band's frequency in the middle
    double span = 0.15;                // from f*(1-span) to f*(1+span)
    double referenceOhm = 50;          // for SWR and the bandwidths
    double edgeToleranceMhz = 0.001;   // resonance and edges found to 1 kHz
    int parallelRuns = 0;              // engine processes at once; 0: QThread::idealThreadCount()
    QString enginePath;                // empty: nec2c on the search path
    std::chrono::milliseconds timeLimit = EngineRunner::defaultTimeLimit;  // for each engine run
};

} // namespace kelvane::nec
