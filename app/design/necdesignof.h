#pragma once

#include "app/design/designvalue.h"
#include "nec/design.h"

namespace kelvane::design {

// The design in the form the NEC-2 check takes: the inputs, the unrounded leg
// lengths of the calculation and the coil as calculated, not as rounded for
// its field.
nec::Design necDesignOf(const DesignValue& design, nec::Ground ground);

// The antenna to build: the same with the lengths to build, when the design
// has some refined over this ground, and the method's lengths otherwise.
nec::Design antennaToBuild(const DesignValue& design, nec::Ground ground);
bool hasLengthsToBuild(const DesignValue& design, nec::Ground ground);

} // namespace kelvane::design
