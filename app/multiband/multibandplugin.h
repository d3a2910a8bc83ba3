#pragma once

#include "app/design/designvalue.h"
#include "app/design/multibanddesignervalue.h"
#include "app/sheet/multibandsheet.h"

#include <QString>
#include <QtPlugin>

#include <functional>
#include <optional>

class QWidget;

namespace kelvane::multiband {

// What the designer asks of the main window, which keeps the design file:
// to save the design (its own among it), to hear that it changed, the file's
// name, which the build sheet names, and to show the sheet, in the program's
// print preview (the plugin would show one of its own, out of the reach of
// the program's services).
struct DesignerLinks {
    std::function<void()> saveDesign;
    std::function<void()> designChanged;
    std::function<QString()> designName;
    std::function<void(QWidget* parent, const kelvane::sheet::MultibandSheetInput& input)> showSheet;
};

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
    // Whether the designer shows the main window's design rather than one of its own.
    virtual bool followsMainWindow(const QWidget* designer) const = 0;
    // A design file's design of several bands, shown as the user's own; none:
    // the main window's design, followed again.
    virtual void showFileDesign(QWidget* designer, const std::optional<kelvane::design::MultibandDesignerValue>& value) = 0;
    virtual void link(QWidget* designer, DesignerLinks links) = 0;
};

// Loads the plugin from the program's plugin folders, or from
// Services::necPluginDirectory when one is set (tests run elsewhere); on
// failure returns null and says why in error.
MultibandPlugin* loadMultibandPlugin(QString* error);

} // namespace kelvane::multiband

#define MultibandPlugin_iid "org.kelvane.MultibandPlugin/1.1"
Q_DECLARE_INTERFACE(kelvane::multiband::MultibandPlugin, MultibandPlugin_iid)
