#include "nec/decks/multibandportable.h"

#include "nec/decks/multibanddeck.h"

#include <algorithm>

namespace kelvane::nec {

Outcome<QList<PortableDeck>> portableDecks(const MultibandDesign& design, const PortableDeckOptions& options)
{
    QList<PortableDeck> decks;
    const bool overGround = design.ground != Ground::FreeSpace;
    for (int band = 0; band < design.bandCount(); ++band) {
        const double f = design.bandsMhz[band];
        BandRun run;
        int points = std::max(1, options.pointsPerBand);
        if (points % 2 == 0)
            ++points;
        run.sweeps << FrequencySweep::around(f, options.span, points);
        run.focusMhz = f;
        run.patterns << PatternRequest::elevation(overGround);
        run.patterns << PatternRequest::azimuth(overGround ? 15.0 : 0.0, overGround);
        auto deck = writeMultibandDeck(design, band, run, DeckUse::Portable, programVersion());
        if (!deck.ok())
            return Outcome<QList<PortableDeck>>::failure(deck.error());
        PortableDeck d;
        d.band = band;
        d.frequencyMhz = f;
        d.fileName = QStringLiteral("kelvane-band%1-%2MHz.nec").arg(band + 1).arg(QString::number(f, 'f', 3));
        d.text = deck->deck.text;
        d.deck = deck->deck;
        decks << d;
    }
    return decks;
}

} // namespace kelvane::nec
