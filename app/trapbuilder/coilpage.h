#pragma once

#include "calc/aircoil.h"
#include "calc/trapdesign.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TDecimalNumberEdit;

namespace kelvane::trapbuilder {

class PresetFields;

// The air-wound coil: its settings, and the coil worked out from them.
class CoilPage : public QWidget {
    Q_OBJECT

public:
    explicit CoilPage(QWidget* parent = nullptr);

    kelvane::calc::CoilSettings settings() const;
    void setSettings(const kelvane::calc::CoilSettings& settings);
    void showResult(const kelvane::calc::CoilResult& result, const kelvane::calc::TrapDesign& design);

signals:
    void settingsChanged();
    // The coil's Q at f0 as the Q field would show it.
    void useInDesign(double q);

private:
    void windingChosen();
    void edited();
    void showNotes(const kelvane::calc::CoilResult& result);

    PresetFields* m_wire = nullptr;
    TDecimalNumberEdit* m_formDiameter = nullptr;
    QCheckBox* m_closeWound = nullptr;
    TDecimalNumberEdit* m_pitch = nullptr;
    QComboBox* m_formMaterial = nullptr;
    QComboBox* m_conductor = nullptr;
    TDecimalNumberEdit* m_leadLength = nullptr;

    QLabel* m_turns = nullptr;
    QLabel* m_windingLength = nullptr;
    QLabel* m_wireLength = nullptr;
    QLabel* m_inductance = nullptr;
    QLabel* m_windowInductance = nullptr;
    QLabel* m_selfCapacitance = nullptr;
    QLabel* m_selfResonance = nullptr;
    QLabel* m_resonance = nullptr;
    QLabel* m_builtResonance = nullptr;
    QLabel* m_q = nullptr;
    QLabel* m_lossResistance = nullptr;
    QLabel* m_qBound = nullptr;
    QLabel* m_notes = nullptr;
    QLabel* m_useNote = nullptr;
    QPushButton* m_use = nullptr;

    double m_qForDesign = 0;
    bool m_loading = false;
};

} // namespace kelvane::trapbuilder
