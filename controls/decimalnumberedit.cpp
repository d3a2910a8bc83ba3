#include "controls/decimalnumberedit.h"

#include "controls/decimalacceptance.h"
#include "controls/decimalseparator.h"
#include "controls/formloading.h"
#include "controls/numberformatting.h"
#include "controls/numberreading.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace {

// Shared by every field; each construction takes it again from the separator
// in force, so a field built after the separator changed updates all fields.
QString& decimalKeyChars()
{
    static QString chars;
    return chars;
}

QString minusAndSeparator(QChar separator)
{
    return QStringLiteral("-") + separator;
}

} // namespace

TDecimalNumberEdit::TDecimalNumberEdit(QWidget* parent)
    : TEntryField(parent)
{
    const QChar separator = kelvane::decimalSeparator();
    FMatrix = QStringLiteral("999999") + separator + QStringLiteral("99");
    setMaxLength(defaultMaxLength);
    decimalKeyChars() = QString::fromLatin1("\x03\x08\x0d\x16\x18") + separator
                        + QStringLiteral("-0123456789");
}

QString TDecimalNumberEdit::DecimalKeyChars()
{
    return decimalKeyChars();
}

double TDecimalNumberEdit::Value() const
{
    return FValue;
}

void TDecimalNumberEdit::setValue(double x)
{
    if (x == FValue)
        return;
    FValue = x;
    // Outside loading the text's own validation now runs (if the text
    // differs), and on acceptance replaces x by the number as displayed.
    setText(displayTextOf(x));
}

QString TDecimalNumberEdit::Matrix() const
{
    return FMatrix;
}

void TDecimalNumberEdit::setMatrix(const QString& pattern)
{
    // Window descriptions write patterns with a point; the user may have a comma.
    const QChar separator = kelvane::decimalSeparator();
    QString converted = pattern;
    converted.replace(QLatin1Char('.'), separator);
    converted.replace(QLatin1Char(','), separator);
    FMatrix = converted;
}

int TDecimalNumberEdit::DecimalCount() const
{
    return pattern().decimals;
}

QString TDecimalNumberEdit::ValueFormat() const
{
    return QStringLiteral("0.") + QString(DecimalCount(), QLatin1Char('0'));
}

bool TDecimalNumberEdit::permitsSign() const
{
    return pattern().signPermitted;
}

double TDecimalNumberEdit::magnitudeLimit() const
{
    return pattern().magnitudeLimit;
}

kelvane::DecimalPattern TDecimalNumberEdit::pattern() const
{
    return kelvane::readDecimalPattern(FMatrix, kelvane::decimalSeparator());
}

QString TDecimalNumberEdit::displayTextOf(double x) const
{
    return kelvane::formatFixed(x, DecimalCount(), kelvane::decimalSeparator());
}

bool TDecimalNumberEdit::admits(double x) const
{
    return rulesAccept(displayTextOf(x));
}

bool TDecimalNumberEdit::rulesAccept(const QString& T) const
{
    // Every rule is judged on every text, as the pattern may change between
    // two validations.
    return kelvane::acceptedDecimal(T, pattern(), kelvane::decimalSeparator()).has_value();
}

void TDecimalNumberEdit::changeStep()
{
    const QString T = text();
    const QChar S = kelvane::decimalSeparator();
    const kelvane::DecimalVerdict verdict = kelvane::judgeDecimalText(T, pattern(), S);

    switch (verdict.kind) {
    case kelvane::DecimalVerdict::Empty:
        FValue = 0;
        FLastGoodText.clear();
        return;
    case kelvane::DecimalVerdict::Partial:
        FValue = 0;
        FLastGoodText = T;
        FSavedCaret = static_cast<int>(T.size());
        return;
    case kelvane::DecimalVerdict::Number:
        FValue = verdict.value;
        FLastGoodText = T;
        // Where the keystroke leaves the field: the window's form connects
        // changed() to the field's handler (TfrmMain::dneF1Change, ...). A
        // result field that a calculation assigns emits it too, from inside
        // that calculation.
        emit changed();
        return;
    case kelvane::DecimalVerdict::Refused:
        break;
    }

    // Putting the last good text back is a setText, so this step runs once
    // more inside itself, on a text that passes.
    // The last good text is refused itself (it was loaded unchecked, or the
    // pattern changed since): putting it back runs no nested pass, so the
    // stored number is made to match the text here, or a number assigned a
    // moment ago would linger behind a text that does not show it.
    if (T == FLastGoodText)
        FValue = kelvane::readNumber(T, S).value_or(0.0);
    restoreLastGoodText();
}

QString TDecimalNumberEdit::separatorHint(QChar separator)
{
    return QCoreApplication::translate("TDecimalNumberEdit", "Use '%1' as the decimal separator").arg(separator);
}

// A keystroke starts here. TEntryField::keyPressEvent filters it (keyStep) and
// lets the line edit type it; the new text comes back through textChanged to
// changeStep(), which judges it and emits changed() for a number.
void TDecimalNumberEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool keypadSeparator = (event->modifiers() & Qt::KeypadModifier)
                                 && (typed == QLatin1String(".") || typed == QLatin1String(","));
    const QString separator(kelvane::decimalSeparator());
    if (!keypadSeparator || typed == separator) {
        TEntryField::keyPressEvent(event);
        return;
    }
    QKeyEvent asSeparator(event->type(), separator == QLatin1String(",") ? Qt::Key_Comma : Qt::Key_Period,
                          event->modifiers(), separator, event->isAutoRepeat(), ushort(event->count()));
    TEntryField::keyPressEvent(&asSeparator);
    event->setAccepted(asSeparator.isAccepted());
}

void TDecimalNumberEdit::keyStep(char& K)
{
    if (!decimalKeyChars().contains(QLatin1Char(K))) {
        // The other separator would silently make 7.1 into 71: say which one counts.
        if ((K == '.' || K == ',') && DecimalCount() > 0)
            QToolTip::showText(mapToGlobal(QPoint(0, height())), separatorHint(kelvane::decimalSeparator()), this);
        K = 0;
        warn();
    }

    if (K == '0' && !hasSelectedText()) {
        const QString T = text();
        const int at = cursorPosition();
        if (T.startsWith(QLatin1String("-0")) && at < 3)
            K = 0;
        if (T.startsWith(QLatin1Char('0')) && at < 2)
            K = 0;
        if (K == 0)
            warn();
    }

    enterMovesFocus(K);
}

void TDecimalNumberEdit::focusOutEvent(QFocusEvent* event)
{
    if (!isLentFocus(event->reason())) {
        const QString T = text();
        const QChar S = kelvane::decimalSeparator();
        const bool emptyOrPartial = T.isEmpty() || T == QLatin1String("-") || T == S
                                    || T == minusAndSeparator(S);
        if (!emptyOrPartial) {
            setText(displayTextOf(FValue));
        } else {
            setText(QString());
            FValue = 0;
        }
    }
    TEntryField::focusOutEvent(event);
}
