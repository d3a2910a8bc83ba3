#include "app/neccheck/wiresettings.h"

#include "controls/numberformatting.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace kelvane::neccheck {

namespace {

using kelvane::nec::Insulation;
using kelvane::nec::InsulationMaterial;
using kelvane::nec::Shape;

// The list's rows: bare first, then the materials as InsulationMaterial orders them.
constexpr int bareRow = 0;

} // namespace

WireSettings::WireSettings(QWidget* parent) : QWidget(parent)
{
    m_shape = new QComboBox;
    m_shape->setObjectName(QStringLiteral("shapeCombo"));
    m_shape->addItem(tr("Flat top"), int(Shape::Kind::FlatTop));
    m_shape->addItem(tr("Inverted V, angle between the legs"), int(Shape::Kind::ApexAngle));
    m_shape->addItem(tr("Inverted V, height of the ends"), int(Shape::Kind::EndHeight));
    connect(m_shape, &QComboBox::activated, this, &WireSettings::onShapeKindChosen);

    m_shapeValue = new QDoubleSpinBox;
    m_shapeValue->setObjectName(QStringLiteral("shapeValueSpin"));
    connect(m_shapeValue, &QAbstractSpinBox::editingFinished, this, [this] {
        if (m_shape->currentData().toInt() == int(Shape::Kind::ApexAngle))
            m_apexDeg = m_shapeValue->value();
        else
            m_endsM = m_shapeValue->value();
        emit wireChosen();
    });

    m_material = new QComboBox;
    m_material->setObjectName(QStringLiteral("insulationCombo"));
    m_material->addItem(tr("Bare wire"));
    const auto named = [](const QString& name, InsulationMaterial m) {
        return tr("%1 (εr %2)").arg(name, kelvane::formatForUser(kelvane::nec::materialPermittivity(m), 1));
    };
    m_material->addItem(named(tr("PVC"), InsulationMaterial::Pvc), int(InsulationMaterial::Pvc));
    m_material->addItem(named(tr("Polyethylene"), InsulationMaterial::Polyethylene), int(InsulationMaterial::Polyethylene));
    m_material->addItem(named(tr("PTFE"), InsulationMaterial::Ptfe), int(InsulationMaterial::Ptfe));
    m_material->addItem(named(tr("THHN"), InsulationMaterial::Thhn), int(InsulationMaterial::Thhn));
    m_material->addItem(tr("Other insulation"), int(InsulationMaterial::Other));
    connect(m_material, &QComboBox::activated, this, &WireSettings::onMaterialChosen);

    m_outer = new QDoubleSpinBox;
    m_outer->setObjectName(QStringLiteral("insulationOuterSpin"));
    m_outer->setRange(0.1, 30);
    m_outer->setDecimals(2);
    m_outer->setSuffix(tr(" mm"));
    m_outer->setValue(3);
    m_outer->setToolTip(tr("Outer diameter of the insulation"));
    m_outer->setAccessibleName(tr("Outer diameter of the insulation"));
    connect(m_outer, &QAbstractSpinBox::editingFinished, this, &WireSettings::wireChosen);

    m_permittivity = new QDoubleSpinBox;
    m_permittivity->setObjectName(QStringLiteral("permittivitySpin"));
    m_permittivity->setRange(kelvane::nec::lowestPermittivity, kelvane::nec::highestPermittivity);
    m_permittivity->setDecimals(2);
    m_permittivity->setPrefix(tr("εr "));
    m_permittivity->setValue(3);
    m_permittivity->setAccessibleName(tr("Relative permittivity of the insulation"));
    connect(m_permittivity, &QAbstractSpinBox::editingFinished, this, &WireSettings::wireChosen);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* shapeLabel = new QLabel(tr("&Wire hangs as:"));
    shapeLabel->setBuddy(m_shape);
    auto* materialLabel = new QLabel(tr("&Insulation:"));
    materialLabel->setBuddy(m_material);
    row->addWidget(shapeLabel);
    row->addWidget(m_shape);
    row->addWidget(m_shapeValue);
    row->addSpacing(16);
    row->addWidget(materialLabel);
    row->addWidget(m_material);
    row->addWidget(m_outer);
    row->addWidget(m_permittivity);
    row->addStretch(1);
    enableValues();
}

