#pragma once

#include "app/cli/necresults.h"
#include "app/design/multibandvalue.h"
#include "nec/output/necreport.h"
#include "nec/studies/multibandrefiner.h"
#include "nec/studies/workingbands.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The command line for a design file that keeps a design of several bands.
namespace kelvane::cli {

// The line model's bands, traps and sections; for a calculation that gave lengths.
QJsonObject multibandJson(const design::MultibandCalculation& calculation);

// The refinement of every section at once; none, with the reason in problem,
// when it does not converge.
struct MultibandRefined {
    nec::MultibandRefineResult result;
    int engineRuns = 0;
};
std::optional<MultibandRefined> refineMultiband(const nec::MultibandDesign& design, QString* problem);
QJsonObject multibandRefinementJson(const nec::MultibandDesign& design, const MultibandRefined& refined);
QJsonObject multibandLengthsJson(const design::MultibandLengthsToBuild& lengths);

// The check window's card of every band; the report goes to report when given.
NecOutput runMultibandCheck(const nec::MultibandDesign& design, double referenceOhm, bool toBuild,
                            nec::MultibandCheckReport* report = nullptr);

// One deck per band into folder: "stem-f1.nec" up to "stem-fn.nec".
QString exportMultibandDecks(const nec::MultibandDesign& design, const QString& folder, const QString& stem,
                             QStringList& written);

} // namespace kelvane::cli
