#pragma once

#include "app/trapsettings/settingfields.h"

#include <QList>
#include <QObject>
#include <QString>

#include <string>

class QComboBox;
class QFormLayout;
class TDecimalNumberEdit;

namespace kelvane::trapbuilder {

// One entry of a preset list: what the list shows, the name a design file keeps,
// and the two figures it puts into the fields.
struct Preset {
    QString caption;
    std::string name;
    double first = 0;
    double second = 0;
};

// A list of presets above two fields that each preset fills, with a last entry
// for the user's own figures: choosing a preset fills both fields, and typing
// over a preset's figures switches the list to the user's own.
class PresetFields : public QObject {
    Q_OBJECT

public:
    struct Field {
        kelvane::trapsettings::Setting setting;
        const char* objectName;
    };

    // Adds the list and its two fields to `form`, in that order.
    PresetFields(QFormLayout& form, const QString& caption, const char* listName, const QList<Preset>& presets,
                 const QString& ownCaption, Field first, Field second, QObject* parent);

    // The chosen preset's name; empty for the user's own figures.
    std::string presetName() const;
    double first() const;
    double second() const;
    // Shows the preset of that name (the user's own when none has it) and the
    // figures as given, without a signal.
    void show(const std::string& presetName, double first, double second);

signals:
    // A preset was chosen or a figure typed.
    void edited();

private:
    void presetChosen();
    void figureEdited();
    int presetIndex() const;

    QList<Preset> m_presets;
    QComboBox* m_list = nullptr;
    TDecimalNumberEdit* m_first = nullptr;
    TDecimalNumberEdit* m_second = nullptr;
    // While the fields or the list are set from here, their own change signals
    // are not the user's edits.
    bool m_setting = false;
};

} // namespace kelvane::trapbuilder
