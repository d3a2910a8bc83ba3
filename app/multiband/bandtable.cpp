#include "app/multiband/bandtable.h"

#include "app/windowfit/entermovesfocus.h"
#include "app/windowfit/valuelabel.h"
#include "controls/numberformatting.h"
#include "controls/unittext.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace kelvane::multiband {

namespace {

QString noValue()
{
    return QStringLiteral("—");
}

kelvane::windowfit::ValueLabel* valueLabel(const QString& objectName, const QString& caption)
{
    auto* label = new kelvane::windowfit::ValueLabel(caption);
    label->setObjectName(objectName);
    label->setText(noValue());
    return label;
}

void setQuietly(QDoubleSpinBox* spin, double value)
{
    // A field being typed in keeps its text while its value is the one shown.
    if (!std::isfinite(value) || spin->value() == value)
        return;
    const QSignalBlocker blocker(spin);
    spin->setValue(value);
}

} // namespace

BandTable::BandTable(QWidget* parent) : QWidget(parent)
{
    m_bandsBox = new QGroupBox(tr("Bands, lowest first"));
    m_bandsBox->setObjectName(QStringLiteral("bandsBox"));
    m_legBox = new QGroupBox(tr("One leg, from the feed out"));
    m_legBox->setObjectName(QStringLiteral("legBox"));
    new QVBoxLayout(m_bandsBox);
    new QVBoxLayout(m_legBox);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_bandsBox, 1);
    row->addWidget(m_legBox, 4);
}

QDoubleSpinBox* BandTable::spin(double low, double high, int decimals, const QString& suffix, const QString& name,
                                const QString& description)
{
    auto* box = new QDoubleSpinBox;
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setAccessibleName(name);
    box->setAccessibleDescription(description);
    kelvane::windowfit::EnterMovesFocus::install(*box);
    return box;
}

void BandTable::rebuild(int bands)
{
    delete m_bandsRows;
    delete m_legRows;
    m_band.clear();
    m_remove.clear();
    m_sections.clear();
    m_traps.clear();
    const QString mhz = QStringLiteral(" ") + kelvane::format::unit("MHz");
    const QString inMhz = tr("in %1").arg(kelvane::format::unit("MHz"));

    m_bandsRows = new QWidget;
    auto* bandsGrid = new QGridLayout(m_bandsRows);
    bandsGrid->setContentsMargins(0, 0, 0, 0);
    for (int b = 0; b < bands; ++b) {
        auto* caption = new QLabel(tr("f%1:").arg(b + 1));
        QDoubleSpinBox* box = spin(0.1, 100, 3, mhz, tr("Band f%1").arg(b + 1), inMhz);
        box->setObjectName(QStringLiteral("band%1Spin").arg(b + 1));
        caption->setBuddy(box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, b](double mhz) { emit bandEdited(b, mhz); });
        auto* remove = new QPushButton(tr("Remove"));
        remove->setObjectName(QStringLiteral("removeBand%1Button").arg(b + 1));
        remove->setAccessibleName(tr("Remove band f%1").arg(b + 1));
        remove->setEnabled(bands > calc::fewestBands);
        connect(remove, &QPushButton::clicked, this, [this, b] { emit removeRequested(b); });
        bandsGrid->addWidget(caption, b, 0);
        bandsGrid->addWidget(box, b, 1);
        bandsGrid->addWidget(remove, b, 2);
        m_band << box;
        m_remove << remove;
    }
    bandsGrid->setRowStretch(bands, 1);
    m_bandsBox->layout()->addWidget(m_bandsRows);

    m_legRows = new QWidget;
    auto* leg = new QGridLayout(m_legRows);
    leg->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    leg->addWidget(new QLabel(tr("<b>for band</b>")), row, 1);
    leg->addWidget(new QLabel(tr("<b>line model</b>")), row, 2);
    leg->addWidget(new QLabel(tr("<b>refined with NEC-2</b>")), row, 3);
    ++row;
    for (int s = 0; s < bands; ++s) {
        SectionRow section;
        const QString name = tr("Section %1").arg(s + 1);
        section.band = valueLabel(QStringLiteral("section%1BandLabel").arg(s + 1), tr("%1, for band").arg(name));
        section.lineModel =
            valueLabel(QStringLiteral("section%1LineModelLabel").arg(s + 1), tr("%1, line model").arg(name));
        section.refined = valueLabel(QStringLiteral("section%1RefinedLabel").arg(s + 1), tr("%1, refined").arg(name));
        leg->addWidget(new QLabel(tr("Section %1:").arg(s + 1)), row, 0);
        leg->addWidget(section.band, row, 1);
        leg->addWidget(section.lineModel, row, 2);
        leg->addWidget(section.refined, row, 3);
        m_sections << section;
        ++row;
        if (s == bands - 1)
            break;
        TrapRow trap;
        const int t = s + 1;
        trap.capacitor = spin(1, 10000, 1, QStringLiteral(" ") + kelvane::format::unit("pF"),
                              tr("Trap %1, capacitor").arg(t), tr("in %1").arg(kelvane::format::unit("pF")));
        trap.capacitor->setObjectName(QStringLiteral("trap%1CapacitorSpin").arg(t));
        trap.capacitor->setPrefix(tr("C "));
        trap.q = spin(1, 5000, 0, QString(), tr("Trap %1, assumed Q").arg(t), QString());
        trap.q->setObjectName(QStringLiteral("trap%1QSpin").arg(t));
        trap.q->setPrefix(tr("Q "));
        trap.resonance = spin(0.1, 100, 3, mhz, tr("Trap %1, resonance").arg(t), inMhz);
        trap.resonance->setObjectName(QStringLiteral("trap%1ResonanceSpin").arg(t));
        trap.resonance->setPrefix(tr("f0 "));
        trap.inductance = valueLabel(QStringLiteral("trap%1InductanceLabel").arg(t), tr("Trap %1, coil").arg(t));
        trap.builder = new QPushButton(tr("Trap builder…"));
        trap.builder->setObjectName(QStringLiteral("trap%1BuilderButton").arg(t));
        trap.builder->setAccessibleName(tr("Trap builder for trap %1").arg(t));
        connect(trap.capacitor, &QDoubleSpinBox::valueChanged, this,
                [this, s](double pf) { emit trapEdited(s, TrapValue::Capacitor, pf); });
        connect(trap.q, &QDoubleSpinBox::valueChanged, this, [this, s](double q) { emit trapEdited(s, TrapValue::Q, q); });
        connect(trap.resonance, &QDoubleSpinBox::valueChanged, this,
                [this, s](double mhz) { emit trapEdited(s, TrapValue::Resonance, mhz); });
        connect(trap.builder, &QPushButton::clicked, this, [this, s] { emit trapBuilderRequested(s); });
        auto* values = new QHBoxLayout;
        values->addWidget(trap.capacitor);
        values->addWidget(trap.q);
        values->addWidget(trap.resonance);
        values->addWidget(trap.inductance);
        values->addWidget(trap.builder);
        values->addStretch(1);
        leg->addWidget(new QLabel(tr("Trap %1:").arg(t)), row, 0);
        leg->addLayout(values, row, 1, 1, 3);
        m_traps << trap;
        ++row;
    }
    leg->setColumnStretch(1, 1);
    leg->setColumnStretch(2, 1);
    leg->setColumnStretch(3, 1);
    m_legBox->layout()->addWidget(m_legRows);
    emit rowsRebuilt();
}