void WireSettings::enableValues()
{
    const auto kind = Shape::Kind(m_shape->currentData().toInt());
    const QSignalBlocker blocker(m_shapeValue);
    if (kind == Shape::Kind::EndHeight) {
        m_shapeValue->setRange(1, 99.9);
        m_shapeValue->setDecimals(1);
        m_shapeValue->setSuffix(tr(" m"));
        m_shapeValue->setValue(m_endsM);
        m_shapeValue->setAccessibleName(tr("Height of the ends"));
    } else {
        m_shapeValue->setRange(kelvane::nec::narrowestApexDeg, kelvane::nec::widestApexDeg);
        m_shapeValue->setDecimals(0);
        m_shapeValue->setSuffix(tr("°"));
        m_shapeValue->setValue(m_apexDeg);
        // A flat top leaves the field disabled; it is named for the V all the same.
        m_shapeValue->setAccessibleName(tr("Angle between the legs"));
    }
    m_shapeValue->setEnabled(kind != Shape::Kind::FlatTop);
    const bool insulated = m_material->currentIndex() != bareRow;
    m_outer->setEnabled(insulated);
    m_permittivity->setEnabled(insulated && m_material->currentData().toInt() == int(InsulationMaterial::Other));
}

void WireSettings::onShapeKindChosen()
{
    enableValues();
    emit wireChosen();
}

void WireSettings::onMaterialChosen()
{
    enableValues();
    emit wireChosen();
}

void WireSettings::showDesign(const kelvane::nec::Design& design)
{
    // The window hands every design over, keystroke by keystroke; most leave
    // the wire as the row already shows it.
    if (shape() == design.shape && insulation() == design.insulation && m_shownWireDiameterMm == design.wireDiameterMm)
        return;
    m_shownWireDiameterMm = design.wireDiameterMm;
    const QSignalBlocker shapeBlocker(m_shape);
    const QSignalBlocker materialBlocker(m_material);
    const QSignalBlocker outerBlocker(m_outer);
    const QSignalBlocker permittivityBlocker(m_permittivity);
    m_shape->setCurrentIndex(m_shape->findData(int(design.shape.kind)));
    if (design.shape.kind == Shape::Kind::ApexAngle && std::isfinite(design.shape.value))
        m_apexDeg = design.shape.value;
    else if (design.shape.kind == Shape::Kind::EndHeight && std::isfinite(design.shape.value))
        m_endsM = design.shape.value;
    if (design.insulation) {
        m_material->setCurrentIndex(m_material->findData(int(design.insulation->material)));
        m_outer->setValue(design.insulation->outerDiameterMm);
        if (design.insulation->material == InsulationMaterial::Other)
            m_permittivity->setValue(design.insulation->ownPermittivity);
    } else {
        m_material->setCurrentIndex(bareRow);
        // A sheath of a millimetre round the wire is where most start.
        if (std::isfinite(design.wireDiameterMm) && design.wireDiameterMm > 0)
            m_outer->setValue(std::min(design.wireDiameterMm + 1, m_outer->maximum()));
    }
    enableValues();
}

Shape WireSettings::shape() const
{
    switch (Shape::Kind(m_shape->currentData().toInt())) {
    case Shape::Kind::FlatTop:
        break;
    case Shape::Kind::ApexAngle:
        return Shape::apexAngle(m_apexDeg);
    case Shape::Kind::EndHeight:
        return Shape::endHeight(m_endsM);
    }
    return Shape::flatTop();
}

std::optional<Insulation> WireSettings::insulation() const
{
    if (m_material->currentIndex() == bareRow)
        return std::nullopt;
    const auto material = InsulationMaterial(m_material->currentData().toInt());
    return Insulation{material, m_outer->value(),
                      material == InsulationMaterial::Other ? m_permittivity->value() : 0.0};
}

QList<QWidget*> WireSettings::controls() const
{
    return {m_shape, m_shapeValue, m_material, m_outer, m_permittivity};
}

} // namespace kelvane::neccheck
