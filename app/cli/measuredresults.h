#pragma once

#include "app/cli/necresults.h"
#include "app/measured/measuredsweep.h"
#include "nec/design.h"
#include "nec/studies/findings.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kelvane::cli {

// The sweep of --measured, or why the file cannot be read (one line, with the
// file's line and what was expected there).
std::optional<measured::MeasuredSweep> readMeasuredSweep(const QString& path, QString* problem);

// What the sweep measured on the built antenna says on each band, the trim
// assistant's advice (its table measured with nec2c at the antenna's lengths
// over its ground, fed the measured resonances) and the model fitted to the
// measured resonances with its cuts (with the traps' bench resonance when
// given): the findings the build sheet prints too. An engine that fails the
// table is the error; a fit that fails says why in its findings.
struct MeasuredRun {
    std::optional<nec::MeasuredFindings> findings;
    QString error;
};
MeasuredRun runMeasured(const measured::MeasuredSweep& sweep, const QString& path, const nec::Design& antenna,
                        double referenceOhm, std::optional<double> benchTrapMhz);

// The findings as --results prints them, beside what the check simulated
// (necCheck: the "nec" object of the output, or empty without --nec).
QJsonObject measuredJson(const nec::MeasuredFindings& findings, const measured::MeasuredSweep& sweep,
                         const QString& path, const QJsonObject& necCheck);

} // namespace kelvane::cli
