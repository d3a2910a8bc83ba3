#pragma once

#include "nec/design.h"
#include "nec/decks/frequencysweep.h"
#include "nec/outcome.h"
#include "nec/decks/segmentation.h"

#include <QByteArray>
#include <QList>

#include <vector>

namespace kelvane::nec {

// An input deck for the engine and what a reader of its output needs to know.
struct Deck {
    QByteArray text;
    Design design;  // what the text was written from
    SegmentPlan plan;
    SegmentLengths lengths;
    int feedTag = 1;
    int feedSegment = 0;
    QList<double> frequenciesMhz;  // in the order the engine will report them
    // A deck made of several (see combineDecks): those decks, in the order the
    // engine runs them; empty for a deck of one structure.
    std::vector<Deck> parts;
};

// The engine reads at most about 130 characters of a card; a longer card would
// lose its last fields without a word, so the writer refuses to produce one.
inline constexpr int longestCard = 100;
inline constexpr int maxFrequencies = 2000;

// The deck for a design over the given frequencies, cut by planSegments(), or by
// the given plan (a refinement keeps one plan while it adjusts S1 and S2).
// It is the one-structure deck of the first check (CheckStudy), both bands
// with one trap loss, each trap on one segment: the plan's cut, which the
// band decks (banddeck.h) use, is not applied to its text. What the program
// shows and exports comes from the band decks.
Outcome<Deck> writeDeck(const Design& design, const QList<FrequencySweep>& sweeps);
Outcome<Deck> writeDeck(const Design& design, const SegmentPlan& plan, const QList<FrequencySweep>& sweeps);

} // namespace kelvane::nec
