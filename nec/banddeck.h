#pragma once

#include "nec/check.h"
#include "nec/deckwriter.h"

namespace kelvane::nec {

// The deck of one band (0 for f1, 1 for f2) for use in other NEC-2 programs:
// swept around that band as the check sweeps it, with the trap's loss
// resistance taken at that band's frequency (R = Q * 2 pi f L), so that each
// band carries the loss its trap has there.
Outcome<Deck> writeBandDeck(const Design& design, int band, const CheckOptions& options = {});

} // namespace kelvane::nec
