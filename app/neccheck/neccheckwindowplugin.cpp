#include "app/neccheck/neccheckwindowplugin.h"

#include "app/neccheck/neccheckwindow.h"

namespace kelvane::neccheck {

QWidget* NecCheckWindowPlugin::createCheckWindow(QWidget* parent)
{
    return new NecCheckWindow(parent);
}

void NecCheckWindowPlugin::checkDesign(QWidget* checkWindow, const kelvane::nec::Design& design)
{
    if (auto* window = qobject_cast<NecCheckWindow*>(checkWindow))
        window->setDesign(design);
}

void NecCheckWindowPlugin::refineDesign(QWidget* checkWindow, const kelvane::nec::Design& design)
{
    if (auto* window = qobject_cast<NecCheckWindow*>(checkWindow))
        window->refineDesign(design);
}

kelvane::nec::Design NecCheckWindowPlugin::design(const QWidget* checkWindow) const
{
    if (const auto* window = qobject_cast<const NecCheckWindow*>(checkWindow))
        return window->design();
    return {};
}

void NecCheckWindowPlugin::followDesign(QWidget* checkWindow, const kelvane::nec::Design& design)
{
    if (auto* window = qobject_cast<NecCheckWindow*>(checkWindow))
        window->followDesign(design);
}

void NecCheckWindowPlugin::onCapacitorChosen(QWidget* checkWindow, std::function<void(double capacitancePf)> handler)
{
    if (auto* window = qobject_cast<NecCheckWindow*>(checkWindow))
        QObject::connect(window, &NecCheckWindow::capacitorChosen, window, std::move(handler));
}

void NecCheckWindowPlugin::onLengthsToBuild(QWidget* checkWindow,
                                            std::function<void(const kelvane::design::LengthsToBuild&)> handler)
{
    if (auto* window = qobject_cast<NecCheckWindow*>(checkWindow))
        QObject::connect(window, &NecCheckWindow::lengthsToBuildChosen, window, std::move(handler));
}

void NecCheckWindowPlugin::onCheckFinished(QWidget* checkWindow,
                                           std::function<void(const kelvane::design::SimulatedResonances&)> handler)
{
    auto* window = qobject_cast<NecCheckWindow*>(checkWindow);
    if (!window)
        return;
    QObject::connect(window, &NecCheckWindow::checkFinished, window, [window, handler = std::move(handler)] {
        // A check that failed or was cancelled found nothing.
        const kelvane::nec::CheckReport* report = window->report();
        if (!report)
            return;
        kelvane::design::SimulatedResonances found;
        found.design = report->design;
        for (std::size_t band = 0; band < 2; ++band) {
            found.resonanceMhz[band] = report->bands[band].resonanceMhz;
            found.physical[band] = !report->bands[band].nonPhysical.isSet();
        }
        handler(found);
    });
}

void NecCheckWindowPlugin::onSettingsChanged(QWidget* checkWindow, std::function<void()> handler)
{
    if (auto* window = qobject_cast<NecCheckWindow*>(checkWindow))
        QObject::connect(window, &NecCheckWindow::settingsChanged, window, std::move(handler));
}

double NecCheckWindowPlugin::referenceImpedance(const QWidget* checkWindow) const
{
    if (const auto* window = qobject_cast<const NecCheckWindow*>(checkWindow))
        return window->referenceImpedance();
    return 0;
}

void NecCheckWindowPlugin::setReferenceImpedance(QWidget* checkWindow, double ohm)
{
    if (auto* window = qobject_cast<NecCheckWindow*>(checkWindow))
        window->setReferenceImpedance(ohm);
}

kelvane::nec::CheckFindings NecCheckWindowPlugin::simulation(const QWidget* checkWindow) const
{
    if (const auto* window = qobject_cast<const NecCheckWindow*>(checkWindow))
        return window->simulation();
    return {};
}

} // namespace kelvane::neccheck
