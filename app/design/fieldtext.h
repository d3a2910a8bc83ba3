#pragma once

#include "calc/quantity.h"

#include <QString>

#include <optional>

namespace kelvane::design {

// What a decimal field of the window does with a number written into it: the
// text it shows, with the user's separator, or nothing when the number does
// not fit its pattern (too large, negative where no sign is allowed, or not a
// number at all).
std::optional<QString> fieldTextOf(calc::Quantity q, double value);

// Whether the control of an input takes this value exactly as it stands: within
// the pattern's magnitude and sign (or the spin edit's range), and with no more
// decimals than the control shows, so that nothing is rounded away. Says why
// not, in a sentence that names the field by its caption.
std::optional<QString> inputRefusal(calc::Quantity q, double value);

// The caption the window shows beside a quantity, without its closing colon.
QString captionOf(calc::Quantity q);

} // namespace kelvane::design
