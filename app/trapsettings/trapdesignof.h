#pragma once

#include "app/design/designvalue.h"
#include "calc/trapdesign.h"

namespace kelvane::trapsettings {

// The trap the builder works for, from a design as the window shows it: each
// number as its field shows it (f0 and L rounded as their fields are, 0 for a
// result the window shows none of), as the window hands it to the builder.
calc::TrapDesign trapDesignOf(const design::DesignValue& design);

} // namespace kelvane::trapsettings
