#pragma once

#include "app/design/designvalue.h"

#include <QString>

namespace kelvane::design {

// The method's S1 and S2 when they cannot be those of a resonant trap dipole
// (a leg over a quarter wave at f1, or A above 90°): one sentence that says why,
// as the main window and the build sheet show it; empty when they may be right.
QString cannotBeRightNote(const DesignValue& design);

} // namespace kelvane::design
