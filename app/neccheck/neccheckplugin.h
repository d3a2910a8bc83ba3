#pragma once

#include "app/design/lengthstobuild.h"
#include "app/design/simulatedresonances.h"
#include "nec/studies/findings.h"

#include <QString>
#include <QtPlugin>

#include <functional>

class QWidget;
namespace kelvane::nec {
struct Design;
}

namespace kelvane::neccheck {

// The NEC-2 check window lives in a plugin of its own, loaded the first time
// the user opens it: it brings Qt Charts along, which start-up has no use for.
class NecCheckPlugin {
public:
    virtual ~NecCheckPlugin() = default;

    // A new, hidden, top-level check window owned by parent.
    virtual QWidget* createCheckWindow(QWidget* parent) = 0;
    // Hands the window a design; the check of it starts at once.
    virtual void checkDesign(QWidget* checkWindow, const kelvane::nec::Design& design) = 0;
    // Hands the window a design and starts "Refine lengths" of it at once, as
    // its button would.
    virtual void refineDesign(QWidget* checkWindow, const kelvane::nec::Design& design) = 0;
    virtual kelvane::nec::Design design(const QWidget* checkWindow) const = 0;
    // The design as the main window now shows it, without starting a check:
    // earlier results are marked as belonging to the earlier design.
    virtual void followDesign(QWidget* checkWindow, const kelvane::nec::Design& design) = 0;
    // Called with the capacitor the user picks in the window's "Choose C".
    virtual void onCapacitorChosen(QWidget* checkWindow, std::function<void(double capacitancePf)> handler) = 0;
    // Called with the refined lengths the user makes the ones to build ("Use
    // refined lengths", or a capacitor of "Choose C" with its lengths, after
    // the capacitor's own call).
    virtual void onLengthsToBuild(QWidget* checkWindow,
                                  std::function<void(const kelvane::design::LengthsToBuild&)> handler) = 0;
    // Called when a check of the lengths handed to the window (not of refined
    // ones) has found where the antenna resonates.
    virtual void onCheckFinished(QWidget* checkWindow,
                                 std::function<void(const kelvane::design::SimulatedResonances&)> handler) = 0;
    // Called when the user changes the ground or the reference impedance.
    virtual void onSettingsChanged(QWidget* checkWindow, std::function<void()> handler) = 0;
    // The impedance the window's SWR is reckoned against, in ohms.
    virtual double referenceImpedance(const QWidget* checkWindow) const = 0;
    virtual void setReferenceImpedance(QWidget* checkWindow, double ohm) = 0;
    // What the window has found for the design it shows, for the build sheet.
    virtual kelvane::nec::CheckFindings simulation(const QWidget* checkWindow) const = 0;
};

// Loads the plugin from the program's plugin folders (pluginDirectories()),
// or from Services::necPluginDirectory when one is set (tests run elsewhere);
// on failure returns null and says why in error.
NecCheckPlugin* loadNecCheckPlugin(QString* error);

} // namespace kelvane::neccheck

#define NecCheckPlugin_iid "org.kelvane.NecCheckPlugin/1.6"
Q_DECLARE_INTERFACE(kelvane::neccheck::NecCheckPlugin, NecCheckPlugin_iid)
