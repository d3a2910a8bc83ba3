#pragma once

#include "nec/decks/banddeck.h"
#include "nec/output/necreport.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kelvane::nec {

// The decks a user takes to other NEC-2 programs: one per band, so that each band
// carries its own trap loss. Each sweeps the band as the check does and computes
// the two pattern cuts at the band's frequency.
struct PortableDeck {
    int band = 0;           // 0: f1, 1: f2
    double frequencyMhz = 0;
    QString fileName;       // e.g. "kelvane-14.150MHz.nec"
    QByteArray text;
    Deck deck;              // what a reader of the engine's output for it needs
};

struct PortableDeckOptions {
    int pointsPerBand = 25;
    double span = 0.15;
    // The elevation of each band's azimuth cut; none: 15°.
    std::array<std::optional<double>, 2> azimuthElevationDeg;
};

Outcome<QList<PortableDeck>> portableDecks(const Design& design, const PortableDeckOptions& options = {});
// The decks of a finished check: its sweep, azimuth cuts at its take-off angles.
Outcome<QList<PortableDeck>> portableDecks(const CheckReport& report);

// The version written into the decks' comments.
QString programVersion();

} // namespace kelvane::nec
