#pragma once

#include "app/design/designvalue.h"
#include "app/design/multibanddesignervalue.h"

#include <QString>
#include <QtPlugin>

class QWidget;

namespace kelvane::multiband {

// The multiband designer lives in a plugin of its own, loaded the first time
// the user opens it: it brings the NEC-2 studies' windows and Qt Charts along,
// which start-up has no use for.
class MultibandPlugin {
public:
    virtual ~MultibandPlugin() = default;

    // A new, hidden, top-level designer owned by parent.
    virtual QWidget* createDesigner(QWidget* parent) = 0;
    // The main window's design as it now stands; the designer takes it while
    // it follows the main window.
    virtual void followDesign(QWidget* designer, const kelvane::design::DesignValue& design) = 0;
    // The designer's design with its lengths, for a design file or the build sheet.
    virtual kelvane::design::MultibandDesignerValue design(const QWidget* designer) const = 0;
};

// Loads the plugin from the program's plugin folders, or from
// Services::necPluginDirectory when one is set (tests run elsewhere); on
// failure returns null and says why in error.
MultibandPlugin* loadMultibandPlugin(QString* error);

} // namespace kelvane::multiband

#define MultibandPlugin_iid "org.kelvane.MultibandPlugin/1.0"
Q_DECLARE_INTERFACE(kelvane::multiband::MultibandPlugin, MultibandPlugin_iid)
