#pragma once

#include "nec/output/outputreader.h"
#include "nec/reason.h"

#include <optional>

namespace kelvane::nec {

// What no antenna can do: take a negative input power (a feed resistance below
// zero would give power back to the transmitter) or radiate more than it takes
// (an efficiency above 100 %). NEC-2 gives such numbers where its model breaks
// down, for instance a wire far off resonance over a lossy ground. Returns
// NonPhysicalResult with a cause for each number out of bounds, or no reason
// when the numbers at the feed can be taken as a result.
Reason nonPhysicalResult(const FeedPoint& feed, std::optional<double> inputPowerW = std::nullopt);

} // namespace kelvane::nec
