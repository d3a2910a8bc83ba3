#pragma once

#include "nec/decks/deckwriter.h"
#include "nec/output/outputreader.h"

#include <QList>

namespace kelvane::nec {

// One deck that runs the given decks one after another in one engine process:
// NEC-2's NX card ends a structure and starts the next. Starting the engine
// costs more than solving a small structure in free space, so a study runs its
// independent structures together there. The engine answers their frequencies
// in the order of the decks.
Deck combineDecks(const QList<Deck>& decks);

// What the engine's output must hold for this deck: its frequencies, each with
// the feed of its own structure.
OutputExpectation expectedOutput(const Deck& deck);

// A combined deck's answers, deck by deck; empty when their number does not add up.
QList<QList<FeedPoint>> splitAnswers(const Deck& combined, const QList<FeedPoint>& points);

// Whether a structure over this ground is cheaper to solve than to start the
// engine for: free space, and perfect ground's image. Over real ground the
// Sommerfeld integrals outweigh the start, and a structure run in vain costs more
// than a process saved.
bool groundIsCheap(Ground ground);

} // namespace kelvane::nec
