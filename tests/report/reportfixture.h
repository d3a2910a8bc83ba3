#pragma once

#include "app/report/fontparams.h"
#include "app/report/reportlines.h"
#include "app/report/richmemo.h"

#include <QStringList>

// The field texts the window shows right after start-up.
inline kelvane::report::ReportFields startupFields()
{
    kelvane::report::ReportFields f;
    f.f1 = QStringLiteral("14.150");
    f.f2 = QStringLiteral("21.20");
    f.wireDiameter = QStringLiteral("2.00");
    f.height = QStringLiteral("6.00");
    f.inductance = QStringLiteral("1.69");
    f.q = QStringLiteral("200.00");
    f.s1 = QStringLiteral("2.55");
    f.s2 = QStringLiteral("1.37");
    f.s1Reduced = QStringLiteral("2.47");
    f.s2Reduced = QStringLiteral("1.33");
    return f;
}

// The report the window copies right after start-up, line by line.
inline QStringList startupReport()
{
    return {
        "Out-of-band trap dipole, calculated results:",
        " ",
        " ",
        "Lowest frequency:14.150Mhz and the highest frequency: 21.20MHz",
        " ",
        "Antenna wire diameter: 2.00 mm at the heigth of: 6.00m",
        " ",
        "Trap capacitor: 50.0pF and trap inductor: 1.69uH with an estimated Q of:200.00",
        " ",
        "Distance from feedpoint to the trap: 2.55m and the distance from the trap to the end: 1.37m",
        " ",
        "Distances reduced by 3% due to end effect: 2.47m and 1.33m",
    };
}

inline kelvane::report::TFontParams titleFont()
{
    kelvane::report::TFontParams font;
    font.size = 20;
    font.style |= kelvane::report::TFontParams::fsBold;
    font.style |= kelvane::report::TFontParams::fsUnderline;
    return font;
}

// Fills the memo the way the report is built: the title, its attributes given
// to the title and the line break after it, then the other lines.
inline void fillLikeReport(kelvane::report::TRichMemo& memo, const QStringList& lines)
{
    memo.Clear();
    memo.AppendLine(lines.first());
    memo.SetTextAttributes(0, int(memo.Text().size()), titleFont());
    for (qsizetype i = 1; i < lines.size(); ++i)
        memo.AppendLine(lines[i]);
}
