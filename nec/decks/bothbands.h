#pragma once

#include "nec/decks/banddeck.h"

#include <array>
#include <optional>

namespace kelvane::nec {

// Both bands in one engine run, each structure with the traps' loss at its own
// band's frequency and cut as the check cuts it: what the refinement, the trim
// table and Choose C simulate, so that the resonances they find are the ones
// the check shows. sweeps[b] are band b's frequencies; a band without any is
// left out. The engine answers band 0's frequencies first. With a plan, both
// structures are cut by it.
Outcome<Deck> writeBothBands(const Design& design, const std::array<QList<FrequencySweep>, 2>& sweeps,
                             const std::optional<SegmentPlan>& plan = std::nullopt);

} // namespace kelvane::nec
