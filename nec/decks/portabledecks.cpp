#include "nec/decks/portabledecks.h"

#include <cmath>

namespace kelvane::nec {

QString programVersion()
{
    return QStringLiteral(KELVANE_VERSION);
}

Outcome<QList<PortableDeck>> portableDecks(const Design& design, const PortableDeckOptions& options)
{
    QList<PortableDeck> decks;
    const bool overGround = design.ground != Ground::FreeSpace;
    for (int band = 0; band < 2; ++band) {
        const double f = band == 0 ? design.f1Mhz : design.f2Mhz;
        BandRun run;
        int points = std::max(1, options.pointsPerBand);
        if (points % 2 == 0)
            ++points;
        run.sweeps << FrequencySweep::around(f, options.span, points);
        run.focusMhz = f;
        run.patterns << PatternRequest::elevation(overGround);
        run.patterns << PatternRequest::azimuth(overGround ? options.azimuthElevationDeg[band].value_or(15.0) : 0.0, overGround);
        auto deck = writeBandDeck(design, band, run, DeckUse::Portable, programVersion());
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

Outcome<QList<PortableDeck>> portableDecks(const CheckReport& report)
{
    PortableDeckOptions options;
    for (int b = 0; b < 2; ++b) {
        const auto& t = report.bands[b].takeOffDeg;
        if (t && *t < 90 - 1e-6)
            options.azimuthElevationDeg[b] = std::round(*t * 100) / 100;
    }
    return portableDecks(report.design, options);
}

} // namespace kelvane::nec
