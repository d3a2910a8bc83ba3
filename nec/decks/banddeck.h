#pragma once

#include "nec/decks/deckwriter.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kelvane::nec {

// The trap's parallel loss resistance at a frequency for an assumed Q:
// R = Q * 2 pi f L, so each band sees its own (MHz times µH gives ohms / 2 pi).
double trapLossResistanceOhm(double q, double inductanceUh, double mhz);

// A pattern the engine is to compute at one frequency (an RP card).
struct PatternRequest {
    // AverageGain: the whole sphere in 5° steps, averaged by the engine and not
    // printed (the average-gain test of a model).
    enum class Kind { Elevation, Azimuth, AverageGain };
    Kind kind = Kind::Elevation;
    double fixedDeg = 0;  // elevation cut: its φ; azimuth cut: its elevation
    bool overGround = true;

    static PatternRequest elevation(bool overGround) { return {Kind::Elevation, 0, overGround}; }
    static PatternRequest azimuth(double elevationDeg, bool overGround) { return {Kind::Azimuth, elevationDeg, overGround}; }
    static PatternRequest averageOverSphere() { return {Kind::AverageGain, 0, false}; }
};

// One engine execution of a band deck: some frequencies, and optionally at a
// single frequency the patterns and the currents along one leg.
struct BandRun {
    QList<FrequencySweep> sweeps;        // each gives one FR card, without patterns
    std::optional<double> focusMhz;      // one more frequency, last, with:
    QList<PatternRequest> patterns;      //   these patterns (only with a focus)
    bool legCurrents = false;            //   the currents from the feed to the +y tip
    bool losslessTraps = false;          // the traps without their loss resistance
};

// How the deck is meant to be used. A deck for other programs follows what
// every NEC-2 reader accepts (comments only at the top, no XQ: FR and RP then
// EN); a deck for our own runs may use XQ to run frequencies without patterns
// and leaves the currents out of the output. Both describe the same antenna
// with the same cards, so they give the same feed impedance.
enum class DeckUse { Portable, OwnRun };

// The antenna as these decks cut it: the traps on their own wires (tags 2 and
// 5) of plan.cut segments, the wires on both sides of each trap as long as the
// trap and cut as finely, then the rest of the outer wire. Tags, in order along +y then -y:
//   1 centre wire with the feed, 2 trap, 3 next to the trap, 4 rest to the tip,
//   5 trap, 6 next to the trap, 7 rest to the tip (6 and 7 mirror 3 and 4).
// Where the outer wire is too short to be cut that way, tags 3 and 6 hold all of it
// and tags 4 and 7 are not used.
struct BandGeometry {
    int centreSegments = 0;
    int feedSegment = 0;       // on tag 1, also its number in the whole structure
    int collarSegments = 1;    // on tags 3 and 6
    int restSegments = 0;      // on tags 4 and 7 (0: no such wires)
    double trapSegmentM = 0;   // the trap's length, and the level middle's around the feed
    int trapParts = 1;         // the segments each trap is cut into
    // The segment numbers of the structure from the feed to the +y tip, in the
    // order the engine numbers them.
    int legFirstSegment() const { return feedSegment; }
    int legLastSegment() const { return centreSegments + trapParts + collarSegments + restSegments; }
};

// A band deck: band 0 is f1, band 1 is f2; the traps carry the loss resistance
// at that band's frequency.
struct BandDeck {
    Deck deck;               // text, the frequencies in the order the engine reports them, feed
    int band = 0;
    double lossResistanceOhm = 0;
    BandGeometry geometry;
};

Outcome<BandDeck> writeBandDeck(const Design& design, int band, const BandRun& run, DeckUse use,
                                const QString& programVersion = QString());
// The same cut by the given plan: a study that stretches S1 and S2 keeps one
// plan, so that a change of the segment count does not show as a jump.
Outcome<BandDeck> writeBandDeck(const Design& design, const SegmentPlan& plan, int band, const BandRun& run, DeckUse use,
                                const QString& programVersion = QString());

// The longest card a portable deck may have.
inline constexpr int portableCardLength = 80;

} // namespace kelvane::nec
