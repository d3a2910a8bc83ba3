#pragma once

// Small helpers shared by the entry field tests: a beep counter, a scoped
// decimal separator, and a shown, active window holding a field and the
// controls around it.

#include "controls/beep.h"
#include "controls/decimalseparator.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace fieldtesting {

// Counts the beeps that would have sounded while it lives.
class BeepCounter {
public:
    BeepCounter()
        : m_previous(kelvane::setBeepHook([this] { ++m_count; }))
    {
    }
    ~BeepCounter() { kelvane::setBeepHook(m_previous); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int count() const { return m_count; }
    void reset() { m_count = 0; }

private:
    kelvane::BeepHook m_previous;
    int m_count = 0;
};

// Sets the process-wide decimal separator and puts the previous one back.
class SeparatorScope {
public:
    explicit SeparatorScope(QChar separator)
        : m_previous(kelvane::decimalSeparator())
    {
        kelvane::setDecimalSeparator(separator);
    }
    ~SeparatorScope() { kelvane::setDecimalSeparator(m_previous); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    QChar m_previous;
};

// A window with `before`, the field under test and `after`, in that tab order.
template <typename Field>
class FieldWindow {
public:
    FieldWindow()
        : window(std::make_unique<QWidget>())
    {
        auto* layout = new QVBoxLayout(window.get());
        before = new QLineEdit(window.get());
        field = new Field(window.get());
        after = new QLineEdit(window.get());
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
    }

    // Shows the window, makes it the active one and gives the field the focus.
    bool showAndFocus()
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        QApplication::setActiveWindow(window.get());
        field->setFocus(Qt::OtherFocusReason);
        return QApplication::activeWindow() == window.get() && field->hasFocus();
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    Field* field = nullptr;
    QLineEdit* after = nullptr;
};

inline void pasteWithKeys(QWidget* target, const QString& clip)
{
    QGuiApplication::clipboard()->setText(clip);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// Puts the caret at `caret`; -1 selects the whole text.
inline void placeCaret(QLineEdit* edit, int caret)
{
    if (caret < 0)
        edit->selectAll();
    else
        edit->setCursorPosition(caret);
}

inline bool digitsOnly(const QString& text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace fieldtesting
