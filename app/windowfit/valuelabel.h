#pragma once

#include <QLabel>

namespace kelvane::windowfit {

// A number the window shows as text, beside its caption: it takes the focus
// from the keyboard like a field, so that Tab reaches it, its text can be
// selected and copied with the keys, and a screen reader says it with what it
// is ("Resonance, near f1: 14.112 MHz"), however often the text changes.
class ValueLabel : public QLabel {
    Q_OBJECT

public:
    // Shows no text until setText().
    explicit ValueLabel(const QString& caption = {}, QWidget* parent = nullptr);

    // What the number is; the screen reader's name is this and the text.
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    // The name a screen reader says.
    QString spokenName() const;

private:
    QString m_caption;
};

} // namespace kelvane::windowfit
