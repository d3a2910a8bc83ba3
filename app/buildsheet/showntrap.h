#pragma once

#include "app/design/designvalue.h"
#include "calc/trapdesign.h"

namespace kelvane::buildsheet {

// The trap as the window's fields show it, each number rounded as there: what
// the trap builder is handed in the window, so that the command line builds
// the same coil.
calc::TrapDesign shownTrap(const design::DesignValue& design);

} // namespace kelvane::buildsheet
