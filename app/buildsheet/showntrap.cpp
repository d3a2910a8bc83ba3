#include "app/buildsheet/showntrap.h"

#include "controls/decimalseparator.h"
#include "controls/numberreading.h"

namespace kelvane::buildsheet {

calc::TrapDesign shownTrap(const design::DesignValue& design)
{
    using calc::Quantity;
    const auto shown = [&](Quantity q) {
        return readNumber(design.result(q).text, decimalSeparator()).value_or(0.0);
    };
    // The inputs are held exactly as their controls show them.
    return {design.inputs[Quantity::F1], design.inputs[Quantity::F2], shown(Quantity::F0),
            shown(Quantity::L),         design.inputs[Quantity::Capacitor], design.inputs[Quantity::Q]};
}

} // namespace kelvane::buildsheet
