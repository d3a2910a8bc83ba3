#pragma once

#include "nec/design.h"

#include <optional>

namespace kelvane::nec {

// The leg lengths the window's transmission-line method gives for a design's
// bands, wire, height and trap: the angles that match the trap reactance and
// zero the residual, turned into metres at f2 (no end-effect reduction, as the
// window's S1 and S2). Nothing when the method finds no angles.
struct MethodLengths {
    double s1M = 0;
    double s2M = 0;
};
std::optional<MethodLengths> methodLengths(const Design& design);

// The design with another trap capacitor: the coil is recomputed so that the
// trap still resonates at the geometric mean of the bands, as the window does.
Design withCapacitor(Design design, double capacitancePf);

} // namespace kelvane::nec
