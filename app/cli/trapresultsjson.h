#pragma once

#include "calc/trapbuilder.h"
#include "calc/trapdesign.h"

#include <QJsonObject>

namespace kelvane::cli {

// The trap builder's results for a design, as its window works them out: the
// page shown, the design it built for, and the coil and the coax trap, each
// number unrounded (null when there is none) with its unit in its key, and the
// refusal and warnings as codes with their sentences.
QJsonObject trapBuilderJson(const calc::TrapBuilderSettings& settings, const calc::TrapDesign& design);

} // namespace kelvane::cli
