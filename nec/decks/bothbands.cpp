#include "nec/decks/bothbands.h"

#include "nec/decks/deckbatch.h"

namespace kelvane::nec {

Outcome<Deck> writeBothBands(const Design& design, const std::array<QList<FrequencySweep>, 2>& sweeps,
                             const std::optional<SegmentPlan>& plan)
{
    QList<Deck> decks;
    for (int band = 0; band < 2; ++band) {
        if (sweeps[band].isEmpty())
            continue;
        BandRun run;
        run.sweeps = sweeps[band];
        const Outcome<BandDeck> deck = plan ? writeBandDeck(design, *plan, band, run, DeckUse::OwnRun)
                                            : writeBandDeck(design, band, run, DeckUse::OwnRun);
        if (!deck.ok())
            return Outcome<Deck>::failure(deck.error());
        decks << deck.value().deck;
    }
    if (decks.isEmpty())
        return Outcome<Deck>::failure(because(ReasonCode::NoFrequencies));
    return combineDecks(decks);
}

} // namespace kelvane::nec
