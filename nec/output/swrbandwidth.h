#pragma once

#include "nec/illinois.h"
#include "nec/output/outputreader.h"

#include <QList>
#include <QString>

#include <optional>

namespace kelvane::nec {

// Where the SWR rises through a limit on either side of the band: the frequency
// range around the band's frequency (or, when the SWR there is above the limit,
// around the lowest SWR nearest to it) in which the SWR stays at or below it.
struct SwrBandwidth {
    double limit = 2.0;                 // 2 for 2:1, 1.5 for 1.5:1
    std::optional<double> lowMhz;       // none: beyond the sweep or no range at all
    std::optional<double> highMhz;
    bool lowBeyondSweep = false;        // the SWR is still below the limit at the sweep's start
    bool highBeyondSweep = false;       // ... at its end
    bool reached = false;               // false: the SWR never comes down to the limit

    // Both edges found: their distance in kHz.
    std::optional<double> widthKhz() const;
};

// One side's crossing of the limit, bracketed by two neighbouring points.
struct SwrEdgeBracket {
    double insideMhz = 0;      // SWR at or below the limit
    double insideExcess = 0;   // SWR - limit there, <= 0
    double outsideMhz = 0;     // SWR above it
    double outsideExcess = 0;  // > 0
    double estimateMhz() const;  // straight-line interpolation of the SWR
};

struct SwrEdges {
    SwrBandwidth bandwidth;                // edges estimated from the sweep
    std::optional<SwrEdgeBracket> low;     // where a search can narrow the edge down
    std::optional<SwrEdgeBracket> high;
};

// The bandwidth read from a sweep (sorted by frequency) against a reference impedance.
SwrEdges swrEdges(const QList<FeedPoint>& sweep, double targetMhz, double limit, double referenceOhm);

// Narrows an edge down with single-frequency runs (regula falsi with the
// Illinois modification on SWR − limit) until the bracket is narrower than the
// tolerance or the estimate moves less than half of it.
class SwrEdgeSearch {
public:
    SwrEdgeSearch(const SwrEdgeBracket& start, double limit, double toleranceMhz = 0.001, int maxRuns = 6);

    bool done() const;
    double nextMhz() const { return m_estimate; }
    void add(double mhz, double swr);
    double edgeMhz() const { return m_estimate; }

private:
    IllinoisBracket m_bracket;  // on limit − SWR, inside at a
    double m_limit;
    double m_tolerance;
    int m_maxRuns;
    int m_runs = 0;
    double m_estimate;
    double m_previous;
};

} // namespace kelvane::nec
