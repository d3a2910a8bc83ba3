#pragma once

#include "calc/trapbuilder.h"
#include "calc/trapdesign.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTabWidget;

namespace kelvane::trapbuilder {
class CoaxPage;
class CoilPage;
} // namespace kelvane::trapbuilder

namespace kelvane::trapbuilder {

// Works out the trap the design needs, as an air-wound coil or a coax trap.
// A window of its own beside the calculator: it is handed the design after
// every recalculation and never reads the calculator's fields; what it
// offers for the design it hands back through its signals.
class TrapBuilderWindow : public QWidget {
    Q_OBJECT

public:
    explicit TrapBuilderWindow(QWidget* parent = nullptr);
    ~TrapBuilderWindow() override;

    void setDesign(const kelvane::calc::TrapDesign& design);
    const kelvane::calc::TrapDesign& design() const { return m_design; }

    kelvane::calc::TrapBuilderSettings settings() const;
    void setSettings(const kelvane::calc::TrapBuilderSettings& settings);
    const kelvane::calc::TrapBuilderResults& results() const { return m_results; }

    // Once the coax trap's capacitor is in the design: its lengths are the
    // method's, and those to build (refined for droppedForPf, when there were
    // some) are gone. The coax page says so and offers to refine them; the
    // offer lasts while the design keeps that capacitor and the coax trap is
    // not edited. The main window withdraws it once there are lengths to build.
    void offerRefinement(std::optional<double> droppedForPf);
    void withdrawRefinement();
    bool offersRefinement() const;

signals:
    // The user changed a setting or the page shown (not setSettings()).
    void settingsEdited();
    // "Use in design": the coil's Q at f0, rounded as the Q field shows it.
    void qChosen(double q);
    // "Use in design": the coax trap's C/4, to one decimal like the capacitor box.
    void capacitanceChosen(double capacitancePf);
    // "Refine with NEC-2" of the offer.
    void refineRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void recalculate();
    void reportEdit();
    void showDesign();
    void placeOnScreen();

    kelvane::calc::TrapDesign m_design;
    kelvane::calc::TrapBuilderResults m_results;
    QWidget* m_content = nullptr;
    QLabel* m_designLine = nullptr;
    QTabWidget* m_pages = nullptr;
    kelvane::trapbuilder::CoilPage* m_coil = nullptr;
    kelvane::trapbuilder::CoaxPage* m_coax = nullptr;
    bool m_placed = false;
    bool m_loading = false;
};

} // namespace kelvane::trapbuilder
