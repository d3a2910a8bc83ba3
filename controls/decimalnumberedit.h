#pragma once

#include "controls/decimalacceptance.h"
#include "controls/entryfield.h"

// A single-line field that holds one decimal number, shown and checked against
// a digit pattern (Matrix) that fixes its decimals, its sign and its largest
// magnitude.
class TDecimalNumberEdit : public TEntryField {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(QString Matrix READ Matrix WRITE setMatrix)

public:
    // No number needs more characters. The limit is what makes a huge paste
    // cheap to refuse: the line edit cuts it before laying it out.
    static constexpr int defaultMaxLength = 256;

    explicit TDecimalNumberEdit(QWidget* parent = nullptr);

    double Value() const;
    void setValue(double x);
    QString Matrix() const;
    void setMatrix(const QString& pattern);

    // Read off the pattern at each use. A pattern that does not read as a
    // number has a magnitude limit of NaN, which no number fits.
    int DecimalCount() const;
    QString ValueFormat() const;
    bool permitsSign() const;
    double magnitudeLimit() const;

    // The text the field shows for x, and whether assigning x to Value would be
    // accepted (its display text fits the pattern).
    QString displayTextOf(double x) const;
    bool admits(double x) const;

    // The characters the key filter lets through, shared by every field and
    // taken again, with the separator then in force, at each construction.
    static QString DecimalKeyChars();

    // What the field tells a user who typed the other decimal separator.
    static QString separatorHint(QChar separator);

signals:
    // Raised only when the field has just accepted a text that holds a number.
    void changed();

protected:
    void keyStep(char& K) override;
    void changeStep() override;
    void focusOutEvent(QFocusEvent* event) override;
    // The separator key of the numeric keypad types the user's separator,
    // whichever character the keyboard layout gives it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The pattern as it reads under the separator now in force.
    kelvane::DecimalPattern pattern() const;
    // The four rules a text that is neither empty nor partial must pass.
    bool rulesAccept(const QString& T) const;

    double FValue = 0;
    QString FMatrix;
};
