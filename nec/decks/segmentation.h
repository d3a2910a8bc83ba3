#pragma once

#include "nec/design.h"
#include "nec/outcome.h"

namespace kelvane::nec {

// How finely the wire is cut. The antenna lies along y, centred on the feed:
//   tag 1: one straight wire from trap to trap, 2n+1 equal segments: the middle
//          one carries the feed, the two end ones the traps, so the feed and trap
//          segments are exactly as long as their neighbours and sit centred on
//          y = 0 and y = +-S1;
//   tags 2 and 3: the outer wires from the trap segments' ends to +-(S1+S2),
//          m equal segments each.
struct SegmentPlan {
    int innerPerSide = 0;  // n: segments from the feed's centre to a trap's centre
    int outerPerLeg = 0;   // m

    int centreWireSegments() const { return 2 * innerPerSide + 1; }
    int feedSegment() const { return innerPerSide + 1; }  // on tag 1
    int totalSegments() const { return centreWireSegments() + 2 * outerPerLeg; }
    friend bool operator==(const SegmentPlan&, const SegmentPlan&) = default;
};

// The rule followed, for a design whose highest frequency is f2:
//  - no segment longer than a 1/80 of the wavelength at f2 (about 1/70 at the top
//    of a check's sweep), far below the engine's limit of a tenth of a wavelength,
//    so that the resonances no longer move noticeably when the wire is cut finer;
//  - at least two segments on each side of a trap, and neighbouring segments
//    within a factor of two of each other (the planner keeps them within 5:3);
//  - every segment at least 8 wire radii long, the thin-wire kernel's limit; a
//    thick wire gets longer segments rather than breaking that limit, as long as
//    they stay under 1/20 of a wavelength;
//  - at most maxSegments in all, to keep a run short.
inline constexpr double segmentsPerWavelength = 80;
inline constexpr double coarsestPerWavelength = 20;
inline constexpr double shortestInRadii = 8;
inline constexpr double largestNeighbourRatio = 2;
inline constexpr int maxSegments = 1000;

double wavelengthM(double mhz);

Outcome<SegmentPlan> planSegments(const Design& design);

// The segment lengths a plan gives for a design's S1 and S2, and whether they keep
// the rule above. A refinement keeps one plan while it stretches the lengths.
struct SegmentLengths {
    double innerM = 0;  // every segment of tag 1, feed and traps included
    double outerM = 0;  // every segment of tags 2 and 3
};
Outcome<SegmentLengths> segmentLengths(const Design& design, const SegmentPlan& plan);

} // namespace kelvane::nec
