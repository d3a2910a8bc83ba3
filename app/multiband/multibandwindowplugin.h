#pragma once

#include "app/multiband/multibandplugin.h"

#include <QObject>

namespace kelvane::multiband {

// The designer, offered to the main window through its plugin interface.
class MultibandWindowPlugin : public QObject, public MultibandPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MultibandPlugin_iid)
    Q_INTERFACES(kelvane::multiband::MultibandPlugin)

public:
    QWidget* createDesigner(QWidget* parent) override;
    void followDesign(QWidget* designer, const kelvane::design::DesignValue& design) override;
    kelvane::design::MultibandDesignerValue design(const QWidget* designer) const override;
    bool followsMainWindow(const QWidget* designer) const override;
    void showFileDesign(QWidget* designer, const std::optional<kelvane::design::MultibandDesignerValue>& value) override;
    void link(QWidget* designer, DesignerLinks links) override;
};

} // namespace kelvane::multiband
