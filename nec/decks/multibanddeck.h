#pragma once

#include "nec/decks/banddeck.h"
#include "nec/decks/multibandsegmentation.h"
#include "nec/multibanddesign.h"

#include <QList>
#include <QString>

#include <optional>

namespace kelvane::nec {

// The antenna as the band decks cut it, for any number of traps: the traps on
// wires as long as S1's segments, a wire of that length on each side of every
// trap, then the rest of each section in segments close to the planner's;
// every segment then cut into plan.cut parts (a trap spread over its parts;
// the feed's, l around the feed, into the odd number nearest above). Tag 1 is the centre wire with the feed; then along +y, for
// each trap from the feed out, the trap, the wire after it, the rest of the
// section and (before the next trap) the wire ahead of it; then -y the same.
// Where a section is too short to be cut that way, its first wire holds all of
// it and the others are not used. Two bands give tags 1 to 7 of BandGeometry.
struct MultibandGeometry {
    int centreSegments = 0;
    int feedSegment = 0;
    double trapSegmentM = 0;    // a trap's length, and the level middle's around the feed
    int trapParts = 1;          // the segments each trap is cut into (plan.cut)
    QList<int> trapTags;        // +y, from the feed out; -y is trapTags[k] + tagsPerSide
    int tagsPerSide = 0;
    QList<int> trapSegments;    // +y, the segment number of each trap (its first part)
    QList<int> collarSegments;  // per section from the second: segments of its first wire
    QList<int> restSegments;    // per section from the second: of its middle wire (0: none)
    int legFirstSegment() const { return feedSegment; }
    int legLastSegment = 0;     // the +y tip
};

// A band deck of a design of several bands: band b (from 0) of bandsMhz, each
// trap with its loss resistance at that band.
struct MultibandBandDeck {
    Deck deck;  // design, plan and lengths are a two-band deck's only
    int band = 0;
    QList<double> lossResistanceOhm;  // per trap
    MultibandGeometry geometry;
};

// What is wrong with the frequencies and patterns a run asks for, if anything.
Reason runProblems(const BandRun& run);

Outcome<MultibandBandDeck> writeMultibandDeck(const MultibandDesign& design, int band, const BandRun& run, DeckUse use,
                                              const QString& programVersion = QString());
Outcome<MultibandBandDeck> writeMultibandDeck(const MultibandDesign& design, const MultibandPlan& plan, int band,
                                              const BandRun& run, DeckUse use,
                                              const QString& programVersion = QString());

// Every band in one engine run, each structure with the traps' loss at its own
// band, cut by one plan (or the design's own): what writeBothBands() is for two.
// sweeps[b] are band b's frequencies; a band without any is left out, and the
// engine answers the bands in their order.
Outcome<Deck> writeEveryBand(const MultibandDesign& design, const QList<QList<FrequencySweep>>& sweeps,
                             const std::optional<MultibandPlan>& plan = std::nullopt);

} // namespace kelvane::nec
