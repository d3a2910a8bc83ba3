#pragma once

#include "nec/design.h"
#include "nec/refiner.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelvane::cli {

// What a NEC-2 run gives for the command line, or why it gave nothing.
struct NecOutput {
    QJsonObject json;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The NEC-2 check of a design, per band: the resonance, and the feed impedance,
// SWR (against referenceOhm) and efficiency at the band's frequency.
NecOutput runNecCheck(const nec::Design& design, double referenceOhm);

// "Refine lengths": S1 and S2 adjusted until the antenna resonates at f1 and
// f2, and the resonances they give.
NecOutput runRefinement(const nec::Design& design);
// The same, as numbers; none, with the reason in problem, when it fails.
std::optional<nec::RefineResult> refineLengths(const nec::Design& design, QString* problem);

// Writes one deck per band into folder, named after stem ("stem-f1.nec",
// "stem-f2.nec"); the paths written go to written. Returns the problem, or
// empty on success.
QString exportNecDecks(const nec::Design& design, const QString& folder, const QString& stem,
                       QStringList& written);

} // namespace kelvane::cli
