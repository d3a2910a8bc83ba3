#pragma once

// NEC-2's two standard tests of whether a model is good enough, for the band
// decks of a design as the check runs them:
//  - convergence: every segment halved (the band decks' cut doubled), the
//    resonance of each band must stay put; Kelvane asks for 0.05 %;
//  - the average gain: the antenna in free space, wire and traps lossless,
//    radiates all it is fed, so its power gain averaged over the sphere is 1
//    (0 dB). A model whose average gain is off by more than a few hundredths
//    of a dB has segments too long or too short for its wire, or a poor feed.

#include "nec/design.h"
#include "nec/engine/runner.h"
#include "nec/outcome.h"

#include <QList>

#include <optional>

namespace kelvane::nec {

inline constexpr double convergedWithinPercent = 0.05;

struct BandAdequacy {
    double targetMhz = 0;
    std::optional<double> resonanceMhz;  // with the band decks' cut
    std::optional<double> halvedMhz;     // with every segment halved
    // Why either is missing, or why the model has not converged (NotConverged).
    Reason note;
    std::optional<double> changePercent() const;
    bool converged() const;
};

struct Adequacy {
    QList<BandAdequacy> bands;          // f1, f2
    std::optional<double> averageGainDb;  // at f1
    Reason averageGainNote;             // why there is no figure
};

// The resonance nearest target of one band deck cut by plan: a sweep of
// target +-span, then single frequencies down to a few hertz.
Outcome<double> resonanceWithPlan(const Design& design, const SegmentPlan& plan, int band, EngineRunner& engine,
                                  double span = 0.04);

// The average power gain over the sphere, in dB, of the design in free space
// with lossless wire and traps, at the band's frequency.
Outcome<double> averageGainDb(const Design& design, int band, EngineRunner& engine);

// The convergence test alone: each band's resonance with the band decks' cut
// and with every segment halved.
QList<BandAdequacy> runConvergence(const Design& design, EngineRunner& engine);

// Both tests, blocking; a figure that cannot be had carries its reason.
Adequacy runAdequacy(const Design& design, EngineRunner& engine);

} // namespace kelvane::nec
