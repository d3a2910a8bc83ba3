#include "app/trapsettings/trapdesignof.h"

#include "app/design/fieldtext.h"
#include "controls/decimalseparator.h"
#include "controls/numberreading.h"

namespace kelvane::trapsettings {

namespace {

double shownNumber(const QString& text)
{
    return readNumber(text, decimalSeparator()).value_or(0.0);
}

double shownInput(const design::DesignValue& design, calc::Quantity q)
{
    return shownNumber(design::fieldTextOf(q, design.inputs[q]).value_or(QString()));
}

} // namespace

calc::TrapDesign trapDesignOf(const design::DesignValue& design)
{
    using calc::Quantity;
    return {
        shownInput(design, Quantity::F1),
        shownInput(design, Quantity::F2),
        shownNumber(design.result(Quantity::F0).text),
        shownNumber(design.result(Quantity::L).text),
        design.inputs[Quantity::Capacitor],   // a spin edit: its value as it stands
        shownInput(design, Quantity::Q),
    };
}

} // namespace kelvane::trapsettings
