#include "app/trapbuilder/builderfields.h"

#include "app/trapbuilder/translation.h"
#include "app/windowfit/accessiblenames.h"
#include "app/windowfit/valuelabel.h"
#include "controls/numberformatting.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
    auto* caption = new QLabel(kelvane::trapsettings::captionOf(setting) + QLatin1Char(':'));
    form.addRow(caption, field);
    kelvane::windowfit::bindCaption(*caption, *field);
    return field;
}

QLabel* addResultRow(QFormLayout& form, const QString& caption, const char* objectName)
{
    auto* value = new kelvane::windowfit::ValueLabel(kelvane::windowfit::captionName(caption));
    value->setText(noResult());
    value->setObjectName(QLatin1String(objectName));
    auto* label = new QLabel(caption);
    label->setBuddy(value);
    form.addRow(label, value);
    return value;
}

PageFooter layOutPage(QWidget& page, QWidget* settingsBox, QWidget* resultsBox, const char* notesName,
                      const char* useName, const char* useNoteName)
{
    PageFooter footer;
    footer.notes = new kelvane::windowfit::ValueLabel(tr("Notes"));
    footer.notes->setObjectName(QString::fromLatin1(notesName));
    footer.notes->setWordWrap(true);
    footer.use = new QPushButton(tr("Use in design"));
    footer.use->setObjectName(QString::fromLatin1(useName));
    footer.useNote = new kelvane::windowfit::ValueLabel;
    footer.useNote->setObjectName(QString::fromLatin1(useNoteName));
    footer.useNote->setWordWrap(true);

    auto* columns = new QHBoxLayout;
    columns->addWidget(settingsBox, 0, Qt::AlignTop);
    columns->addWidget(resultsBox, 1);
    auto* useRow = new QHBoxLayout;
    useRow->addWidget(footer.useNote, 1);
    useRow->addWidget(footer.use);
    footer.useRow = useRow;
    auto* layout = new QVBoxLayout(&page);
    layout->addLayout(columns);
    layout->addWidget(footer.notes);
    layout->addStretch();
    layout->addLayout(useRow);
    return footer;
}

} // namespace kelvane::trapbuilder
