#pragma once

#include "controls/decimalnumberedit.h"

#include <QObject>
#include <QString>

class QFormLayout;
class QLabel;

namespace kelvane::trapbuilder {

// A number as the builder shows it: fixed decimals, the user's separator.
QString number(double x, int decimals);

// What a result shows when there is none.
QString noResult();

// An entry field for a setting, checked against its digit pattern.
TDecimalNumberEdit* addSettingField(QFormLayout& form, const QString& caption, const QString& pattern,
                                    const char* objectName);

// Runs `edited` whenever the number the field holds may have changed: on an
// accepted text, and also when it is emptied (which raises no change).
template <class Page>
void whenEdited(TDecimalNumberEdit* field, Page* page, void (Page::*edited)())
{
    QObject::connect(field, &TDecimalNumberEdit::changed, page, edited);
    QObject::connect(field, &QLineEdit::textChanged, page, edited);
}

// A row of the results: a caption and a selectable value, found by its name.
QLabel* addResultRow(QFormLayout& form, const QString& caption, const char* objectName);

} // namespace kelvane::trapbuilder
