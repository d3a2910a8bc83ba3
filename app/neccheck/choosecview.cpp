/*
 * Draws what a ChooseCSweep finds, as three charts and a table with one row per capacitor, and
 * turns a click or Enter into capacitorChosen(). The view keeps no results of its own: buttons and
 * setters pass through to the sweep, whose signals come back to the on...() methods, and these
 * read the sweep again to fill rows and redraw the plots. A capacitor's index in capacitors() is
 * also its table row and the index of its study. A change of design clears the screen at once,
 * though the engines of the old sweep may still be stopping.
 */
#include "app/neccheck/choosecview.h"

#include "app/neccheckviews/axisticks.h"
#include "app/words/necwords.h"
#include "app/windowfit/valuelabel.h"
#include "controls/decimalseparator.h"
#include "controls/numberformatting.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace kelvane::nec;

namespace kelvane::neccheck {

namespace {

// The order is that of the header labels in buildLayout(), and fillRow() counts on it: ColS1 comes
// right after ColC, and ColRuns stands last, so that a message can span the columns between and
// leave the run count visible.
enum Column { ColC, ColS1, ColS2, ColLeg, ColSwr1, ColSwr2, ColMatch, ColEff1, ColEff2, ColBw1, ColBw2, ColRuns, ColumnCount };

} // namespace

// The layout comes before the connections because the slots write to its widgets. The sweep is
// held by reference and has to stay alive as long as the view is in use.
ChooseCView::ChooseCView(ChooseCSweep& sweep, QWidget* parent) : QWidget(parent), m_sweep(sweep)
{
    setWindowTitle(tr("Choose C"));
    buildLayout();
    connect(&m_sweep, &ChooseCSweep::started, this, &ChooseCView::onStarted);
    // A refusal comes instead of started(), so the rows and buttons stay as they are and only the
    // status changes.
    connect(&m_sweep, &ChooseCSweep::refused, this,
            [this](const QList<Reason>& problems) { m_status->setText(kelvane::words::necSentences(problems)); });
    connect(&m_sweep, &ChooseCSweep::rowEnded, this, &ChooseCView::onRowEnded);
    connect(&m_sweep, &ChooseCSweep::progress, this, &ChooseCView::onProgress);
    connect(&m_sweep, &ChooseCSweep::finished, this, &ChooseCView::onFinished);
}

void ChooseCView::buildLayout()
{
    m_designLabel = new kelvane::windowfit::ValueLabel(tr("Design"));
    m_designLabel->setObjectName(QStringLiteral("chooseCDesignLabel"));
    m_designLabel->setWordWrap(true);
    m_startButton = new QPushButton(tr("Refine for each C"));
    m_startButton->setObjectName(QStringLiteral("chooseCStartButton"));
    m_cancelButton = new QPushButton(tr("Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("chooseCCancelButton"));
    m_cancelButton->setEnabled(false);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("chooseCProgress"));
    m_progress->setValue(0);
    m_progress->setAccessibleName(tr("Progress"));
    m_status = new kelvane::windowfit::ValueLabel(tr("Status"));
    m_status->setObjectName(QStringLiteral("chooseCStatus"));
    m_status->setWordWrap(true);
    connect(m_startButton, &QPushButton::clicked, this, &ChooseCView::start);
    connect(m_cancelButton, &QPushButton::clicked, this, &ChooseCView::cancel);

    // The calls must come in the order lengths, efficiency, bandwidth: each appends its lines to
    // m_lines and its chart to m_charts, and the other methods find them by number, the lines as
    // int(Curve) and the charts as 0, 1 and 2.
    auto makeChart = [this](const QString& title, const QString& unit, const QStringList& names) {
        auto* chart = new QChart;
        chart->setTitle(title);
        // Axis numbers with the decimal separator of every other number here.
        QLocale numbers = kelvane::decimalSeparator() == QLatin1Char(',') ? QLocale(QLocale::German) : QLocale::c();
        // With the German locale a group separator would write one thousand as 1.000, which is
        // easily read as a decimal number.
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        chart->setLocale(numbers);
        // Without this the axis labels would not follow the locale set above.
        chart->setLocalizeNumbers(true);
        auto* x = new QLogValueAxis;
        x->setTitleText(tr("C (pF)"));
        x->setBase(10);
        x->setLabelFormat(QStringLiteral("%.0f"));
        // Stands only until redraw() fits the axis to the capacitors.
        x->setRange(15, 250);
        x->setMinorTickCount(8);
        auto* y = new QValueAxis;
        y->setTitleText(unit);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (const QString& name : names) {
            auto* line = new QLineSeries;
            line->setName(name);
            // A line with a single point draws nothing, so the points are shown too; the first
            // capacitor to end is then visible at once.
            line->setPointsVisible(true);
            // The series has to belong to the chart before it can be attached to the chart's axes.
            chart->addSeries(line);
            line->attachAxis(x);
            line->attachAxis(y);
            connect(line, &QLineSeries::clicked, this, &ChooseCView::onPointClicked);
            m_lines << line;
        }
        m_charts << chart;
        auto* view = new QChartView(chart);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(320, 260);
        view->setAccessibleName(title);
        view->setAccessibleDescription(tr("%1 against C; the table below holds the same numbers.").arg(title));
        return view;
    };
    auto* lengths = makeChart(tr("Lengths of one leg"), tr("m"), {tr("S1"), tr("S2"), tr("S1 + S2")});
    m_noSolution = new QScatterSeries;
    m_noSolution->setName(tr("no lengths"));
    m_noSolution->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_noSolution->setColor(Qt::red);
    m_noSolution->setMarkerSize(9);
    // Shares the axes of the lengths chart but stays out of m_lines, where it would push the
    // efficiency and bandwidth lines away from their Curve values.
    m_charts[0]->addSeries(m_noSolution);
    m_noSolution->attachAxis(m_charts[0]->axes(Qt::Horizontal).first());
    m_noSolution->attachAxis(m_charts[0]->axes(Qt::Vertical).first());
    connect(m_noSolution, &QScatterSeries::clicked, this, &ChooseCView::onPointClicked);
    auto* efficiency = makeChart(tr("Efficiency (trap and wire loss)"), tr("%"), {tr("f1"), tr("f2")});
    auto* bandwidth = makeChart(tr("2:1 bandwidth"), tr("kHz"), {tr("f1"), tr("f2")});
    lengths->setObjectName(QStringLiteral("lengthsChart"));
    efficiency->setObjectName(QStringLiteral("efficiencyChart"));
    bandwidth->setObjectName(QStringLiteral("bandwidthChart"));

    m_table = new QTableWidget(0, ColumnCount);
    m_table->setObjectName(QStringLiteral("chooseCTable"));
    m_table->setHorizontalHeaderLabels({tr("C (pF)"), tr("S1 (m)"), tr("S2 (m)"), tr("S1 + S2 (m)"), tr("SWR f1"),
                                        tr("SWR f2"), tr("2:1 on both"), tr("Eff. f1 (%)"), tr("Eff. f2 (%)"),
                                        tr("2:1 BW f1 (kHz)"), tr("2:1 BW f2 (kHz)"), tr("Runs")});
    m_table->horizontalHeaderItem(ColMatch)->setToolTip(
        tr("Resonant on both bands and matched within 2:1 at f1 and f2 at the refined lengths."));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) { chooseRow(row); });
    m_table->setToolTip(tr("Click a capacitor to use it in the main window."));
    m_table->setAccessibleName(tr("Capacitors"));
    m_table->setAccessibleDescription(tr("Enter uses the capacitor of the current row in the main window."));
    // Enter chooses from the keyboard what a click chooses.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Qt tells the main Enter key from the one on the number pad, hence two shortcuts. They
        // act only while the table itself has the focus, so Enter on a button does not choose a
        // capacitor.
        auto* choose = new QShortcut(QKeySequence(key), m_table, nullptr, nullptr, Qt::WidgetShortcut);
        // With no current row this passes -1, which chooseRow() ignores.
        connect(choose, &QShortcut::activated, this, [this] { chooseRow(m_table->currentRow()); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startButton);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_progress, 1);
    auto* charts = new QHBoxLayout;
    charts->addWidget(lengths);
    charts->addWidget(efficiency);
    charts->addWidget(bandwidth);
    auto* hint = new QLabel(tr("Click a capacitor, on a plot or in the table, or press Enter on its row, to set it in "
                               "the main window."));
    auto* top = new QVBoxLayout(this);
    top->addWidget(m_designLabel);
    top->addLayout(buttons);
    top->addWidget(m_status);
    top->addLayout(charts, 3);
    top->addWidget(hint);
    top->addWidget(m_table, 2);
}

