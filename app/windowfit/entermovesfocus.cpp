#include "app/windowfit/entermovesfocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>

namespace kelvane::windowfit {

void EnterMovesFocus::install(QAbstractSpinBox& spin)
{
    spin.installEventFilter(new EnterMovesFocus(&spin));
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || held != Qt::NoModifier)
        return false;
    // A Tab sent to the spin box leaves it the way the user's Tab does: the
    // text is taken (or put back) and the next control in tab order gets the focus.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(watched, &tab);
    return true;
}

} // namespace kelvane::windowfit
