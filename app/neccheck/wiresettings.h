#pragma once

#include "nec/design.h"

#include <QWidget>

#include <limits>
#include <optional>

class QComboBox;
class QDoubleSpinBox;

namespace kelvane::neccheck {

// The check's settings of how the wire hangs (flat top, or an inverted V by
// the angle between its legs or the height of its ends) and what covers it
// (bare, a material of the list, or another with its permittivity). It shows
// the design's; a change the user makes is announced by wireChosen(), and the
// window applies it to every job of the check.
class WireSettings : public QWidget {
    Q_OBJECT
public:
    explicit WireSettings(QWidget* parent = nullptr);

    // The design's shape and insulation, without announcing a change.
    void showDesign(const kelvane::nec::Design& design);

    kelvane::nec::Shape shape() const;
    std::optional<kelvane::nec::Insulation> insulation() const;
    // The row's controls in the order Tab should take them, for the window's chain.
    QList<QWidget*> controls() const;

signals:
    void wireChosen();

private:
    void onShapeKindChosen();
    void onMaterialChosen();
    void enableValues();

    QComboBox* m_shape = nullptr;
    QDoubleSpinBox* m_shapeValue = nullptr;
    QComboBox* m_material = nullptr;
    QDoubleSpinBox* m_outer = nullptr;
    QDoubleSpinBox* m_permittivity = nullptr;
    // The last value of each kind, so that switching back brings it again.
    double m_apexDeg = 120;
    double m_endsM = 3;
    // The wire whose sheath the row last offered a default for.
    double m_shownWireDiameterMm = std::numeric_limits<double>::quiet_NaN();
};

} // namespace kelvane::neccheck
