#pragma once

#include "app/windowfit/accessiblenames.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>

// What a screen reader is told of a window's controls, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them.
namespace accessibility {

// The control a focused widget belongs to: a spin box or combo box hands the
// focus to its line edit, and a view to its viewport.
inline QWidget* controlOf(QWidget* widget)
{
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
        return parent;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent); area && area->viewport() == widget)
        return area;
    return widget;
}

inline QString text(QWidget* widget, QAccessible::Text which)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(which) : QStringLiteral("<no interface>");
}

inline QAccessible::Role role(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->role() : QAccessible::NoRole;
}

// What a screen reader says a control is: its name; for a combo box, whose
// name on Linux is its current item, the caption it is labelled by.
inline QString spokenName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return QStringLiteral("<no interface>");
    if (iface->role() != QAccessible::ComboBox)
        return iface->text(QAccessible::Name);
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        if (qobject_cast<QLabel*>(label->object()))
            return kelvane::windowfit::captionName(label->text(QAccessible::Name));
    }
    return QString();
}

// Every control of the window the keyboard can reach that a screen reader
// would announce without a name, as "class objectName".
inline QStringList unnamedControls(const QWidget& window)
{
    QStringList unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A widget with a focus proxy hands the focus on: the proxy is the control.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(&window) || controlOf(widget) != widget
            || widget->focusProxy())
            continue;
        if (spokenName(widget).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
    }
    return unnamed;
}

// Tab pressed steps times from first: the object name of each control the
// focus lands on, first included.
inline QStringList tabWalk(QWidget* first, int steps)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int step = 0; step < steps; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            break;
        visited << controlOf(focused)->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return visited;
}

// The focus chain from first, as Tab would follow it were every control
// enabled: the object name of each visible control that takes the focus from
// the keyboard, count of them.
inline QStringList focusChain(QWidget* first, int count)
{
    QStringList chain;
    QWidget* window = first->window();
    QWidget* widget = first;
    do {
        QWidget* control = controlOf(widget);
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) && !widget->focusProxy()
            && (chain.isEmpty() || chain.last() != control->objectName()))
            chain << control->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first && chain.size() < count);
    // Round to the start again.
    if (widget == first && chain.size() < count)
        chain << controlOf(first)->objectName();
    return chain;
}

} // namespace accessibility
