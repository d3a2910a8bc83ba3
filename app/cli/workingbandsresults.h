#pragma once

#include "app/cli/necresults.h"
#include "nec/multibanddesign.h"
#include "nec/studies/workingbands.h"

namespace kelvane::cli {

// Every amateur band of the region on which the antenna's SWR against the
// reference comes down to 3 or less somewhere, with where it is 2 or less.
NecOutput runWorkingBands(const nec::MultibandDesign& design, double referenceOhm, nec::IaruRegion region);
QJsonObject workingBandsJson(const nec::WorkingBandsReport& report);

} // namespace kelvane::cli
