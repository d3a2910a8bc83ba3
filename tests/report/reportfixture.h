#pragma once

#include "app/report/fontparams.h"
#include "app/report/reportlines.h"
#include "app/report/richmemo.h"

#include <QStringList>

// The field texts the window shows right after start-up.
inline kelvane::ReportFields startupFields()
{
    kelvane::ReportFields f;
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

inline TFontParams titleFont()
{
    TFontParams font;
    font.size = 20;
    font.style |= TFontParams::fsBold;
    font.style |= TFontParams::fsUnderline;
    return font;
}

// Fills the memo the way the report is built: the title, its attributes given
// to the title and the line break after it, then the other lines.
inline void fillLikeReport(TRichMemo& memo, const QStringList& lines)
{
    memo.Clear();
    memo.AppendLine(lines.first());
    memo.SetTextAttributes(0, int(memo.Text().size()), titleFont());
    for (qsizetype i = 1; i < lines.size(); ++i)
        memo.AppendLine(lines[i]);
}
