#include "app/window/fieldbinding.h"

#include "app/window/fieldroles.h"
#include "app/design/windowfields.h"
#include "app/windowfit/accessiblenames.h"
#include "controls/beep.h"
#include "controls/decimalnumberedit.h"
#include "controls/decimalseparator.h"
#include "controls/numberformatting.h"
#include "controls/unittext.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kelvane::window {

using kelvane::design::ControlKind;
using kelvane::design::windowFields;

FieldBinding::FieldBinding(QWidget& window)
{
    for (const auto& quantity : windowFields()) {
        const QString name = QString::fromUtf8(quantity.control.data(), qsizetype(quantity.control.size()));
        QWidget* control = quantity.kind == ControlKind::SpinEdit
            ? static_cast<QWidget*>(window.findChild<QDoubleSpinBox*>(name))
            : static_cast<QWidget*>(window.findChild<TDecimalNumberEdit*>(name));
        if (!control)
            throw std::logic_error("the window has no control " + name.toStdString());
        m_controls[std::size_t(quantity.quantity)] = control;
        // Inputs and results are told apart by colour on the screen, and by
        // their description for a screen reader.
        kelvane::window::paintForRole(*control, kelvane::calc::isInput(quantity.quantity) ? kelvane::window::FieldRole::Input
                                                                                 : kelvane::window::FieldRole::Result);
        nameAfterCaption(window, quantity, *control);
    }
}

void FieldBinding::nameAfterCaption(QWidget& window, const kelvane::design::WindowField& quantity, QWidget& control)
{
    const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); };
    auto* caption = window.findChild<QLabel*>(text(quantity.captionLabel));
    if (!caption)
        throw std::logic_error("the window has no caption " + std::string(quantity.captionLabel));
    // A caption two columns share names neither field alone.
    const QString name = quantity.column.empty()
        ? QString()
        : tr("%1 at %2").arg(kelvane::windowfit::captionName(caption->text()), text(quantity.column));
    const QString unit = kelvane::format::unit(kelvane::calc::info(quantity.quantity).unit);
    QString description;
    if (kelvane::calc::isInput(quantity.quantity))
        description = unit.isEmpty() ? QString() : tr("in %1").arg(unit);
    else
        description = unit.isEmpty() ? tr("result") : tr("result, in %1").arg(unit);
    kelvane::windowfit::bindCaption(*caption, control, description, name);
}

TDecimalNumberEdit* FieldBinding::field(Quantity q) const
{
    return qobject_cast<TDecimalNumberEdit*>(m_controls[std::size_t(q)]);
}

QDoubleSpinBox* FieldBinding::spinEdit(Quantity q) const
{
    return qobject_cast<QDoubleSpinBox*>(m_controls[std::size_t(q)]);
}

double FieldBinding::read(Quantity q)
{
    if (auto* spin = spinEdit(q)) {
        // A step of the arrows adds the increment without rounding the sum
        // (3.01 + 0.01 is 3.0199999999999996): the box holds the number it shows.
        const double scale = std::pow(10.0, spin->decimals());
        return std::round(spin->value() * scale) / scale;
    }
    return field(q)->Value();
}

void FieldBinding::write(Quantity q, double value)
{
    for (auto& written : m_tracking)
        written.set(std::size_t(q));

    TDecimalNumberEdit& target = *field(q);
    if (std::isnan(value)) {
        clear(q);
        return;
    }
    if (!target.admits(value)) {
        showOutOfRange(target, value);
        m_outOfRange.set(std::size_t(q));
        m_tooLarge[std::size_t(q)] = value;
        return;
    }
    m_outOfRange.reset(std::size_t(q));
    dropOutOfRangeMark(target);
    // Assigning the value sets the field's text, and its change step runs at
    // once: a field whose changed() is bound to a handler (Z0's, to
    // dneQChange) calls that handler from inside this write.
    // An emptied field holds 0, and assigning the number a field already holds
    // changes nothing: a result of exactly 0 must still be shown.
    if (target.text().isEmpty() && value == target.Value())
        target.setText(target.displayTextOf(value));
    else
        target.setValue(value);
}

void FieldBinding::clear(Quantity q)
{
    TDecimalNumberEdit& target = *field(q);
    m_outOfRange.reset(std::size_t(q));
    dropOutOfRangeMark(target);
    target.setText(QString());
}

double FieldBinding::shownValue(Quantity q) const
{
    if (showsOutOfRange(q))
        return m_tooLarge[std::size_t(q)];
    const TDecimalNumberEdit& target = *field(q);
    if (target.text().isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    // The field keeps the number assigned to it, not only the digits it shows.
    return target.Value();
}

void FieldBinding::beginTracking()
{
    m_tracking.emplace_back();
}

FieldBinding::Written FieldBinding::endTracking()
{
    const Written written = m_tracking.back();
    m_tracking.pop_back();
    return written;
}

const char* FieldBinding::outOfRangeText()
{
    return QT_TR_NOOP("out of range");
}

QString FieldBinding::outOfRangePlaceholder(const TDecimalNumberEdit& target)
{
    // The room the line edit leaves for text: inside its frame, less its
    // own margin of two pixels on each side.
    QStyleOptionFrame option;
    option.initFrom(&target);
    option.rect = target.rect();
    option.lineWidth = target.hasFrame() ? target.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &target) : 0;
    const QMargins margins = target.textMargins();
    const int room = target.style()->subElementRect(QStyle::SE_LineEditContents, &option, &target).width()
                     - margins.left() - margins.right() - 4;
    const QString full = tr(outOfRangeText());
    if (target.fontMetrics().horizontalAdvance(full) <= room)
        return full;
    return tr("range"); // the tooltip gives the whole story
}

void FieldBinding::showOutOfRange(TDecimalNumberEdit& target, double value)
{
    target.setText(QString());
    target.setPlaceholderText(outOfRangePlaceholder(target));
    // Any size of number lands here, so significant digits rather than the field's decimals.
    const QString number = kelvane::formatSignificant(value, 12, kelvane::decimalSeparator());
    target.setToolTip(tr("%1 does not fit this field: it shows at most %2")
                          .arg(number, target.Matrix().remove(QLatin1Char('-'))));
    if (target.WarningTone())
        kelvane::beep();
}

void FieldBinding::dropOutOfRangeMark(TDecimalNumberEdit& target)
{
    // Most writes find no mark; a tooltip set even to what it was sends its
    // change through the event system.
    if (!target.placeholderText().isEmpty())
        target.setPlaceholderText(QString());
    if (!target.toolTip().isEmpty())
        target.setToolTip(QString());
}

} // namespace kelvane::window
