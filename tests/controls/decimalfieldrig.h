#pragma once

// What the decimal field tests share: a field in a shown, active window.

#include "fieldtesting.h"

#include "controls/decimalnumberedit.h"

#include <QSignalSpy>

#include <limits>
#include <memory>

namespace fieldtesting {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A shown, active window whose field has the focus, with its pattern set, a
// beep counter and a spy on changed(), both started after the set-up.
struct DecimalFieldRig {
    explicit DecimalFieldRig(QChar separator)
        : separatorScope(separator)
    {
    }

    bool open(const QString& matrix, const QString& text = QString())
    {
        if (!form.showAndFocus())
            return false;
        field()->setMatrix(matrix);
        field()->setText(text);
        if (field()->text() != text)
            return false;
        spy = std::make_unique<QSignalSpy>(field(), &TDecimalNumberEdit::changed);
        beeps.reset();
        return true;
    }

    TDecimalNumberEdit* field() { return form.field; }
    int changes() const { return static_cast<int>(spy->count()); }
    void restart()
    {
        spy->clear();
        beeps.reset();
    }

    SeparatorScope separatorScope;
    BeepCounter beeps;
    FieldWindow<TDecimalNumberEdit> form;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace fieldtesting
