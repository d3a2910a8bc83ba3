#include "app/window/formscaling.h"

#include "controls/decimalnumberedit.h"

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kelvane::window {

namespace {

constexpr int captionGap = 4;      // design pixels between a caption and what stands right of it
constexpr int fieldPadding = 10;   // frame and inner margins of an entry field
constexpr int labelHeight = 20;    // design height of every label

// The room a label has: up to the nearest sibling to its right on the same row,
// or to the end of its parent.
int designRoom(const QLabel& label)
{
    const QRect own = label.geometry();
    int right = label.parentWidget()->width();
    for (const QObject* object : label.parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &label)
            continue;
        const QRect other = sibling->geometry();
        const bool sameRow = other.top() < own.top() + labelHeight && other.bottom() > own.top();
        if (sameRow && other.left() > own.left())
            right = std::min(right, other.left());
    }
    return right - own.left() - captionGap;
}

// The widest text a field can show: its pattern with every digit and a sign.
QString widestText(const TDecimalNumberEdit& field)
{
    QString text = field.Matrix();
    if (!text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char('-'));
    return text;
}

QPoint clientOrigin(const QWidget& parent)
{
    if (qobject_cast<const QGroupBox*>(&parent))
        return parent.contentsRect().topLeft();
    return {};
}

int scaled(int value, double factor)
{
    return int(std::lround(value * factor));
}

} // namespace

double formScaleFactor(const QWidget& form, double designPixelsPerInch)
{
    double factor = form.logicalDpiX() / designPixelsPerInch;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label->wordWrap())
            continue;
        const int room = designRoom(*label);
        if (room > 0)
            // The label keeps its size hint, so sizing it to its caption later
            // does not lay the text out again.
            factor = std::max(factor, double(label->sizeHint().width()) / room);
    }
    for (const TDecimalNumberEdit* field : form.findChildren<TDecimalNumberEdit*>()) {
        const int needed = field->fontMetrics().horizontalAdvance(widestText(*field)) + fieldPadding;
        factor = std::max(factor, double(needed) / field->width());
    }
    return factor;
}

void scaleForm(QWidget& form, double factor)
{
    // Parents before children, so a group box has its final size and title
    // margin before its children are placed inside it.
    const QList<QWidget*> children = form.findChildren<QWidget*>();
    for (QWidget* child : children) {
        // Only what the description placed: the form's own children and those of
        // its group boxes, not the inner parts of spin edits and memos.
        QWidget* parent = child->parentWidget();
        if (child->isWindow() || (parent != &form && !qobject_cast<QGroupBox*>(parent)))
            continue;
        const QRect design = child->geometry();
        const QPoint origin = clientOrigin(*parent);
        child->setGeometry(origin.x() + scaled(design.x(), factor), origin.y() + scaled(design.y(), factor),
                           scaled(design.width(), factor), scaled(design.height(), factor));
        // A caption sizes itself to its text; a wrapping note keeps its area.
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap()) {
            label->adjustSize();
            label->resize(label->width(), std::max(label->height(), scaled(labelHeight, factor)));
        }
    }
    form.setFixedSize(scaled(form.width(), factor), scaled(form.height(), factor));
}

} // namespace kelvane::window