void ChooseCView::setDesign(const Design& design)
{
    // A reason noted before belongs to an earlier change. followDesign() sets its own after
    // calling this method; set before, it would be lost here.
    m_whyCleared.clear();
    m_sweep.setDesign(design);  // what is running belongs to the design before
    m_designLabel->setText(tr("%1 and %2 MHz, %3 mm wire, Q %4, %5. Each capacitor starts from the window's method "
                              "and is refined with nec2c.")
                               .arg(kelvane::formatForUser(design.f1Mhz, 3), kelvane::formatForUser(design.f2Mhz, 3), kelvane::formatForUser(design.wireDiameterMm, 2),
                                    kelvane::formatForUser(design.q, 0), kelvane::words::groundName(design.ground)));
    clearResults();
}

void ChooseCView::followDesign(const Design& design, double referenceOhm)
{
    // A design that comes back with only its capacitor or the found lengths changed, as after a
    // pick from this table, leaves the results on show.
    if (!m_sweep.differsInWhatItKeeps(design, referenceOhm))
        return;
    // Read before setDesign(), which forgets the results.
    const bool hadResults = m_sweep.hasResults();
    setDesign(design);
    setReferenceImpedance(referenceOhm);
    if (hadResults) {
        // Kept as well as shown: when the old sweep ends, onFinished() clears the status and then
        // puts this sentence back.
        m_whyCleared = designChanged();  // what is running ends later
        m_status->setText(m_whyCleared);
    }
}

