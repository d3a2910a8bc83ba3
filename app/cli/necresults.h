#pragma once

#include "app/design/lengthstobuild.h"
#include "nec/design.h"
#include "nec/output/necreport.h"
#include "nec/studies/robustrefinement.h"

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

// The NEC-2 check of a design, per band, as the check window's card shows it:
// the resonance; at the band's frequency the feed impedance, SWR (against
// referenceOhm), efficiency and losses; the 2:1 and 1.5:1 bandwidths; the gain
// and the take-off angle.
// toBuild: the design's lengths are its refined lengths to build, not the
// method's; the output says which.
NecOutput runNecCheck(const nec::Design& design, double referenceOhm, bool toBuild);
// One band as the check window's card gives it ("f1", "f2", ... from the
// lowest); a band whose numbers no antenna gives carries the reason and no numbers.
QJsonObject bandCardJson(const nec::BandReport& band, bool freeSpace);

// "Refine lengths", the check window's: S1 and S2 adjusted until the antenna
// resonates at f1 and f2; none, with the reason in problem, when it fails.
std::optional<nec::RobustRefineResult> refineLengths(const nec::Design& design, QString* problem);
// What a refinement found, and the lengths to build, for the output.
QJsonObject refinementJson(const nec::Design& design, const nec::RobustRefineResult& result);
QJsonObject lengthsToBuildJson(const design::LengthsToBuild& lengths);

// Writes one deck per band into folder, named after stem ("stem-f1.nec",
// "stem-f2.nec"); the paths written go to written. Returns the problem, or
// empty on success.
QString exportNecDecks(const nec::Design& design, const QString& folder, const QString& stem,
                       QStringList& written);

} // namespace kelvane::cli
