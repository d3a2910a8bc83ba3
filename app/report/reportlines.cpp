#include "app/report/reportlines.h"

#include "app/design/designvalue.h"
#include "controls/numberformatting.h"

#include <QCoreApplication>

namespace kelvane::report {

namespace {

// Spacer lines hold one space, not nothing.
const QString spacer = QStringLiteral(" ");

// The report's words, ready for translation; as they stand they are the
// report's own, spelling included.
class Report {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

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
    return Report::tr("Out-of-band trap dipole, calculated results:");
}

QStringList reportLines(const ReportFields& fields, double capacitor, QChar separator)
{
    return {
        reportTitle(),
        spacer,
        spacer,
        Report::tr("Lowest frequency:") + fields.f1 + Report::tr("Mhz and the highest frequency: ")
            + fields.f2 + Report::tr("MHz"),
        spacer,
        Report::tr("Antenna wire diameter: ") + fields.wireDiameter + Report::tr(" mm at the heigth of: ")
            + fields.height + Report::tr("m"),
        spacer,
        Report::tr("Trap capacitor: ") + oneDecimal(capacitor, separator)
            + Report::tr("pF and trap inductor: ") + fields.inductance
            + Report::tr("uH with an estimated Q of:") + fields.q,
        spacer,
        Report::tr("Distance from feedpoint to the trap: ") + fields.s1
            + Report::tr("m and the distance from the trap to the end: ") + fields.s2 + Report::tr("m"),
        spacer,
        Report::tr("Distances reduced by 3% due to end effect: ") + fields.s1Reduced + Report::tr("m and ")
            + fields.s2Reduced + Report::tr("m"),
    };
}

} // namespace kelvane::report