QString ChooseCView::designChanged() const
{
    return tr("The design changed: press \"%1\" to refine for it.").arg(m_startButton->text());
}

void ChooseCView::setEnginePath(const QString& path)
{
    m_sweep.setEnginePath(path);
}

void ChooseCView::setTimeLimit(std::chrono::milliseconds limit)
{
    m_sweep.setTimeLimit(limit);
}

// Leaves the results on show as they are. followDesign() is what drops them for a new impedance,
// and it compares with the old value before it calls this.
void ChooseCView::setReferenceImpedance(double ohm)
{
    m_sweep.setReferenceImpedance(ohm);
}

void ChooseCView::setCapacitors(const QList<double>& capacitorsPf)
{
    // The new list goes in first, because clearResults() ends in redraw(), which fits the C axes
    // to it.
    m_sweep.setCapacitors(capacitorsPf);
    clearResults();
}

void ChooseCView::setParallelRuns(int n)
{
    m_sweep.setParallelRuns(n);
}

bool ChooseCView::isRunning() const
{
    return m_sweep.isRunning();
}

void ChooseCView::clearResults()
{
    // A running sweep keeps its studies until its engines have stopped; what
    // it has found goes off the screen at once.
    m_sweep.forgetEnded();
    clearShown();
}

// Empties the screen and leaves the sweep alone, which is what onStarted() needs: by then the
// sweep already holds its new studies.
void ChooseCView::clearShown()
{
    // fillRow() sets spans but does not remove them, and a new item in a cell does not undo one,
    // so each sweep has to begin without them.
    m_table->clearSpans();
    m_table->setRowCount(0);
    m_progress->setValue(0);
    m_status->clear();
    redraw();
}

