#include "app/report/reportlines.h"

#include "app/design/designvalue.h"
#include "controls/numberformatting.h"

namespace kelvane {

namespace {

// Spacer lines hold one space, not nothing.
const QString spacer = QStringLiteral(" ");

QString oneDecimal(double value, QChar separator)
{
    return formatFixed(value, 1, separator);
}

} // namespace

ReportFields reportFieldsOf(const design::DesignValue& design)
{
    using calc::Quantity;
    return {.f1 = design.inputText(Quantity::F1),
            .f2 = design.inputText(Quantity::F2),
            .wireDiameter = design.inputText(Quantity::WireDiameter),
            .height = design.inputText(Quantity::Height),
            .inductance = design.result(Quantity::L).text,
            .q = design.inputText(Quantity::Q),
            .s1 = design.result(Quantity::S1).text,
            .s2 = design.result(Quantity::S2).text,
            .s1Reduced = design.result(Quantity::S1Reduced).text,
            .s2Reduced = design.result(Quantity::S2Reduced).text};
}

QString reportTitle()
{
    return QStringLiteral("Out-of-band trap dipole, calculated results:");
}

QStringList reportLines(const ReportFields& fields, double capacitor, QChar separator)
{
    return {
        reportTitle(),
        spacer,
        spacer,
        QStringLiteral("Lowest frequency:") + fields.f1 + QStringLiteral("Mhz and the highest frequency: ")
            + fields.f2 + QStringLiteral("MHz"),
        spacer,
        QStringLiteral("Antenna wire diameter: ") + fields.wireDiameter + QStringLiteral(" mm at the heigth of: ")
            + fields.height + QStringLiteral("m"),
        spacer,
        QStringLiteral("Trap capacitor: ") + oneDecimal(capacitor, separator)
            + QStringLiteral("pF and trap inductor: ") + fields.inductance
            + QStringLiteral("uH with an estimated Q of:") + fields.q,
        spacer,
        QStringLiteral("Distance from feedpoint to the trap: ") + fields.s1
            + QStringLiteral("m and the distance from the trap to the end: ") + fields.s2 + QStringLiteral("m"),
        spacer,
        QStringLiteral("Distances reduced by 3% due to end effect: ") + fields.s1Reduced + QStringLiteral("m and ")
            + fields.s2Reduced + QStringLiteral("m"),
    };
}

} // namespace kelvane
