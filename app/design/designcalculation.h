#pragma once

#include "app/design/designvalue.h"

#include <QString>

#include <optional>

namespace kelvane::design {

// A design with its results, or the message of the calculation error that
// stopped it (the message the window's error dialog shows).
struct CalculatedDesign {
    std::optional<DesignValue> design;
    QString error;
    bool ok() const { return design.has_value(); }
};

// The results the window shows once these inputs are in its fields: the trap,
// the wire impedance and the dimensions, computed as the window's routines
// compute them, each written into a field that behaves as the window's does.
CalculatedDesign calculateDesign(const Inputs& inputs);

// What "Find A and B" does to a design: the angles it finds, or why there are
// none (then the design stays as it is).
struct FoundAngles {
    bool found = false;
    double exactA = 0;
    double exactB = 0;
    QString note;  // why nothing was found
};

// Finds A and B for the calculated design, as the window's button does, and
// recalculates with the angles as the spin edits keep them.
CalculatedDesign calculateWithFoundAngles(const DesignValue& design, FoundAngles& angles);

} // namespace kelvane::design
