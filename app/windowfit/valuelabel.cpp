#include "app/windowfit/valuelabel.h"

#include "app/windowfit/accessiblenames.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>

namespace kelvane::windowfit {

namespace {

// A label's own interface names it by its text alone and offers no value:
// this one says the caption with it.
class AccessibleValueLabel : public QAccessibleWidget {
public:
    explicit AccessibleValueLabel(ValueLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const ValueLabel*>(object());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->spokenName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* valueLabelInterface(const QString& className, QObject* object)
{
    auto* label = qobject_cast<ValueLabel*>(object);
    if (!label || className != QLatin1String(ValueLabel::staticMetaObject.className()))
        return nullptr;
    return new AccessibleValueLabel(label);
}

} // namespace

ValueLabel::ValueLabel(const QString& caption, QWidget* parent) : QLabel(parent), m_caption(caption)
{
    static const bool installed = [] {
        QAccessible::installFactory(valueLabelInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selectable text alone takes the focus from the mouse only.
    setFocusPolicy(Qt::StrongFocus);
}

void ValueLabel::setCaption(const QString& caption)
{
    m_caption = caption;
}

QString ValueLabel::spokenName() const
{
    const QString shown = captionName(text());
    if (m_caption.isEmpty())
        return shown;
    if (shown.isEmpty())
        return m_caption;
    // The folder's one translation context: the order may differ in another language.
    return QCoreApplication::translate("kelvane::windowfit", "%1: %2").arg(m_caption, shown);
}

// A wrapped label lays its text out afresh each time its height is asked for,
// and a layout pass asks every wrapped label several times: in the check
// window's cards that made showing or hiding one note cost a whole relayout
// of text on every keystroke. The height only changes with the text, the
// width, the font or the margins.
int ValueLabel::heightForWidth(int width) const
{
    if (width != m_wrapWidth || wordWrap() != m_wrapped || text() != m_wrapText) {
        m_wrapHeight = QLabel::heightForWidth(width);
        m_wrapWidth = width;
        m_wrapped = wordWrap();
        m_wrapText = text();
    }
    return m_wrapHeight;
}

void ValueLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        m_wrapWidth = -1;
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

} // namespace kelvane::windowfit
