#pragma once

#include "nec/design.h"
#include "nec/output/necreport.h"
#include "nec/studies/trimming.h"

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

// What the NEC-2 check has found for a design, for whoever shows or prints it:
// each part only when it has run. The checks and the trim table carry the
// lengths they were simulated at.
struct CheckFindings {
    std::optional<RefinedLengths> refinement;
    std::optional<CheckReport> check;         // at the window's lengths
    std::optional<CheckReport> refinedCheck;  // at the refined lengths
    std::optional<TrimTable> trim;
};

} // namespace kelvane::nec
