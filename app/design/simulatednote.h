#pragma once

#include "app/design/simulatedresonances.h"

#include <QString>

namespace kelvane::design {

// A simulated resonance further than this from its band (as a fraction of the
// band's frequency) is worth a word. A resonance 1 % off is about half the
// width of the narrowest HF bands (20 m and 15 m are 2.1 to 2.5 % wide): an
// antenna cut to lengths that far off resonates at the band's edge or beyond
// it, where closer ones are a matter of trimming the wire ends.
inline constexpr double resonanceOffsetWorthSaying = 0.01;

// How far the simulation puts the lengths' resonances from f1 and f2, and that
// the refined lengths are the ones to build (or that "Refine lengths" finds
// them, when the design has none yet); empty when both bands resonate within
// resonanceOffsetWorthSaying.
QString simulatedLengthsNote(const SimulatedResonances& simulated, bool hasLengthsToBuild);
// The simulation's numbers behind the note, and what to do about them.
QString simulatedLengthsTip(const SimulatedResonances& simulated);

} // namespace kelvane::design
