#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace kelvane::design {
struct DesignValue;
}

namespace kelvane::report {

// The field texts of the results report, each exactly as its field shows it.
struct ReportFields {
    QString f1;
    QString f2;
    QString wireDiameter;
    QString height;
    QString inductance;
    QString q;
    QString s1;
    QString s2;
    QString s1Reduced;
    QString s2Reduced;
};

// The report's texts of a design as the window shows it.
ReportFields reportFieldsOf(const design::DesignValue& design);

// The title line of the report.
QString reportTitle();

// The twelve lines of the report: the title, then the inputs and results
// separated by lines holding one space. The capacitor is written with one
// decimal and the given separator.
QStringList reportLines(const ReportFields& fields, double capacitor, QChar separator);

} // namespace kelvane::report
