#pragma once

#include "app/design/designvalue.h"
#include "calc/trapdesign.h"

namespace kelvane::design {

// The trap as the design shows it: each number as its field shows it (a
// result's value can keep more digits than its text, and an emptied field
// shows none, which reads as 0).
calc::TrapDesign trapDesignOf(const DesignValue& design);

} // namespace kelvane::design
