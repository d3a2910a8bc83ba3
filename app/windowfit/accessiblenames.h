#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace kelvane::windowfit {

// What a screen reader says for a caption: the label's text without its
// mnemonic, markup or closing colon ("&Ground:" says "Ground").
QString captionName(const QString& labelText);

// The one way a caption names its field: the label becomes the field's buddy
// (its mnemonic, and the "labelled by" relation a screen reader follows), and
// the field's accessible name is the caption, or name where the caption alone
// is ambiguous (two columns with the same captions; such a caption stays the
// buddy of the first). The description says
// what the name does not: the unit, and whether it is a result.
void bindCaption(QLabel& caption, QWidget& field, const QString& description = {}, const QString& name = {});

// Names every field below window that a caption label is the buddy of (a form
// layout's rows are) and that has no name of its own yet; labels that show a
// value are left to say it.
void nameFieldsAfterBuddies(QWidget& window);

// A note that comes and goes: while it says something Tab stops on it, its
// text can be selected from the keyboard and a screen reader reads it (its
// tooltip as the description); an empty note is no stop.
void keepNoteReachable(QLabel& note);

// The focus chain in the order given, for the widgets that take the focus;
// the ones left out keep their place after the last.
void chainTabOrder(const QList<QWidget*>& order);

} // namespace kelvane::windowfit
