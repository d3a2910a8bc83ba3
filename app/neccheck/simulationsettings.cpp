#include "app/neccheck/simulationsettings.h"

#include "app/neccheck/wiresettings.h"
#include "app/windowfit/accessiblenames.h"
#include "app/windowfit/entermovesfocus.h"
#include "app/words/necwords.h"
#include "controls/unittext.h"
#include "nec/design.h"
#include "nec/swr.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelvane::neccheck {

SimulationSettings::SimulationSettings()
{
    ground = new QComboBox;
    ground->setObjectName(QStringLiteral("groundCombo"));
    for (nec::Ground g : {nec::Ground::FreeSpace, nec::Ground::Perfect, nec::Ground::AverageReal})
        ground->addItem(kelvane::words::groundName(g), int(g));

    reference = new QDoubleSpinBox;
    reference->setObjectName(QStringLiteral("referenceSpin"));
    reference->setRange(1, 1000);
    reference->setDecimals(1);
    reference->setSuffix(tr(" Ω"));
    reference->setValue(nec::defaultReferenceOhm);
    kelvane::windowfit::EnterMovesFocus::install(*reference);

    wire = new WireSettings;
}

QLayout* SimulationSettings::rows(const QList<Field>& before, const QList<Field>& after) const
{
    auto* row = new QHBoxLayout;
    const auto add = [row](const Field& field) {
        auto* label = new QLabel(field.caption);
        kelvane::windowfit::bindCaption(*label, *field.field, field.description);
        row->addWidget(label);
        row->addWidget(field.field);
        row->addSpacing(16);
    };
    for (const Field& field : before)
        add(field);
    add({tr("&Ground:"), ground, QString()});
    add({tr("&Reference impedance:"), reference, tr("in %1").arg(kelvane::format::unit("\u2126"))});
    for (const Field& field : after)
        add(field);
    row->addStretch(1);
    auto* rows = new QVBoxLayout;
    rows->addLayout(row);
    rows->addWidget(wire);
    return rows;
}

} // namespace kelvane::neccheck
