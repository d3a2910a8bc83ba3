#pragma once

#include "app/design/designvalue.h"
#include "nec/design.h"

namespace kelvane::design {

// The design in the form the NEC-2 check takes: the inputs, the unrounded leg
// lengths of the calculation and the coil as calculated, not as rounded for
// its field.
nec::Design necDesignOf(const DesignValue& design, nec::Ground ground);

} // namespace kelvane::design
