#pragma once

#include "calc/coaxtrap.h"
#include "calc/trapdesign.h"

#include <QWidget>

class QLabel;
class QPushButton;
class TDecimalNumberEdit;

namespace kelvane::trapbuilder {

class PresetFields;

// The coax trap: the cable and form, and the trap worked out from them.
class CoaxPage : public QWidget {
    Q_OBJECT

public:
    explicit CoaxPage(QWidget* parent = nullptr);

    kelvane::calc::CoaxSettings settings() const;
    void setSettings(const kelvane::calc::CoaxSettings& settings);
    void showResult(const kelvane::calc::CoaxResult& result, const kelvane::calc::TrapDesign& design);

signals:
    void settingsChanged();
    // C/4, what the dipole calculation must take for the trap's capacitor.
    void useInDesign(double capacitancePf);

private:
    void edited();

    PresetFields* m_cable = nullptr;
    TDecimalNumberEdit* m_formDiameter = nullptr;
    TDecimalNumberEdit* m_tailLength = nullptr;

    QLabel* m_turns = nullptr;
    QLabel* m_windingLength = nullptr;
    QLabel* m_woundCoax = nullptr;
    QLabel* m_coaxToCut = nullptr;
    QLabel* m_inductance = nullptr;
    QLabel* m_capacitance = nullptr;
    QLabel* m_resonance = nullptr;
    QLabel* m_builtResonance = nullptr;
    QLabel* m_forDesign = nullptr;
    QLabel* m_forDesignC = nullptr;
    QLabel* m_notes = nullptr;
    QLabel* m_useNote = nullptr;
    QPushButton* m_use = nullptr;

    double m_capacitanceForDesign = 0;
    bool m_loading = false;
};

} // namespace kelvane::trapbuilder
