#include "app/neccheck/trimview.h"

#include "app/words/necwords.h"
#include "app/windowfit/accessiblenames.h"
#include "app/windowfit/valuelabel.h"
#include "controls/numberformatting.h"
#include "controls/unittext.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace kelvane::nec;

namespace kelvane::neccheck {

TrimView::TrimView(TrimJob& job, QWidget* parent) : QWidget(parent), m_job(job)
{
    setWindowTitle(tr("Trim assistant"));
    m_designLabel = new kelvane::windowfit::ValueLabel(tr("Design"));
    m_designLabel->setObjectName(QStringLiteral("trimDesignLabel"));
    m_designLabel->setWordWrap(true);
    m_measureButton = new QPushButton(tr("Make the trimming table"));
    m_measureButton->setObjectName(QStringLiteral("trimMeasureButton"));
    m_cancelButton = new QPushButton(tr("Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("trimCancelButton"));
    m_cancelButton->setEnabled(false);
    m_status = new kelvane::windowfit::ValueLabel(tr("Status"));
    m_status->setObjectName(QStringLiteral("trimStatus"));
    m_status->setWordWrap(true);
    m_grid = new QTableWidget(2, 2);
    m_grid->setObjectName(QStringLiteral("trimTable"));
    m_grid->setHorizontalHeaderLabels({tr("per cm of S1"), tr("per cm of S2")});
    m_grid->setVerticalHeaderLabels({tr("f1"), tr("f2")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setMaximumHeight(100);
    m_grid->setAccessibleName(tr("Trimming table"));
    m_grid->setAccessibleDescription(tr("kHz each resonance moves per cm of S1 and of S2"));
    for (int b = 0; b < 2; ++b) {
        m_measured[b] = new QDoubleSpinBox;
        m_measured[b]->setObjectName(b == 0 ? QStringLiteral("trimMeasuredF1") : QStringLiteral("trimMeasuredF2"));
        m_measured[b]->setDecimals(3);
        m_measured[b]->setRange(0, 1000);
        m_measured[b]->setSuffix(tr(" MHz"));
        m_measured[b]->setSingleStep(0.005);
        m_measured[b]->setAccessibleDescription(tr("in MHz"));
    }
    m_solveButton = new QPushButton(tr("How much to trim"));
    m_solveButton->setObjectName(QStringLiteral("trimSolveButton"));
    m_solveButton->setEnabled(false);
    m_advice = new kelvane::windowfit::ValueLabel(tr("How much to trim"));
    m_advice->setObjectName(QStringLiteral("trimAdvice"));
    m_advice->setWordWrap(true);

    m_benchKnown = new QCheckBox(tr("Traps measured on the bench at:"));
    m_benchKnown->setObjectName(QStringLiteral("trimBenchKnown"));
    m_bench = new QDoubleSpinBox;
    m_bench->setObjectName(QStringLiteral("trimBenchTrap"));
    m_bench->setDecimals(3);
    m_bench->setRange(0.1, 1000);
    m_bench->setSuffix(tr(" MHz"));
    m_bench->setSingleStep(0.01);
    m_bench->setEnabled(false);
    m_bench->setAccessibleName(tr("Traps' resonance measured on the bench"));
    m_bench->setAccessibleDescription(tr("in MHz"));
    m_fitButton = new QPushButton(tr("Learn from it"));
    m_fitButton->setObjectName(QStringLiteral("trimFitButton"));
    m_fitButton->setToolTip(tr("Fit the model to the measured resonances and work out the cuts of the fitted model"));
    m_fit = new kelvane::windowfit::ValueLabel(tr("The fitted model"));
    m_fit->setObjectName(QStringLiteral("trimFit"));
    m_fit->setWordWrap(true);

    connect(m_benchKnown, &QCheckBox::toggled, m_bench, &QWidget::setEnabled);
    connect(m_fitButton, &QPushButton::clicked, this, &TrimView::fitModel);
    connect(&m_job, &TrimJob::fitStarted, this, &TrimView::onFitStarted);
    connect(&m_job, &TrimJob::fitFinished, this, &TrimView::onFitFinished);
    connect(m_measureButton, &QPushButton::clicked, this, &TrimView::measureTable);
    connect(m_cancelButton, &QPushButton::clicked, this, &TrimView::cancel);
    connect(m_solveButton, &QPushButton::clicked, this, &TrimView::solve);
    connect(&m_job, &TrimJob::started, this, &TrimView::onStarted);
    connect(&m_job, &TrimJob::refused, this,
            [this](const QList<Reason>& problems) { m_status->setText(kelvane::words::necSentences(problems)); });
    connect(&m_job, &TrimJob::finished, this, &TrimView::onFinished);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_measureButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch(1);
    auto* measured = new QFormLayout;
    measured->addRow(tr("Resonance measured near f1:"), m_measured[0]);
    measured->addRow(tr("Resonance measured near f2:"), m_measured[1]);
    auto* top = new QVBoxLayout(this);
    top->addWidget(m_designLabel);
    top->addLayout(buttons);
    top->addWidget(m_status);
    top->addWidget(new QLabel(tr("How far each resonance moves (kHz) when a section of both legs grows by 1 cm:")));
    top->addWidget(m_grid);
    top->addLayout(measured);
    top->addWidget(m_solveButton, 0, Qt::AlignLeft);
    top->addWidget(m_advice);
    auto* bench = new QHBoxLayout;
    bench->addWidget(m_benchKnown);
    bench->addWidget(m_bench);
    bench->addStretch(1);
    top->addWidget(new QLabel(tr("What the model got wrong, fitted to the measured resonances: an end effect per "
                                 "section, or with the traps' bench resonance, the traps' real resonance.")));
    top->addLayout(bench);
    top->addWidget(m_fitButton, 0, Qt::AlignLeft);
    top->addWidget(m_fit);
    top->addStretch(1);
    // The form's captions name the measured resonances.
    kelvane::windowfit::nameFieldsAfterBuddies(*this);
}

void TrimView::setDesign(const Design& design)
{
    // A table of other lengths must not appear: the running one ends as cancelled.
    m_job.setDesign(design);
    m_designLabel->setText(tr("%1 and %2 MHz with S1 %3 m and S2 %4 m, %5 pF, %6.")
                               .arg(kelvane::formatForUser(design.f1Mhz, 3), kelvane::formatForUser(design.f2Mhz, 3), kelvane::formatForUser(design.s1M, 3),
                                    kelvane::formatForUser(design.s2M, 3), kelvane::formatForUser(design.capacitancePf, 0), kelvane::words::groundName(design.ground)));
    for (int b = 0; b < 2; ++b)
        m_measured[b]->setValue(b == 0 ? design.f1Mhz : design.f2Mhz);
    m_advice->clear();
    m_status->clear();
    m_fit->clear();
    m_fitButton->setEnabled(true);
    if (!m_benchKnown->isChecked())
        m_bench->setValue(trapResonanceMhz(MultibandTrapParts{design.inductanceUh, design.capacitancePf, design.q}));
    showTable();
}

void TrimView::setEnginePath(const QString& path)
{
    m_job.setEnginePath(path);
}

void TrimView::setTimeLimit(std::chrono::milliseconds limit)
{
    m_job.setTimeLimit(limit);
}

bool TrimView::isRunning() const
{
    return m_job.isRunning();
}

void TrimView::setMeasured(double f1Mhz, double f2Mhz)
{
    m_measured[0]->setValue(f1Mhz);
    m_measured[1]->setValue(f2Mhz);
}

QString TrimView::advice() const
{
    return m_advice->text();
}

void TrimView::measureTable()
{
    m_job.start();
}

void TrimView::onStarted()
{
    m_advice->clear();
    showTable();
    m_measureButton->setEnabled(false);
    m_cancelButton->setEnabled(true);
    m_status->setText(tr("Measuring how the resonances move with S1 and S2..."));
}

void TrimView::cancel()
{
    m_job.cancel();
}

void TrimView::onFinished(const StudyStats& stats, bool measured)
{
    m_measureButton->setEnabled(true);
    m_cancelButton->setEnabled(false);
    if (!measured)
        return;
    if (const auto& table = m_job.table()) {
        m_status->setText(tr("The model resonates at %1 and %2 MHz with these lengths (%3 runs of nec2c).")
                              .arg(kelvane::formatForUser(table->resonanceMhz[0], 3), kelvane::formatForUser(table->resonanceMhz[1], 3))
                              .arg(stats.runs));
        showTable();
        emit tableReady();
    } else {
        m_status->setText(kelvane::words::necSentence(m_job.error()));
    }
    emit finished();
}

void TrimView::showTable()
{
    for (int b = 0; b < 2; ++b)
        for (int j = 0; j < 2; ++j)
            m_grid->setItem(b, j, new QTableWidgetItem(table() ? kelvane::format::khz(table()->khzPerCm[b][j], 1) : QString()));
    m_solveButton->setEnabled(table().has_value());
}

void TrimView::solve()
{
    if (!table())
        return;
    const Outcome<TrimAdvice> advice = solveTrim(*table(), {m_measured[0]->value(), m_measured[1]->value()});
    if (!advice.ok()) {
        m_advice->setText(kelvane::words::necSentence(advice.error()));
        return;
    }
    auto change = [this](double cm, const QString& name) {
        if (std::abs(cm) < 0.05)
            return tr("leave %1 as it is").arg(name);
        return cm < 0 ? tr("take %1 cm off %2").arg(kelvane::formatForUser(-cm, 1), name) : tr("add %1 cm to %2").arg(kelvane::formatForUser(cm, 1), name);
    };
    m_advice->setText(tr("On both legs, %1 and %2: S1 becomes %3 m and S2 %4 m.")
                          .arg(change(advice->changeCm[0], tr("S1")), change(advice->changeCm[1], tr("S2")),
                               kelvane::formatForUser(advice->newLengthM[0], 3), kelvane::formatForUser(advice->newLengthM[1], 3)));
}

QString TrimView::fitText() const
{
    return m_fit->text();
}

void TrimView::setBenchTrap(std::optional<double> mhz)
{
    m_benchKnown->setChecked(mhz.has_value());
    if (mhz)
        m_bench->setValue(*mhz);
}

void TrimView::fitModel()
{
    m_job.startFit(m_measured[0]->value(), m_measured[1]->value(),
                   m_benchKnown->isChecked() ? std::optional<double>(m_bench->value()) : std::nullopt);
}

void TrimView::onFitStarted()
{
    m_fitButton->setEnabled(false);
    m_fit->setText(tr("Fitting the model to the measured resonances..."));
}

void TrimView::onFitFinished()
{
    m_fitButton->setEnabled(true);
    const auto& fit = m_job.fit();
    if (!fit) {
        m_fit->setText(kelvane::words::necSentence(m_job.fitError()));
        emit fitFinished();
        return;
    }
    auto effect = [](double m, const QString& name) {
        const double cm = m * 100;
        if (std::abs(cm) < 0.05)
            return tr("%1 acts as long as it was cut").arg(name);
        return cm > 0 ? tr("%1 acts %2 cm longer than it was cut").arg(name, kelvane::formatForUser(cm, 1))
                      : tr("%1 acts %2 cm shorter than it was cut").arg(name, kelvane::formatForUser(-cm, 1));
    };
    auto change = [](double cm, const QString& name) {
        if (std::abs(cm) < 0.05)
            return tr("leave %1 as it is").arg(name);
        return cm < 0 ? tr("take %1 cm off %2").arg(kelvane::formatForUser(-cm, 1), name)
                      : tr("add %1 cm to %2").arg(kelvane::formatForUser(cm, 1), name);
    };
    const QString learnt = fit->kind == FitKind::Traps
        ? tr("the traps resonate at %1 MHz in the antenna (%2 MHz on the bench), and %3")
              .arg(kelvane::formatForUser(fit->trapMhz.value(0), 3),
                   kelvane::formatForUser(m_job.fitBenchTrapMhz().value_or(0), 3), effect(fit->endEffectM.value(0), tr("S1")))
        : tr("%1, %2").arg(effect(fit->endEffectM.value(0), tr("S1")), effect(fit->endEffectM.value(1), tr("S2")));
    // How well two resonances pin the fit down: what a kHz misread does to it.
    const QString spread = fit->kind == FitKind::Traps
        ? tr("a resonance misread by 1 kHz moves the traps' by up to %1 kHz and S1's by up to %2 cm")
              .arg(kelvane::formatForUser(fit->spreadPerKhz.value(0), 1), kelvane::formatForUser(fit->spreadPerKhz.value(1), 2))
        : tr("a resonance misread by 1 kHz moves S1's by up to %1 cm and S2's by up to %2 cm")
              .arg(kelvane::formatForUser(fit->spreadPerKhz.value(0), 2), kelvane::formatForUser(fit->spreadPerKhz.value(1), 2));
    m_fit->setText(tr("The fitted model: %1 (%2). Its cuts, on both legs: %3 and %4: S1 becomes %5 m and S2 %6 m.")
                       .arg(learnt, spread, change(fit->changeCm.value(0), tr("S1")), change(fit->changeCm.value(1), tr("S2")),
                            kelvane::formatForUser(fit->newLengthM.value(0), 3), kelvane::formatForUser(fit->newLengthM.value(1), 3)));
    emit fitFinished();
}

} // namespace kelvane::neccheck