// Nothing changes on screen yet: rows and buttons wait for started(), which comes later if a
// forgotten sweep has still to stop.
void ChooseCView::start()
{
    m_sweep.start();
}

void ChooseCView::onStarted()
{
    clearShown();
    const qsizetype count = m_sweep.capacitors().size();
    m_table->setRowCount(int(count));
    for (int i = 0; i < count; ++i)
        fillRow(i);
    m_startButton->setEnabled(false);
    m_cancelButton->setEnabled(true);
    // Names the smaller of the two counts: with 8 parallel runs and 5 capacitors it says 5
    // engines.
    m_status->setText(tr("Refining for %n capacitor(s) on %1 engines at once...", nullptr, int(count))
                          .arg(std::min<qsizetype>(m_sweep.engines().parallelRuns(), count)));
}

// Unlike closing the view, this keeps the rows already found: onFinished() then changes the status
// and the buttons and leaves the table alone.
void ChooseCView::cancel()
{
    m_sweep.cancel();
}

void ChooseCView::closeEvent(QCloseEvent* event)
{
    // A sweep keeps every core busy for a minute or more: nobody is left to
    // see it once the view is closed, so it stops with it, as the check's own
    // run stops with the check window. What it found goes too, and the view
    // opens again on a clean slate.
    m_sweep.stopForgotten();
    // With no reason kept, the forgotten sweep's late onFinished() leaves the status empty.
    m_whyCleared.clear();
    clearResults();
    QWidget::closeEvent(event);
}

void ChooseCView::onProgress(int done, int total)
{
    // The range goes first, since the bar ignores a value outside it. A maximum of 0 would turn
    // the bar into a busy indicator, so it is at least 1.
    m_progress->setRange(0, std::max(1, total));
    m_progress->setValue(done);
}

void ChooseCView::onRowEnded(int row)
{
    fillRow(row);
    // Studies may end in any order, so the plots are rebuilt whole rather than added to, and the
    // lines join their points in the order of the capacitors.
    redraw();
}

void ChooseCView::onFinished(bool cancelled, bool forgotten)
{
    m_startButton->setEnabled(true);
    m_cancelButton->setEnabled(false);
    if (forgotten) {
        clearResults();
        // Has to follow clearResults(), which wipes the status. The exchange empties the kept
        // reason, so it is shown once.
        m_status->setText(std::exchange(m_whyCleared, {}));
        emit finished();
        return;
    }
    // A capacitor whose simulation failed has no answer at all, not "no
    // lengths": the status says so first, with the first reason; each row has its own.
    const ChooseCSweep::Summary summary = m_sweep.summary();
    // Found and failed need not add up to the rows: of 10 capacitors with 2 failed and 7 found,
    // one ended without lengths and says why in its own row.
    const int rows = m_sweep.rows();
    if (cancelled)
        m_status->setText(tr("Cancelled."));
    else if (summary.failed > 0)
        // In one pass: the engine's words quoted in the reason may hold a "%".
        m_status->setText(tr("The simulation failed for %1 of %2 capacitors: %3 Lengths found for %4 of %2.")
                              .arg(QString::number(summary.failed), QString::number(rows),
                                   kelvane::words::necSentence(summary.firstFailure), QString::number(summary.found)));
    else
        m_status->setText(tr("Lengths found for %1 of %2 capacitors. Click one to use it.").arg(summary.found).arg(rows));
    emit finished();
}

QList<CapacitorPoint> ChooseCView::points() const
{
    return m_sweep.points();
}

