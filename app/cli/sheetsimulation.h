#pragma once

#include "app/sheet/simulation.h"

#include <QString>

#include <optional>

namespace kelvane::cli {

// The simulation a build sheet asks for on the command line, run to its end:
// "Refine lengths" with the trim assistant's table at the refined lengths, and
// the band check (at the refined lengths once there are some). Returns the
// problem of the first run that fails, or empty.
QString simulateForSheet(const nec::Design& design, bool refine, bool check, double referenceOhm,
                         buildsheet::Simulation& simulation);

} // namespace kelvane::cli
