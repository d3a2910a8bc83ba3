#include "app/trapbuilder/presetfields.h"

#include "app/trapbuilder/builderfields.h"
#include "controls/decimalnumberedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QScopedValueRollback>

namespace kelvane::trapbuilder {

namespace {

constexpr int ownFigures = -1;

} // namespace

PresetFields::PresetFields(QFormLayout& form, const QString& caption, const char* listName,
                           const QList<Preset>& presets, const QString& ownCaption, Field first, Field second,
                           QObject* parent)
    : QObject(parent), m_presets(presets)
{
    m_list = new QComboBox;
    m_list->setObjectName(QString::fromLatin1(listName));
    for (qsizetype i = 0; i < m_presets.size(); ++i)
        m_list->addItem(m_presets[i].caption, int(i));
    m_list->addItem(ownCaption, ownFigures);
    form.addRow(caption, m_list);
    m_first = addSettingField(form, first.setting, first.objectName);
    m_second = addSettingField(form, second.setting, second.objectName);

    connect(m_list, &QComboBox::currentIndexChanged, this, &PresetFields::presetChosen);
    whenEdited(m_first, this, &PresetFields::figureEdited);
    whenEdited(m_second, this, &PresetFields::figureEdited);
}

int PresetFields::presetIndex() const
{
    return m_list->currentData().toInt();
}

std::string PresetFields::presetName() const
{
    const int preset = presetIndex();
    return preset == ownFigures ? std::string() : m_presets[preset].name;
}

double PresetFields::first() const
{
    return m_first->Value();
}

double PresetFields::second() const
{
    return m_second->Value();
}

void PresetFields::show(const std::string& presetName, double first, double second)
{
    const QScopedValueRollback<bool> setting(m_setting, true);
    int index = m_list->findData(ownFigures);
    for (qsizetype i = 0; i < m_presets.size(); ++i)
        if (m_presets[i].name == presetName)
            index = int(i);
    m_list->setCurrentIndex(index);
    m_first->setValue(first);
    m_second->setValue(second);
}

void PresetFields::presetChosen()
{
    if (m_setting)
        return;
    const int preset = presetIndex();
    if (preset != ownFigures) {
        const QScopedValueRollback<bool> setting(m_setting, true);
        m_first->setValue(m_presets[preset].first);
        m_second->setValue(m_presets[preset].second);
    }
    emit edited();
}

// Figures typed over a preset's are the user's own.
void PresetFields::figureEdited()
{
    if (m_setting)
        return;
    const int preset = presetIndex();
    if (preset != ownFigures && (m_first->Value() != m_presets[preset].first
                                 || m_second->Value() != m_presets[preset].second)) {
        const QScopedValueRollback<bool> setting(m_setting, true);
        m_list->setCurrentIndex(m_list->findData(ownFigures));
    }
    emit edited();
}

} // namespace kelvane::trapbuilder
