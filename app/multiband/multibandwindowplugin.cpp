#include "app/multiband/multibandwindowplugin.h"

#include "app/multiband/multibandwindow.h"

namespace kelvane::multiband {

QWidget* MultibandWindowPlugin::createDesigner(QWidget* parent)
{
    return new MultibandWindow(parent);
}

void MultibandWindowPlugin::followDesign(QWidget* designer, const kelvane::design::DesignValue& design)
{
    if (auto* window = qobject_cast<MultibandWindow*>(designer))
        window->followMainWindow(design);
}

kelvane::design::MultibandDesignerValue MultibandWindowPlugin::design(const QWidget* designer) const
{
    if (const auto* window = qobject_cast<const MultibandWindow*>(designer))
        return window->value();
    return {};
}

bool MultibandWindowPlugin::followsMainWindow(const QWidget* designer) const
{
    const auto* window = qobject_cast<const MultibandWindow*>(designer);
    return !window || window->followsMainWindow();
}

void MultibandWindowPlugin::showFileDesign(QWidget* designer,
                                           const std::optional<kelvane::design::MultibandDesignerValue>& value)
{
    auto* window = qobject_cast<MultibandWindow*>(designer);
    if (!window)
        return;
    if (value)
        window->showFileDesign(*value);
    else
        window->startFromMainWindow();
}

void MultibandWindowPlugin::link(QWidget* designer, DesignerLinks links)
{
    if (auto* window = qobject_cast<MultibandWindow*>(designer))
        window->setLinks(std::move(links));
}

} // namespace kelvane::multiband
