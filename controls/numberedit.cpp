#include "controls/numberedit.h"

namespace {

struct CharSets {
    QByteArray digits;
    QByteArray controlKeys;
    QByteArray allowedKeys;
};

CharSets& charSets()
{
    static CharSets sets;
    return sets;
}

} // namespace

// The base has already made the field right-justified with EnterKey and
// WarningTone on.
TNumberEdit::TNumberEdit(QWidget* parent)
    : TEntryField(parent)
{
    CharSets& sets = charSets();
    sets.digits = QByteArrayLiteral("0123456789");
    const char controlKeys[] = {CtrlC, Backspace, Enter, CtrlV, CtrlX};
    sets.controlKeys = QByteArray(controlKeys, sizeof controlKeys);
    sets.allowedKeys = sets.controlKeys + sets.digits;
}

QByteArray TNumberEdit::DigitChars()
{
    return charSets().digits;
}

QByteArray TNumberEdit::ControlKeyChars()
{
    return charSets().controlKeys;
}

QByteArray TNumberEdit::AllowedKeyChars()
{
    return charSets().allowedKeys;
}

void TNumberEdit::keyStep(char& K)
{
    if (!charSets().allowedKeys.contains(K)) {
        K = 0;
        warn();
    }
    enterMovesFocus(K);
}

// Judged on the UTF-8 bytes: every byte of a character outside ASCII is 128 or
// above, so full-width digits and the digits of other scripts are refused too.
void TNumberEdit::changeStep()
{
    const QByteArray bytes = text().toUtf8();
    const QByteArray& digits = charSets().digits;
    bool good = true;
    for (char c : bytes) {
        if (!digits.contains(c))
            good = false;
    }

    if (!good) {
        restoreLastGoodText();
        return;
    }
    FLastGoodText = text();
    emit changed();
}
