#pragma once

#include "nec/design.h"
#include "nec/necreport.h"
#include "nec/trimming.h"

#include <array>
#include <optional>

namespace kelvane::buildsheet {

// Lengths a refinement found, with the design it started from: they belong to
// that design only.
struct Refinement {
    nec::Design from;
    double s1M = 0;
    double s2M = 0;
    std::array<double, 2> resonanceMhz{};
};

// What the NEC-2 check found, for the sheet: each part only when it has run.
// The checks and the trim table carry the lengths they were simulated at.
struct Simulation {
    std::optional<Refinement> refinement;
    std::optional<nec::CheckReport> check;         // at the window's lengths
    std::optional<nec::CheckReport> refinedCheck;  // at the refined lengths
    std::optional<nec::TrimTable> trim;
};

} // namespace kelvane::buildsheet
