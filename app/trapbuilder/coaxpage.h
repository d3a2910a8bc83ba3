#pragma once

#include "calc/coaxtrap.h"
#include "calc/trapdesign.h"

#include <QWidget>

#include <optional>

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

    // After "Use in design": the note beside the button says that S1 and S2
    // are the method's for the capacitor now in the design, and "Refine with
    // NEC-2" offers to refine them. droppedForPf is the capacitor whose refined
    // lengths to build went with the change, if there were any. Editing the
    // trap withdraws the offer, as the note is then about the new trap.
    void offerRefinement(double capacitancePf, std::optional<double> droppedForPf);
    void withdrawRefinement();
    // The capacitor the offer on show speaks of.
    std::optional<double> refinementOfferedFor() const;

signals:
    void settingsChanged();
    // C/4, what the dipole calculation must take for the trap's capacitor.
    void useInDesign(double capacitancePf);
    // "Refine with NEC-2" of the offer.
    void refineRequested();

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
    QPushButton* m_refine = nullptr;

    double m_capacitanceForDesign = 0;
    QString m_useText;  // what Use in design would do
    std::optional<double> m_offeredFor;
    QString m_offer;
    bool m_loading = false;
};

} // namespace kelvane::trapbuilder
