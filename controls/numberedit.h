#pragma once

#include "controls/entryfield.h"

// A single-line field whose text holds the ten ASCII digits only, or nothing.
// It keeps no number: its content is its text. A refused key or change is
// undone (with the warning beep when WarningTone is on); leading zeros, length
// and size are nobody's business here.
class TNumberEdit : public TEntryField {
    Q_OBJECT

public:
    explicit TNumberEdit(QWidget* parent = nullptr);

signals:
    // Raised each time the field accepts its text: digits only, or empty.
    void changed();

protected:
    void keyStep(char& K) override;
    void changeStep() override;
};
