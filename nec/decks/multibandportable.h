#pragma once

#include "nec/decks/portabledecks.h"
#include "nec/multibanddesign.h"

namespace kelvane::nec {

// The decks for other programs of a design of several bands: one per band,
// each with the traps' loss at its band, the band swept as the check sweeps it
// and both pattern cuts at the band's frequency (the azimuth cut 15° up over
// ground). PortableDeck::band counts from 0 at the lowest band.
Outcome<QList<PortableDeck>> portableDecks(const MultibandDesign& design, const PortableDeckOptions& options = {});

} // namespace kelvane::nec
