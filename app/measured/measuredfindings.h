#pragma once

#include "app/measured/measuredsweep.h"
#include "nec/design.h"
#include "nec/studies/findings.h"
#include "nec/studies/modelfit.h"
#include "nec/studies/trimming.h"

#include <QString>

#include <memory>
#include <optional>

namespace kelvane::measured {

// What the sweep says on each band of the antenna: where it resonates and its
// SWR against the reference. The first part of MeasuredFindings; the trim and
// the fit follow when their studies have run.
nec::MeasuredFindings measuredFindings(const MeasuredSweep& sweep, const QString& fileName, const nec::Design& antenna,
                                       double referenceOhm);

// The trim table's cuts for the measured resonances, or why there are none.
void addTrim(nec::MeasuredFindings& findings, const nec::TrimTable& table);

// The fit of the antenna as cut (its lengths the table's) to the measured
// resonances, with the traps' bench resonance when given; none, with the
// reason in fitProblem, when a band has no measured resonance.
std::unique_ptr<nec::ModelFitStudy> fitStudy(nec::MeasuredFindings& findings, const nec::Design& antenna,
                                             std::optional<double> benchTrapMhz);
// What the fit study found, or why it failed.
void addFit(nec::MeasuredFindings& findings, const nec::ModelFitStudy& study);

} // namespace kelvane::measured
