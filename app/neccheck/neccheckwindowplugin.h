#pragma once

#include "app/neccheck/neccheckplugin.h"

#include <QObject>

namespace kelvane::neccheck {

// The check window, offered to the main window through its plugin interface.
class NecCheckWindowPlugin : public QObject, public NecCheckPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NecCheckPlugin_iid)
    Q_INTERFACES(kelvane::neccheck::NecCheckPlugin)

public:
    QWidget* createCheckWindow(QWidget* parent) override;
    void checkDesign(QWidget* checkWindow, const kelvane::nec::Design& design) override;
    void refineDesign(QWidget* checkWindow, const kelvane::nec::Design& design) override;
    kelvane::nec::Design design(const QWidget* checkWindow) const override;
    void followDesign(QWidget* checkWindow, const kelvane::nec::Design& design) override;
    void onCapacitorChosen(QWidget* checkWindow, std::function<void(double capacitancePf)> handler) override;
    void onLengthsToBuild(QWidget* checkWindow,
                          std::function<void(const kelvane::design::LengthsToBuild&)> handler) override;
    void onCheckFinished(QWidget* checkWindow,
                         std::function<void(const kelvane::design::SimulatedResonances&)> handler) override;
    void onSettingsChanged(QWidget* checkWindow, std::function<void()> handler) override;
    kelvane::nec::CheckFindings simulation(const QWidget* checkWindow) const override;
    double referenceImpedance(const QWidget* checkWindow) const override;
    void setReferenceImpedance(QWidget* checkWindow, double ohm) override;
};

} // namespace kelvane::neccheck