// Writes a row in one of four forms: still running, simulation failed, no lengths, or lengths with
// their figures. It runs once when the sweep starts and again when the row ends, so the second
// call has to overwrite all that the first one left.
void ChooseCView::fillRow(int row)
{
    auto set = [this, row](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // The table owns the item and deletes the one it replaces.
        m_table->setItem(row, column, item);
    };
    set(ColC, kelvane::formatForUser(m_sweep.capacitors()[row], 0));
    for (int c = ColS1; c < ColumnCount; ++c)
        set(c, QString());
    if (!m_sweep.hasEnded(row)) {
        set(ColS1, tr("..."));
        return;
    }
    const CapacitorStudy& study = m_sweep.study(row);
    // A sentence across the row's columns, cut short where it is long, whole in
    // its tooltip; it leaves the columns as wide as their numbers need.
    auto explain = [this, row](const QString& why, int columns) {
        auto* item = new QTableWidgetItem(why);
        item->setToolTip(why);
        item->setSizeHint(QSize(0, 0));
        m_table->setItem(row, ColS1, item);
        m_table->setSpan(row, ColS1, 1, columns);
    };
    // Tested before point() is read, because a failed study has no answer. The sentence takes the
    // Runs column too, 11 columns in all.
    if (study.failed()) {
        explain(kelvane::words::necSentence(study.error()), ColumnCount - ColS1);
        return;
    }
    const CapacitorPoint& p = study.point();
    if (!p.converged) {
        // Spans 10 columns, one fewer than for a failure, so that Runs can still show its count.
        explain(kelvane::words::necSentence(p.reason), ColRuns - ColS1);
        set(ColRuns, QString::number(p.runs));
        return;
    }
    set(ColS1, kelvane::formatForUser(p.s1M, 3));
    set(ColS2, kelvane::formatForUser(p.s2M, 3));
    set(ColLeg, kelvane::formatForUser(p.legM(), 3));
    // Anything not below 100, infinity and not-a-number included, fails the comparison and gets
    // the words instead of a figure.
    for (int b = 0; b < 2; ++b)
        set(b == 0 ? ColSwr1 : ColSwr2, p.swr[b] < 100 ? kelvane::formatForUser(p.swr[b], 2) : tr("above 100"));
    set(ColMatch, p.matchesBoth() ? tr("yes") : tr("no"));
    set(ColEff1, std::isfinite(p.efficiencyPercent[0]) ? kelvane::formatForUser(p.efficiencyPercent[0], 1) : QString());
    set(ColEff2, std::isfinite(p.efficiencyPercent[1]) ? kelvane::formatForUser(p.efficiencyPercent[1], 1) : QString());
    set(ColBw1, kelvane::formatForUser(p.bandwidthKhz[0], 0));
    set(ColBw2, kelvane::formatForUser(p.bandwidthKhz[1], 0));
    set(ColRuns, QString::number(p.runs));
}

QList<QPointF> ChooseCView::plotted(Curve curve) const
{
    // NoSolution comes after the seven lines in Curve and has no entry in m_lines, so it must not
    // reach the index below.
    if (curve == Curve::NoSolution)
        return m_noSolution->points();
    return m_lines[int(curve)]->points();
}

