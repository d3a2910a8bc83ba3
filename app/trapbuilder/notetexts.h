#pragma once

#include "calc/trapnotes.h"

#include <QString>

namespace kelvane::trapbuilder {

// The builder's refusals and warnings as the user reads them.
QString refusalText(kelvane::calc::TrapRefusal refusal);
QString warningText(kelvane::calc::TrapWarning warning);

} // namespace kelvane::trapbuilder
