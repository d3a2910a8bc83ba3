#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLayout;
class QWidget;

namespace kelvane::neccheck {

class WireSettings;

// What every simulation of a window is run with, made alike in the NEC-2
// check and the multiband designer: the ground, the reference impedance of
// the SWR, and the row of how the wire hangs and what covers it. The window
// connects them to its own jobs.
class SimulationSettings {
    Q_DECLARE_TR_FUNCTIONS(SimulationSettings)
public:
    SimulationSettings();

    // A field of the window's own in the row, with its caption and what a
    // screen reader adds to it.
    struct Field {
        QString caption;
        QWidget* field = nullptr;
        QString description;
    };
    // The row of settings: the window's fields before the ground and the
    // reference impedance, its fields after them; the wire's row beneath.
    QLayout* rows(const QList<Field>& before, const QList<Field>& after) const;

    QComboBox* ground = nullptr;  // free space, perfect ground, average ground; the ground as item data
    QDoubleSpinBox* reference = nullptr;
    WireSettings* wire = nullptr;
};

} // namespace kelvane::neccheck
