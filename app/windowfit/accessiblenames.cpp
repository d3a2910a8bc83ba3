#include "app/windowfit/accessiblenames.h"

#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

namespace kelvane::windowfit {

QString captionName(const QString& labelText)
{
    QString text = Qt::mightBeRichText(labelText) ? QTextDocumentFragment::fromHtml(labelText).toPlainText() : labelText;
    // "&&" is a literal ampersand; a single one marks the mnemonic.
    text.replace(QLatin1String("&&"), QString(QChar::ReplacementCharacter));
    text.remove(QLatin1Char('&'));
    text.replace(QChar::ReplacementCharacter, QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

void bindCaption(QLabel& caption, QWidget& field, const QString& description, const QString& name)
{
    // A caption two columns share stays the buddy of the first.
    if (!caption.buddy())
        caption.setBuddy(&field);
    field.setAccessibleName(name.isEmpty() ? captionName(caption.text()) : name);
    if (!description.isEmpty())
        field.setAccessibleDescription(description);
}

void nameFieldsAfterBuddies(QWidget& window)
{
    for (QLabel* caption : window.findChildren<QLabel*>()) {
        QWidget* field = caption->buddy();
        // A label that shows a value says it itself.
        if (qobject_cast<QLabel*>(field))
            continue;
        if (field && field->accessibleName().isEmpty() && !caption->text().isEmpty())
            field->setAccessibleName(captionName(caption->text()));
    }
}

void keepNoteReachable(QLabel& note)
{
    // Called on every keystroke for the window's notes: only a change is passed
    // on, since each setter tells the accessibility layer and restyles the label.
    const Qt::TextInteractionFlags flags = note.textInteractionFlags() | Qt::TextSelectableByKeyboard;
    if (note.textInteractionFlags() != flags)
        note.setTextInteractionFlags(flags);
    const Qt::FocusPolicy policy = note.text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus;
    if (note.focusPolicy() != policy)
        note.setFocusPolicy(policy);
}

void chainTabOrder(const QList<QWidget*>& order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace kelvane::windowfit
