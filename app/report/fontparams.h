#pragma once

#include <QColor>
#include <QFlags>
#include <QString>

namespace kelvane::report {

// The character attributes that TRichMemo::SetTextAttributes gives a range of
// text. A fresh record has every field zero or empty: no face, size 0, black,
// no styles, no background, normal script position.
struct TFontParams {
    enum Style {
        fsBold = 0x1,
        fsItalic = 0x2,
        fsUnderline = 0x4,
        fsStrikeOut = 0x8,
    };
    Q_DECLARE_FLAGS(Styles, Style)

    enum class ScriptPosition { Normal, Superscript, Subscript };

    // An empty name keeps whatever face the text already has.
    QString name;
    // In points; 0 or less keeps the size the text already has.
    double size = 0;
    QColor color = QColor(Qt::black);
    Styles style;
    bool hasBackground = false;
    QColor backgroundColor = QColor(Qt::black);
    ScriptPosition scriptPosition = ScriptPosition::Normal;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TFontParams::Styles)

} // namespace kelvane::report
