#include "app/design/trapdesignof.h"

#include "controls/decimalseparator.h"
#include "controls/numberreading.h"

namespace kelvane::design {

calc::TrapDesign trapDesignOf(const DesignValue& design)
{
    const auto shown = [](const QString& text) { return readNumber(text, decimalSeparator()).value_or(0.0); };
    return {.f1Mhz = shown(design.inputText(Quantity::F1)),
            .f2Mhz = shown(design.inputText(Quantity::F2)),
            .f0Mhz = shown(design.result(Quantity::F0).text),
            .inductanceUh = shown(design.result(Quantity::L).text),
            .capacitancePf = design.inputs[Quantity::Capacitor],
            .q = shown(design.inputText(Quantity::Q))};
}

} // namespace kelvane::design
