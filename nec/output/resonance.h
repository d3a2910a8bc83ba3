#pragma once

#include "nec/illinois.h"
#include "nec/output/outputreader.h"
#include "nec/reason.h"

#include <QList>

#include <optional>

namespace kelvane::nec {

// A resonance is where the feed reactance passes zero going up with frequency;
// where it passes zero going down (a trap's or the wire's anti-resonance) the
// impedance is high and nobody would feed the antenna there.
struct Crossing {
    double belowMhz = 0;  // reactance below zero
    double belowX = 0;
    double aboveMhz = 0;  // reactance zero or above
    double aboveX = 0;

    // Straight-line interpolation between the two.
    double estimateMhz() const;
};

QList<Crossing> risingCrossings(const QList<FeedPoint>& sweep);

// The resonance closest to target in a sweep, or the reason why there is none in it.
struct NearestCrossing {
    std::optional<Crossing> crossing;
    Reason note;
};
NearestCrossing nearestCrossing(const QList<FeedPoint>& sweep, double targetMhz);

// Narrows a crossing down with single-frequency runs: regula falsi with the
// Illinois modification, which keeps the bracket and does not stall on one side.
class ResonanceSearch {
public:
    explicit ResonanceSearch(const Crossing& start, double relativeTolerance = 1e-5, int maxRuns = 4);

    bool done() const;
    double nextMhz() const;           // where to run next, while not done
    void add(double mhz, double x);   // the reactance found there
    double resonanceMhz() const;      // the best estimate so far
    int runs() const { return m_runs; }

private:
    IllinoisBracket m_bracket;  // frequencies and the reactance there, below at a
    double m_estimate;
    double m_previous;
    double m_tolerance;
    int m_maxRuns;
    int m_runs = 0;
    bool m_exact = false;
};

} // namespace kelvane::nec
