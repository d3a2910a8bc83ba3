#pragma once

#include "nec/design.h"

#include <array>

namespace kelvane::design {

// The leg lengths to cut once "Refine lengths" has found them: S1 and S2 at
// which the simulated antenna resonates at f1 and f2. They belong to the
// inputs of the design that holds them, simulated over `ground`, with the SWR
// reckoned against `referenceOhm`; a change of any of these drops them.
struct LengthsToBuild {
    double s1M = 0;
    double s2M = 0;
    std::array<double, 2> resonanceMhz{};  // where the model resonates, near f1 and f2
    nec::Ground ground = nec::Ground::FreeSpace;
    double referenceOhm = 50;

    friend bool operator==(const LengthsToBuild&, const LengthsToBuild&) = default;
};

} // namespace kelvane::design
