#include "nec/output/physicality.h"

namespace kelvane::nec {

Reason nonPhysicalResult(const FeedPoint& feed, std::optional<double> inputPowerW)
{
    Reason reason{ReasonCode::NonPhysicalResult, {feed.frequencyMhz}, {}, {}};
    const double r = feed.impedanceOhm.real();
    if (r < 0)
        reason.causes.push_back(because(ReasonCode::NegativeFeedResistance, {r}));
    else if (inputPowerW && *inputPowerW < 0)
        reason.causes.push_back(because(ReasonCode::NegativeInputPower, {*inputPowerW}));
    if (feed.efficiencyPercent && *feed.efficiencyPercent > 100)
        reason.causes.push_back(because(ReasonCode::EfficiencyAbove100, {*feed.efficiencyPercent}));
    return reason.causes.empty() ? Reason{} : reason;
}

} // namespace kelvane::nec
