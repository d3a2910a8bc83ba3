#pragma once

#include "controls/entryfield.h"

#include <QByteArray>

// A single-line field whose text holds the ten ASCII digits only, or nothing.
// It keeps no number: its content is its text. A refused key or change is
// undone (with the warning beep when WarningTone is on); leading zeros, length
// and size are nobody's business here, and leaving the field changes nothing.
class TNumberEdit : public TEntryField {
    Q_OBJECT

public:
    explicit TNumberEdit(QWidget* parent = nullptr);

    // The 8-bit character sets shared by every digits field, set again at each
    // construction: the digits the text may hold, the five editing codes
    // (copy, Backspace, Enter, paste, cut), and the two together, which is what
    // the key filter lets through.
    static QByteArray DigitChars();
    static QByteArray ControlKeyChars();
    static QByteArray AllowedKeyChars();

signals:
    // Raised each time the field accepts its text: digits only, or empty.
    void changed();

protected:
    void keyStep(char& K) override;
    void changeStep() override;
};
