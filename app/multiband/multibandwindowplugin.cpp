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

} // namespace kelvane::multiband
