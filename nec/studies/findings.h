#pragma once

#include "nec/design.h"
#include "nec/output/necreport.h"
#include "nec/studies/modelfit.h"
#include "nec/studies/trimming.h"

#include <QString>

#include <array>
#include <optional>

namespace kelvane::nec {

// Lengths a refinement found, with the design it started from: they belong to
// that design only.
struct RefinedLengths {
    Design from;
    double s1M = 0;
    double s2M = 0;
    std::array<double, 2> resonanceMhz{};
};

// What a sweep measured on the built antenna says, and the cuts worked out
// from it: by the trim table in a straight line, and by the model fitted to
// the measured resonances. The window, the command line and the build sheet
// show these numbers; they are worked out once (app/measured/measuredfindings.h).
struct MeasuredFindings {
    QString fileName;
    std::array<double, 2> targetMhz{};                  // f1, f2
    std::array<std::optional<double>, 2> resonanceMhz;  // measured near each band; none: no resonance there
    std::array<std::optional<double>, 2> swr;           // measured at each band
    std::array<bool, 2> swrAgainstReference{true, true};
    double referenceOhm = 50;
    Ground ground = Ground::FreeSpace;  // the model's, of the table and the fit
    std::optional<TrimTable> table;    // the table the trim is from, at the lengths the antenna was cut to
    std::optional<TrimAdvice> trim;
    Reason trimProblem;                // why there is no trim, when the table is there
    std::optional<double> benchTrapMhz;
    std::optional<ModelFit> fit;
    Reason fitProblem;                 // why there is no fit, when one was asked for
};

// What the NEC-2 check has found for a design, for whoever shows or prints it:
// each part only when it has run. The checks and the trim table carry the
// lengths they were simulated at.
struct CheckFindings {
    std::optional<RefinedLengths> refinement;
    std::optional<CheckReport> check;         // at the window's lengths
    std::optional<CheckReport> refinedCheck;  // at the refined lengths
    std::optional<TrimTable> trim;
    std::optional<MeasuredFindings> measured;  // with a measured sweep open
};

} // namespace kelvane::nec