void BandTable::showInputs(const calc::MultibandInputs& inputs)
{
    const int bands = int(inputs.bandsMhz.size());
    if (bands != bandCount())
        rebuild(bands);
    for (int b = 0; b < bands; ++b)
        setQuietly(m_band[b], inputs.bandsMhz[std::size_t(b)]);
    for (int t = 0; t < m_traps.size() && std::size_t(t) < inputs.traps.size(); ++t) {
        const calc::MultibandTrap& trap = inputs.traps[std::size_t(t)];
        setQuietly(m_traps[t].capacitor, trap.capacitancePf);
        setQuietly(m_traps[t].q, trap.q);
        setQuietly(m_traps[t].resonance, trap.resonanceMhz);
    }
}

void BandTable::showLengths(const calc::MultibandResult& lineModel, const QList<double>& refinedM)
{
    for (int s = 0; s < m_sections.size(); ++s) {
        SectionRow& row = m_sections[s];
        const bool found = lineModel.ok() && std::size_t(s) < lineModel.sections.size();
        row.band->setText(found ? tr("f%1").arg(lineModel.sections[std::size_t(s)].band) : noValue());
        row.lineModel->setText(found ? kelvane::format::metres(lineModel.sections[std::size_t(s)].lengthM, 3) : noValue());
        row.refined->setText(s < refinedM.size() ? kelvane::format::metres(refinedM[s], 3) : noValue());
    }
    for (int t = 0; t < m_traps.size(); ++t) {
        const bool found = lineModel.ok() && std::size_t(t) < lineModel.inductanceUh.size();
        m_traps[t].inductance->setText(
            found ? tr("L %1").arg(kelvane::format::microhenries(lineModel.inductanceUh[std::size_t(t)], 2)) : noValue());
        m_traps[t].builder->setEnabled(found);
    }
}

QList<QWidget*> BandTable::controls() const
{
    QList<QWidget*> order;
    for (int b = 0; b < m_band.size(); ++b)
        order << m_band[b] << m_remove[b];
    for (int s = 0; s < m_sections.size(); ++s) {
        order << m_sections[s].band << m_sections[s].lineModel << m_sections[s].refined;
        if (s < m_traps.size()) {
            const TrapRow& trap = m_traps[s];
            order << trap.capacitor << trap.q << trap.resonance << trap.inductance << trap.builder;
        }
    }
    return order;
}

} // namespace kelvane::multiband
