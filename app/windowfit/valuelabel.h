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

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QString m_caption;
    // The last height asked for, with the width, wrapping and text it was for.
    mutable int m_wrapWidth = -1;
    mutable int m_wrapHeight = 0;
    mutable bool m_wrapped = false;
    mutable QString m_wrapText;
};

} // namespace kelvane::windowfit