void ChooseCView::redraw()
{
    for (QLineSeries* line : std::as_const(m_lines))
        line->clear();
    m_noSolution->clear();
    double longest = 0, lowestEff = 100, widest = 0;
    for (const CapacitorPoint& p : points()) {
        if (!p.converged)
            continue;
        const double c = p.capacitancePf;
        m_lines[int(Curve::S1)]->append(c, p.s1M);
        m_lines[int(Curve::S2)]->append(c, p.s2M);
        m_lines[int(Curve::Leg)]->append(c, p.legM());
        for (int b = 0; b < 2; ++b) {
            // A capacitor without a finite efficiency is passed over on this curve only; it keeps
            // its other points and does not disturb the axis limit.
            if (std::isfinite(p.efficiencyPercent[b])) {
                // Relies on the F1 and F2 entries of Curve standing side by side: b = 1 turns
                // EfficiencyF1 into EfficiencyF2.
                m_lines[int(Curve::EfficiencyF1) + b]->append(c, p.efficiencyPercent[b]);
                lowestEff = std::min(lowestEff, p.efficiencyPercent[b]);
            }
            m_lines[int(Curve::BandwidthF1) + b]->append(c, p.bandwidthKhz[b]);
            widest = std::max(widest, p.bandwidthKhz[b]);
        }
        longest = std::max(longest, p.legM());
    }
    // The marks lie at zero on the lengths chart. points() leaves out failed simulations, so a
    // mark means a study that ended without lengths.
    for (const CapacitorPoint& p : points())
        if (!p.converged)
            m_noSolution->append(p.capacitancePf, 0);
    auto range = [this](int chart, double low, double high) {
        auto* y = qobject_cast<QValueAxis*>(m_charts[chart]->axes(Qt::Vertical).value(0));
        if (!y)
            return;
        // Ticks on round values, as on the check's own plots.
        const kelvane::neccheckviews::AxisRange nice = kelvane::neccheckviews::niceRange(low, high, 6);
        const kelvane::neccheckviews::AxisTicks ticks = kelvane::neccheckviews::niceTicks(nice.low, nice.high, 6);
        y->setRange(nice.low, nice.high);
        y->setTickType(QValueAxis::TicksDynamic);
        // Ticks stand whole steps away from the anchor: from 0 with a step of 5 they come at 0, 5
        // and 10.
        y->setTickAnchor(nice.low);
        y->setTickInterval(ticks.step);
        // Builds a printf format: two decimals give "%.2f".
        y->setLabelFormat(QStringLiteral("%.%1f").arg(ticks.decimals));
    };
    // Leaves a tenth of headroom, so a longest leg of 20 m asks for 22 m; with nothing found the
    // axis still gets a height.
    range(0, 0, longest > 0 ? longest * 1.1 : 1);
    // Rounds down to a whole ten: a lowest efficiency of 87.3 % starts the axis at 80.
    range(1, std::max(0.0, std::floor(lowestEff / 10) * 10), 100);
    range(2, 0, widest > 0 ? widest * 1.1 : 1);
    const QList<double>& capacitors = m_sweep.capacitors();
    // For an empty list minmax_element() returns end(), which must not be read; the C axes then
    // keep their range.
    if (capacitors.isEmpty())
        return;
    const auto [lo, hi] = std::minmax_element(capacitors.begin(), capacitors.end());
    // The margin is a factor, which looks equally wide at both ends of a logarithmic axis: 20 to
    // 200 pF is shown as 16 to 250.
    for (QChart* chart : std::as_const(m_charts))
        if (auto* axis = qobject_cast<QLogValueAxis*>(chart->axes(Qt::Horizontal).value(0)))
            axis->setRange(*lo / 1.25, *hi * 1.25);
}

void ChooseCView::onPointClicked(const QPointF& point)
{
    int nearest = -1;
    double distance = std::numeric_limits<double>::infinity();
    const QList<double>& capacitors = m_sweep.capacitors();
    for (int i = 0; i < capacitors.size(); ++i) {
        // Compares ratios, which are the distances seen on the logarithmic axis. A click on the
        // line at 30 pF, between 20 and 40, goes to 40, since 40/30 is a smaller step than 30/20.
        const double d = std::abs(std::log(capacitors[i] / point.x()));
        if (d < distance) {
            distance = d;
            nearest = i;
        }
    }
    if (nearest >= 0)
        chooseRow(nearest);
}

// Table, keyboard and plots all end here, and a row can be chosen whether or not it has ended. The
// value sent comes from the list, because the cell shows it rounded to whole picofarads.
void ChooseCView::chooseRow(int row)
{
    if (row < 0 || row >= m_sweep.capacitors().size())
        return;
    m_table->selectRow(row);
    emit capacitorChosen(m_sweep.capacitors()[row]);
}

} // namespace kelvane::neccheck
