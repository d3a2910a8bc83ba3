#include "app/trapbuilder/builderfields.h"

#include "controls/numberformatting.h"

#include <QFormLayout>
#include <QLabel>

namespace kelvane::trapbuilder {

QString noResult()
{
    return QStringLiteral("\u2013");
}

TDecimalNumberEdit* addSettingField(QFormLayout& form, kelvane::trapsettings::Setting setting, const char* objectName)
{
    const QString pattern = kelvane::trapsettings::patternOf(setting);
    auto* field = new TDecimalNumberEdit;
    field->setObjectName(QLatin1String(objectName));
    field->setMatrix(pattern);
    field->setAlignment(Qt::AlignRight);
    // Wide enough for the pattern and a little more, not the whole column.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(pattern + QStringLiteral("000")) + 12);
    form.addRow(kelvane::trapsettings::captionOf(setting) + QLatin1Char(':'), field);
    return field;
}

QLabel* addResultRow(QFormLayout& form, const QString& caption, const char* objectName)
{
    auto* value = new QLabel(noResult());
    value->setObjectName(QLatin1String(objectName));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form.addRow(caption, value);
    return value;
}

} // namespace kelvane::trapbuilder
