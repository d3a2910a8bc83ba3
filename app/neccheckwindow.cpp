#include "app/neccheckwindow.h"

#include "app/choosecview.h"
#include "app/swrchart.h"
#include "app/trimview.h"
#include "controls/decimalseparator.h"
#include "nec/swr.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace kelvane::nec;

namespace {

QLabel* valueLabel(const QString& objectName)
{
    auto* label = new QLabel(QStringLiteral("—"));
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

NecCheckWindow::NecCheckWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("NEC-2 check"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildLayout();
    connect(&m_runner, &StudyRunner::finished, this, &NecCheckWindow::onStudyFinished);
    connect(&m_runner, &StudyRunner::progress, this, &NecCheckWindow::onProgress);
    setBusy(Job::None);
    if (!engineReady())
        return;
    setStatus(QStringLiteral("Ready."));
}

NecCheckWindow::~NecCheckWindow() = default;

void NecCheckWindow::buildLayout()
{
    m_designLabel = new QLabel;
    m_designLabel->setObjectName(QStringLiteral("designLabel"));
    m_designLabel->setWordWrap(true);

    m_ground = new QComboBox;
    m_ground->setObjectName(QStringLiteral("groundCombo"));
    for (Ground g : {Ground::FreeSpace, Ground::Perfect, Ground::AverageReal})
        m_ground->addItem(groundName(g), int(g));
    connect(m_ground, &QComboBox::activated, this, &NecCheckWindow::onGroundChosen);

    m_reference = new QDoubleSpinBox;
    m_reference->setObjectName(QStringLiteral("referenceSpin"));
    m_reference->setRange(1, 1000);
    m_reference->setDecimals(1);
    m_reference->setSuffix(QStringLiteral(" Ω"));
    m_reference->setValue(defaultReferenceOhm);
    connect(m_reference, &QDoubleSpinBox::valueChanged, this, &NecCheckWindow::showSwr);

    m_run = new QPushButton(QStringLiteral("Run check"));
    m_run->setObjectName(QStringLiteral("runButton"));
    m_refineButton = new QPushButton(QStringLiteral("Refine lengths"));
    m_refineButton->setObjectName(QStringLiteral("refineButton"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_run, &QPushButton::clicked, this, &NecCheckWindow::runCheck);
    connect(m_refineButton, &QPushButton::clicked, this, &NecCheckWindow::refineLengths);
    connect(m_cancel, &QPushButton::clicked, this, &NecCheckWindow::cancel);
    m_chooseCButton = new QPushButton(tr("Choose C…"));
    m_chooseCButton->setObjectName(QStringLiteral("chooseCButton"));
    m_trimButton = new QPushButton(tr("Trim assistant…"));
    m_trimButton->setObjectName(QStringLiteral("trimButton"));
    connect(m_chooseCButton, &QPushButton::clicked, this, &NecCheckWindow::openChooseC);
    connect(m_trimButton, &QPushButton::clicked, this, &NecCheckWindow::openTrimAssistant);

    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* settings = new QHBoxLayout;
    auto* groundLabel = new QLabel(QStringLiteral("&Ground:"));
    groundLabel->setBuddy(m_ground);
    auto* referenceLabel = new QLabel(QStringLiteral("&Reference impedance:"));
    referenceLabel->setBuddy(m_reference);
    settings->addWidget(groundLabel);
    settings->addWidget(m_ground);
    settings->addSpacing(16);
    settings->addWidget(referenceLabel);
    settings->addWidget(m_reference);
    settings->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_run);
    buttons->addWidget(m_refineButton);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_chooseCButton);
    buttons->addWidget(m_trimButton);
    buttons->addWidget(m_progress, 1);

    // Results of the check, one column a band.
    auto* results = new QGroupBox(QStringLiteral("Simulated"));
    auto* grid = new QGridLayout(results);
    grid->addWidget(new QLabel(QStringLiteral("<b>near f1</b>")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("<b>near f2</b>")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Resonance:")), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Feed impedance at f:")), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("SWR at f:")), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Efficiency at f:")), 4, 0);
    for (int b = 0; b < 2; ++b) {
        const QString n = QString::number(b + 1);
        m_resonance[b] = valueLabel(QStringLiteral("resonance%1Label").arg(n));
        m_resonance[b]->setWordWrap(true);
        m_impedance[b] = valueLabel(QStringLiteral("impedance%1Label").arg(n));
        m_swr[b] = valueLabel(QStringLiteral("swr%1Label").arg(n));
        m_efficiency[b] = valueLabel(QStringLiteral("efficiency%1Label").arg(n));
        grid->addWidget(m_resonance[b], 1, b + 1);
        grid->addWidget(m_impedance[b], 2, b + 1);
        grid->addWidget(m_swr[b], 3, b + 1);
        grid->addWidget(m_efficiency[b], 4, b + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    auto* refined = new QGroupBox(QStringLiteral("Refine lengths"));
    auto* rgrid = new QGridLayout(refined);
    rgrid->addWidget(new QLabel(QStringLiteral("<b>window</b>")), 0, 1);
    rgrid->addWidget(new QLabel(QStringLiteral("<b>refined</b>")), 0, 2);
    rgrid->addWidget(new QLabel(QStringLiteral("S1:")), 1, 0);
    rgrid->addWidget(new QLabel(QStringLiteral("S2:")), 2, 0);
    m_s1Window = valueLabel(QStringLiteral("s1WindowLabel"));
    m_s2Window = valueLabel(QStringLiteral("s2WindowLabel"));
    m_s1Refined = valueLabel(QStringLiteral("s1RefinedLabel"));
    m_s2Refined = valueLabel(QStringLiteral("s2RefinedLabel"));
    rgrid->addWidget(m_s1Window, 1, 1);
    rgrid->addWidget(m_s2Window, 2, 1);
    rgrid->addWidget(m_s1Refined, 1, 2);
    rgrid->addWidget(m_s2Refined, 2, 2);
    m_refineStats = valueLabel(QStringLiteral("refineStatsLabel"));
    m_refineStats->setText(QString());
    m_refineStats->setWordWrap(true);
    rgrid->addWidget(m_refineStats, 3, 0, 1, 3);
    rgrid->setColumnStretch(1, 1);
    rgrid->setColumnStretch(2, 1);

    auto* tables = new QHBoxLayout;
    tables->addWidget(results, 3);
    tables->addWidget(refined, 2);

    auto* charts = new QHBoxLayout;
    m_chart[0] = new SwrChart(QStringLiteral("Near f1"));
    m_chart[1] = new SwrChart(QStringLiteral("Near f2"));
    m_chart[0]->setObjectName(QStringLiteral("chart1"));
    m_chart[1]->setObjectName(QStringLiteral("chart2"));
    charts->addWidget(m_chart[0]);
    charts->addWidget(m_chart[1]);

    auto* top = new QVBoxLayout(this);
    top->addWidget(m_designLabel);
    top->addLayout(settings);
    top->addLayout(buttons);
    top->addWidget(m_status);
    top->addLayout(tables);
    top->addLayout(charts, 1);
    resize(980, 720);
    showDesign();
}

void NecCheckWindow::setDesign(const Design& design)
{
    m_design = design;
    m_hasDesign = true;
    m_ground->setCurrentIndex(m_ground->findData(int(design.ground)));
    showDesign();
    clearCheck();
    clearRefinement();
    start(Job::Check);
}

void NecCheckWindow::setEnginePath(const QString& path)
{
    m_runner.engine().setEnginePath(path);
    m_enginePath = path;
    if (m_chooseC)
        m_chooseC->setEnginePath(path);
    if (m_trim)
        m_trim->setEnginePath(path);
    if (!isBusy())
        engineReady();
}

void NecCheckWindow::openChooseC()
{
    if (!m_chooseC) {
        m_chooseC = new ChooseCView(this);
        m_chooseC->setWindowFlag(Qt::Window);
        m_chooseC->setObjectName(QStringLiteral("chooseCView"));
        m_chooseC->setEnginePath(m_enginePath);
        connect(m_chooseC, &ChooseCView::capacitorChosen, this, &NecCheckWindow::capacitorChosen);
    }
    if (m_chooseC->isRunning() || !m_hasDesign) {
        m_chooseC->show();
        m_chooseC->raise();
        return;
    }
    m_chooseC->setReferenceImpedance(referenceImpedance());
    m_chooseC->setDesign(m_design);
    m_chooseC->show();
    m_chooseC->raise();
    m_chooseC->activateWindow();
    m_chooseC->start();
}

void NecCheckWindow::openTrimAssistant()
{
    if (!m_trim) {
        m_trim = new TrimView(this);
        m_trim->setWindowFlag(Qt::Window);
        m_trim->setObjectName(QStringLiteral("trimView"));
        m_trim->setEnginePath(m_enginePath);
    }
    // The lengths the antenna is cut to: the refined ones once there are some.
    kelvane::nec::Design cut = m_design;
    if (m_refine && m_refine->converged()) {
        cut.s1M = m_refine->result().s1M;
        cut.s2M = m_refine->result().s2M;
    }
    if (!m_trim->isRunning())
        m_trim->setDesign(cut);
    m_trim->show();
    m_trim->raise();
    m_trim->activateWindow();
    if (m_hasDesign && !m_trim->isRunning() && !m_trim->table())
        m_trim->measureTable();
}

void NecCheckWindow::setEngineTimeLimit(std::chrono::milliseconds limit)
{
    m_runner.engine().setTimeLimit(limit);
}

void NecCheckWindow::setReferenceImpedance(double ohm)
{
    m_reference->setValue(ohm);
}

double NecCheckWindow::referenceImpedance() const
{
    return m_reference->value();
}

bool NecCheckWindow::isBusy() const
{
    return m_job != Job::None;
}

void NecCheckWindow::runCheck()
{
    start(Job::Check);
}

void NecCheckWindow::refineLengths()
{
    start(Job::Refine);
}

void NecCheckWindow::cancel()
{
    m_pending = Job::None;
    m_runner.cancel();
}

void NecCheckWindow::closeEvent(QCloseEvent* event)
{
    cancel();
    QWidget::closeEvent(event);
}

bool NecCheckWindow::engineReady()
{
    if (!m_runner.engine().resolvedEngine().isEmpty())
        return true;
    setStatus(m_runner.engine().missingEngineMessage(), true);
    return false;
}

void NecCheckWindow::start(Job job)
{
    if (!m_hasDesign) {
        setStatus(QStringLiteral("No design to check."), true);
        return;
    }
    if (isBusy()) {
        // Let the running job end first; its results belong to what was asked
        // before and are dropped, even if it ends well before it hears the cancel.
        m_pending = job;
        m_discard = true;
        m_runner.cancel();
        return;
    }
    if (!engineReady())
        return;
    if (const QStringList problems = validate(m_design); !problems.isEmpty()) {
        setStatus(problems.join(QLatin1Char(' ')), true);
        return;
    }
    Study* study = nullptr;
    if (job == Job::Check) {
        clearCheck();
        m_check = std::make_unique<CheckStudy>(m_design);
        study = m_check.get();
        setStatus(QStringLiteral("Checking the design with nec2c (%1)...").arg(groundName(m_design.ground)));
    } else {
        clearRefinement();
        m_refine = std::make_unique<RobustRefineStudy>(m_design);
        study = m_refine.get();
        setStatus(QStringLiteral("Refining S1 and S2 with nec2c (%1)...").arg(groundName(m_design.ground)));
    }
    setBusy(job);
    m_runner.start(study);
}

void NecCheckWindow::onProgress(int done, int total)
{
    m_progress->setRange(0, std::max(1, total));
    m_progress->setValue(std::min(done, total));
}

void NecCheckWindow::onStudyFinished(const StudyStats& stats)
{
    const Job job = m_job;
    setBusy(Job::None);
    if (m_discard) {
        m_discard = false;
        if (job == Job::Check)
            m_check.reset();
        else
            m_refine.reset();
    } else if (job == Job::Check) {
        if (m_check && m_check->finished()) {
            showCheck();
            setStatus(QStringLiteral("Checked in %1 runs of nec2c, %2 (%3).")
                          .arg(stats.runs)
                          .arg(duration(stats.elapsedMs), groundName(m_design.ground)));
        } else {
            const QString why = m_check ? m_check->error() : QString();
            m_check.reset();
            clearCheck();
            setStatus(why, stats.lastStatus != RunResult::Status::Cancelled);
        }
        emit checkFinished();
    } else if (job == Job::Refine) {
        showRefinement(stats);
        emit refineFinished();
    }
    if (m_pending != Job::None) {
        const Job next = m_pending;
        m_pending = Job::None;
        start(next);
    }
}

void NecCheckWindow::onGroundChosen(int index)
{
    const auto ground = Ground(m_ground->itemData(index).toInt());
    if (ground == m_design.ground)
        return;
    m_design.ground = ground;
    showDesign();
    clearCheck();
    clearRefinement();
    if (m_hasDesign)
        start(Job::Check);
}

void NecCheckWindow::showCheck()
{
    if (!m_check || !m_check->finished())
        return;
    m_checkShown = true;
    const CheckResult& r = m_check->result();
    for (int b = 0; b < 2; ++b) {
        const BandCheck& band = r.bands[b];
        if (band.resonanceMhz) {
            const double off = 100 * (*band.resonanceMhz / band.targetMhz - 1);
            m_resonance[b]->setText(QStringLiteral("%1 (%2% from f%3)")
                                        .arg(mhz(*band.resonanceMhz), (off >= 0 ? QStringLiteral("+") : QString()) + number(off, 2))
                                        .arg(b + 1));
        } else {
            m_resonance[b]->setText(band.resonanceNote);
        }
        const FeedPoint& at = band.atTarget();
        m_impedance[b]->setText(impedance(at.impedanceOhm));
        m_efficiency[b]->setText(at.efficiencyPercent ? number(*at.efficiencyPercent, 1) + QStringLiteral(" %")
                                                      : QStringLiteral("not reported"));
    }
    showSwr();
}

void NecCheckWindow::showSwr()
{
    if (!m_checkShown || !m_check)
        return;
    const double z0 = m_reference->value();
    for (int b = 0; b < 2; ++b) {
        const BandCheck& band = m_check->result().bands[b];
        m_swr[b]->setText(swr(standingWaveRatio(band.atTarget().impedanceOhm, z0)));
        if (m_chart[b]->pointCount() == 0)
            m_chart[b]->showSweep(band.sweep, band.targetMhz, z0);
        else
            m_chart[b]->setReference(z0);
    }
}

void NecCheckWindow::showRefinement(const StudyStats& stats)
{
    if (!m_refine)
        return;
    const QString effort = QStringLiteral("%1 runs of nec2c, %2").arg(stats.runs).arg(duration(stats.elapsedMs));
    if (m_refine->converged()) {
        const RobustRefineResult& r = m_refine->result();
        m_s1Refined->setText(metres(r.s1M));
        m_s2Refined->setText(metres(r.s2M));
        m_refineStats->setText(QStringLiteral("Resonates at %1 and %2: %3.%4")
                                   .arg(mhz(r.resonanceMhz[0]), mhz(r.resonanceMhz[1]), effort,
                                        r.searched ? tr(" Found by a search over the lengths, because %1.").arg(r.newtonStopped)
                                                   : QString()));
        setStatus(QStringLiteral("Refined S1 and S2 so that the simulated antenna resonates on both bands."));
        emit lengthsRefined(r.s1M, r.s2M);
    } else {
        const bool cancelled = stats.lastStatus == RunResult::Status::Cancelled;
        m_refineStats->setText(cancelled ? QStringLiteral("Cancelled.")
                                         : QStringLiteral("Not refined (%1).").arg(effort));
        setStatus(m_refine->error(), !cancelled);
    }
}

void NecCheckWindow::clearCheck()
{
    m_checkShown = false;
    for (int b = 0; b < 2; ++b) {
        for (QLabel* l : {m_resonance[b], m_impedance[b], m_swr[b], m_efficiency[b]})
            l->setText(QStringLiteral("—"));
        m_chart[b]->clear();
    }
}

void NecCheckWindow::clearRefinement()
{
    m_s1Refined->setText(QStringLiteral("—"));
    m_s2Refined->setText(QStringLiteral("—"));
    m_refineStats->setText(QString());
}

void NecCheckWindow::showDesign()
{
    if (!m_hasDesign) {
        m_designLabel->setText(QStringLiteral("No design yet."));
        return;
    }
    const Design& d = m_design;
    m_designLabel->setText(QStringLiteral("f1 %1, f2 %2; S1 %3, S2 %4; wire %5 mm, %6 m high; trap L %7 µH, C %8 pF, Q %9")
                               .arg(mhz(d.f1Mhz), mhz(d.f2Mhz), metres(d.s1M), metres(d.s2M), number(d.wireDiameterMm, 2),
                                    number(d.heightM, 1), number(d.inductanceUh, 3), number(d.capacitancePf, 1),
                                    number(d.q, 0)));
    m_s1Window->setText(metres(d.s1M));
    m_s2Window->setText(metres(d.s2M));
}

void NecCheckWindow::setBusy(Job job)
{
    const bool was = isBusy();
    m_job = job;
    const bool busy = isBusy();
    m_run->setEnabled(!busy);
    m_refineButton->setEnabled(!busy);
    m_ground->setEnabled(!busy);
    m_cancel->setEnabled(busy);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    if (was != busy)
        emit busyChanged(busy);
}

void NecCheckWindow::setStatus(const QString& text, bool problem)
{
    m_status->setText(text);
    m_status->setStyleSheet(problem ? QStringLiteral("color: #b00020; font-weight: bold;") : QString());
    m_status->setProperty("problem", problem);
}

QString NecCheckWindow::number(double v, int decimals) const
{
    QString s = QString::number(v, 'f', decimals);
    s.replace(QLatin1Char('.'), kelvane::decimalSeparator());
    return s;
}

QString NecCheckWindow::mhz(double v) const
{
    return number(v, 3) + QStringLiteral(" MHz");
}

QString NecCheckWindow::metres(double v) const
{
    return number(v, 3) + QStringLiteral(" m");
}

QString NecCheckWindow::impedance(std::complex<double> z) const
{
    const QString sign = z.imag() < 0 ? QStringLiteral(" − j") : QStringLiteral(" + j");
    return number(z.real(), 1) + sign + number(std::abs(z.imag()), 1) + QStringLiteral(" Ω");
}

QString NecCheckWindow::swr(double s) const
{
    if (!(s < 100))
        return QStringLiteral("above 100");
    return number(s, 2);
}

QString NecCheckWindow::duration(qint64 ms) const
{
    return number(ms / 1000.0, 2) + QStringLiteral(" s");
}
