#pragma once

#include "app/design/designvalue.h"
#include "nec/studies/findings.h"

#include <QString>

namespace kelvane::cli {

// The simulation a build sheet asks for on the command line, run to its end,
// for the antenna to build: with the design's lengths to build (refined over
// this ground), the trim assistant's table at them; with check, the band check
// of that antenna. Returns the problem of the first run that fails, or empty.
QString simulateForSheet(const design::DesignValue& design, nec::Ground ground, bool check, double referenceOhm,
                         nec::CheckFindings& simulation);

} // namespace kelvane::cli
