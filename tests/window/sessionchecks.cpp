#include "sessionchecks.h"

#include "app/design/designcalculation.h"
#include "app/designfile/designfile.h"
#include "app/designfile/designfileactions.h"
#include "app/neccheck/neccheckplugin.h"
#include "app/neccheckviews/bandsummaryview.h"
#include "app/words/necwords.h"
#include "app/sheet/sheetcontent.h"
#include "app/trapbuilder/trapbuilderwindow.h"
#include "calc/lengthcheck.h"
#include "calc/trapbuilder.h"
#include "controls/numberformatting.h"

#include <QApplication>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <limits>

using kelvane::neccheck::NecCheckPlugin;
using kelvane::neccheckviews::BandSummaryView;
using kelvane::trapbuilder::TrapBuilderWindow;
using kelvane::window::TfrmMain;

using kelvane::nec::Design;
using kelvane::nec::sameDesign;

namespace session {

namespace {

QString mhz(double v)
{
    return kelvane::formatForUser(v, 3) + QStringLiteral(" MHz");
}

QString metres(double v)
{
    return std::isfinite(v) ? kelvane::formatForUser(v, 3) + QStringLiteral(" m") : QStringLiteral("—");
}

// What Choose C refines for: the design less what its sweep varies.
Design swept(Design d)
{
    d.capacitancePf = d.inductanceUh = d.s1M = d.s2M = 0;
    return d;
}

// The design less the lengths, which the trim assistant may take refined.
Design withoutLengths(Design d)
{
    d.s1M = d.s2M = 0;
    return d;
}

QString trimLine(const Design& d, const QString& s1, const QString& s2)
{
    return QStringLiteral("%1 and %2 MHz with S1 %3 m and S2 %4 m, %5 pF, %6.")
        .arg(kelvane::formatForUser(d.f1Mhz, 3), kelvane::formatForUser(d.f2Mhz, 3), s1, s2,
             kelvane::formatForUser(d.capacitancePf, 0), kelvane::words::groundName(d.ground));
}

QString text(const QWidget* window, const char* label)
{
    const auto* found = window->findChild<QLabel*>(QLatin1String(label));
    return found ? found->text() : QStringLiteral("(no label %1)").arg(QLatin1String(label));
}

// "shows A, expected B" for a control of a window.
QString mismatch(const QString& where, const QString& shown, const QString& expected)
{
    return QStringLiteral("%1 shows \"%2\", expected \"%3\"").arg(where, shown, expected);
}

int plottedPoints(const QWidget* view)
{
    int points = 0;
    for (const QChartView* chart : view->findChildren<QChartView*>())
        for (const QAbstractSeries* series : chart->chart()->series())
            if (const auto* xy = qobject_cast<const QXYSeries*>(series))
                points += int(xy->count());
    return points;
}

// The labels of a window by their names, each with its text and whether it
// is on show.
QMap<QString, QString> namedLabels(const QWidget& window)
{
    QMap<QString, QString> labels;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty())
            labels.insert(label->objectName(),
                          label->text() + (label->isVisibleTo(&window) ? QString() : QStringLiteral(" (hidden)")));
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->objectName().isEmpty())
            labels.insert(button->objectName(), button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    return labels;
}

} // namespace

QString checkDesignLine(const Design& d)
{
    return QStringLiteral("f1 %1, f2 %2; S1 %3, S2 %4; wire %5 mm, %6 m high; trap L %7 µH, C %8 pF, Q %9")
        .arg(mhz(d.f1Mhz), mhz(d.f2Mhz), metres(d.s1M), metres(d.s2M), kelvane::formatForUser(d.wireDiameterMm, 2),
             kelvane::formatForUser(d.heightM, 1), kelvane::formatForUser(d.inductanceUh, 3),
             kelvane::formatForUser(d.capacitancePf, 1), kelvane::formatForUser(d.q, 0));
}

QString chooseCDesignLine(const Design& d)
{
    return QStringLiteral("%1 and %2 MHz, %3 mm wire, Q %4, %5. Each capacitor starts from the window's method "
                          "and is refined with nec2c.")
        .arg(kelvane::formatForUser(d.f1Mhz, 3), kelvane::formatForUser(d.f2Mhz, 3),
             kelvane::formatForUser(d.wireDiameterMm, 2), kelvane::formatForUser(d.q, 0), kelvane::words::groundName(d.ground));
}

QString trimDesignLine(const Design& d)
{
    return trimLine(d, kelvane::formatForUser(d.s1M, 3), kelvane::formatForUser(d.s2M, 3));
}

QWidget* checkWindow(WindowFixture& fixture)
{
    return fixture.window().necCheckPlugin() ? fixture.window().necCheckWindow() : nullptr;
}

QWidget* chooseCView(WindowFixture& fixture)
{
    QWidget* check = checkWindow(fixture);
    return check ? check->findChild<QWidget*>(QStringLiteral("chooseCView")) : nullptr;
}

QWidget* trimView(WindowFixture& fixture)
{
    QWidget* check = checkWindow(fixture);
    return check ? check->findChild<QWidget*>(QStringLiteral("trimView")) : nullptr;
}

StudyWatch::StudyWatch(WindowFixture& fixture) : m_fixture(fixture)
{
    qApp->installEventFilter(this);
}

StudyWatch::~StudyWatch()
{
    qApp->removeEventFilter(this);
}

StudyOrigin StudyWatch::now(const char* lineName) const
{
    StudyOrigin origin;
    origin.design = m_fixture.window().necDesign();
    if (QWidget* check = checkWindow(m_fixture)) {
        origin.design.ground = m_fixture.window().necCheckPlugin()->design(check).ground;
        origin.referenceOhm = m_fixture.window().necCheckPlugin()->referenceImpedance(check);
        if (const auto* line = check->findChild<QLabel*>(QLatin1String(lineName)))
            origin.line = line->text();
    }
    return origin;
}

void StudyWatch::watchAdvice(QWidget* trimView)
{
    if (trimView == m_adviceWatched)
        return;
    m_adviceWatched = trimView;
    auto* solve = trimView->findChild<QAbstractButton*>(QStringLiteral("trimSolveButton"));
    // Connected after the view's own handler: the advice is on show when it runs.
    connect(solve, &QAbstractButton::clicked, this, [this, trimView] {
        AdviceOrigin origin;
        origin.advice = trimView->findChild<QLabel*>(QStringLiteral("trimAdvice"))->text();
        origin.measuredMhz[0] = trimView->findChild<QDoubleSpinBox*>(QStringLiteral("trimMeasuredF1"))->value();
        origin.measuredMhz[1] = trimView->findChild<QDoubleSpinBox*>(QStringLiteral("trimMeasuredF2"))->value();
        m_advice = origin;
    });
}

bool StudyWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::EnabledChange)
        return false;
    const auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || button->isEnabled())
        return false;
    // The start buttons go grey as the study starts, after the view has taken its design.
    if (button->objectName() == QLatin1String("chooseCStartButton"))
        m_chooseC = now("chooseCDesignLabel");
    else if (button->objectName() == QLatin1String("trimMeasureButton"))
        m_trim = now("trimDesignLabel");
    return false;
}

WindowChecks::WindowChecks(WindowFixture& fixture) : m_fixture(fixture), m_watch(fixture)
{
    m_judging = std::make_unique<kelvane::ScopedServices>([this](kelvane::Services& s) {
        auto recorded = s.errorDialog;
        s.errorDialog = [this, recorded](const kelvane::ErrorReport& report) {
            ++m_coverage.errorDialogs;
            const auto fresh = kelvane::design::calculateDesign(m_fixture.window().shownDesign().inputs);
            if (fresh.ok())
                m_dialogProblems << QStringLiteral("main window: an error dialog (%1) for inputs that calculate")
                                        .arg(report.text.section(QLatin1Char('\n'), 0, 0));
            return recorded ? recorded(report) : kelvane::ErrorChoice::Ok;
        };
    });
}

WindowChecks::~WindowChecks() = default;

Design WindowChecks::currentDesign() const
{
    Design design = m_fixture.window().necDesign();
    if (QWidget* check = checkWindow(m_fixture))
        design.ground = m_fixture.window().necCheckPlugin()->design(check).ground;
    return design;
}

QString Coverage::summary() const
{
    return QStringLiteral("of %1 steps checked: all main results %2, a design to simulate %3; windows: trap builder %4, "
                          "NEC-2 check %5, Choose C %6, trim assistant %7; the check of the design shown %8, with its "
                          "refinement %9, results marked as an earlier design's %10, Choose C points %11, trim table %12; "
                          "%13 error dialogs")
        .arg(checks).arg(mainResults).arg(simulatable).arg(builder).arg(checkWindow).arg(chooseC).arg(trim)
        .arg(checkReports).arg(refinements).arg(staleMarks).arg(chooseCPoints).arg(trimTables).arg(errorDialogs);
}

QStringList WindowChecks::problems()
{
    ++m_coverage.checks;
    QStringList found = std::exchange(m_dialogProblems, {});
    const auto expected = expectedResultTexts(m_fixture);
    if (std::all_of(expected.cbegin(), expected.cend(), [](const auto& text) { return text.has_value(); })
        && !m_fixture.field("dneS1m")->text().isEmpty())
        ++m_coverage.mainResults;
    if (kelvane::nec::validate(currentDesign()).isEmpty())
        ++m_coverage.simulatable;
    found << mainWindowProblems() << builderProblems() << checkProblems() << chooseCProblems() << trimProblems();
    return found;
}

// A result field shows what a fresh calculation gives, or nothing (a result
// cleared while its input is being typed or after an error).
QStringList WindowChecks::mainWindowProblems() const
{
    using kelvane::calc::Quantity;
    QStringList found;
    const auto expected = expectedResultTexts(m_fixture);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString shown = m_fixture.field(it.key().toLatin1().constData())->text();
        if (!shown.isEmpty() && shown != it.value().value_or(QString()))
            found << mismatch(QStringLiteral("main window: ") + it.key(), shown, it.value().value_or(QStringLiteral("nothing")));
    }

    // The note beside the buttons: the warning on the lengths, and what
    // "Find A and B" found, speak of the inputs shown.
    const auto* note = m_fixture.window().findChild<QLabel*>(QStringLiteral("lblAngles"));
    const kelvane::design::Inputs inputs = m_fixture.window().shownDesign().inputs;
    const auto fresh = kelvane::design::calculateDesign(inputs);
    // The warning is on the lengths on show (a field too small for its number
    // still has one), which a fresh calculation gives.
    const auto onShow = [this](const char* name) {
        const TDecimalNumberEdit* field = m_fixture.field(name);
        return !field->text().isEmpty() || !field->placeholderText().isEmpty();
    };
    auto [s1Feet, s2Feet] = expectedLengthsFeet(m_fixture);
    if (!onShow("dneS1m") || !onShow("dneS2m"))
        s1Feet = s2Feet = std::numeric_limits<double>::quiet_NaN();
    const bool warned = kelvane::calc::checkLengths(inputs[Quantity::AngleA], s1Feet, s2Feet, inputs[Quantity::F1]).cannotBeRight();
    if (note->property("lengthWarning").toBool() != warned)
        found << QStringLiteral("main window: the note %1 that the lengths cannot be right; for the inputs shown they %2")
                     .arg(warned ? QStringLiteral("does not say") : QStringLiteral("says"),
                          warned ? QStringLiteral("cannot") : QStringLiteral("can"));
    // What NEC-2 found for the lengths comes from a check of the design shown,
    // over the ground the check now has.
    if (note->property("simulationNote").toBool()) {
        if (QWidget* check = checkWindow(m_fixture)) {
            const QString ground = kelvane::words::groundName(m_fixture.window().necCheckPlugin()->design(check).ground);
            const QString said = QStringLiteral("In NEC-2 (") + ground.section(QStringLiteral(" ("), 0, 0) + QLatin1Char(')');
            if (!note->text().contains(said))
                found << QStringLiteral("main window: the note on the simulated lengths is not \"%1\": %2").arg(said, note->text());
        } else {
            found << QStringLiteral("main window: the note speaks of a simulation, and no NEC-2 check was ever opened");
        }
    }
    const QString first = note->text().section(QLatin1Char('\n'), 0, 0);
    if (first.startsWith(QLatin1String("A = "))) {
        kelvane::design::FoundAngles angles;
        if (fresh.ok())
            kelvane::design::calculateWithFoundAngles(*fresh.design, angles);
        const QString solved = QStringLiteral("A = %1°, B = %2°").arg(kelvane::formatForUser(angles.exactA, 6),
                                                                      kelvane::formatForUser(angles.exactB, 6));
        if (!angles.found || !first.startsWith(solved))
            found << QStringLiteral("main window: the note says \"%1\"; for the inputs shown %2")
                         .arg(first, angles.found ? solved : QStringLiteral("no angles are found"));
    }
    return found;
}

// The builder works for the trap the main window shows, and shows what a new
// builder shows for that trap with the same settings.
QStringList WindowChecks::builderProblems()
{
    TrapBuilderWindow* builder = m_fixture.window().trapBuilderWindow();
    if (!builder)
        return {};
    QStringList found;
    ++m_coverage.builder;
    const kelvane::calc::TrapDesign shown = m_fixture.window().trapDesign();
    if (!(builder->design() == shown))
        found << QStringLiteral("trap builder: works for f0 %1 MHz, L %2 µH, C %3 pF, Q %4; the main window shows "
                                "f0 %5 MHz, L %6 µH, C %7 pF, Q %8")
                     .arg(builder->design().f0Mhz).arg(builder->design().inductanceUh).arg(builder->design().capacitancePf)
                     .arg(builder->design().q).arg(shown.f0Mhz).arg(shown.inductanceUh).arg(shown.capacitancePf).arg(shown.q);
    if (!m_referenceBuilder)
        m_referenceBuilder = std::make_unique<TrapBuilderWindow>();
    m_referenceBuilder->setSettings(builder->settings());
    m_referenceBuilder->setDesign(shown);
    if (!(m_referenceBuilder->settings() == builder->settings()))
        found << QStringLiteral("trap builder: its settings do not come back as they were when set again");
    // The offer to refine the lengths comes from what the user did, not from
    // the settings and the design: a new builder has none. While it stands,
    // the note beside the coax page's button is the offer's, and it may stand
    // only while the design has no lengths to build.
    QMap<QString, QString> expected = namedLabels(*m_referenceBuilder);
    QMap<QString, QString> onShow = namedLabels(*builder);
    const bool offered = builder->offersRefinement();
    if (offered) {
        expected.remove(QStringLiteral("useCoaxNote"));
        onShow.remove(QStringLiteral("useCoaxNote"));
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (onShow.value(it.key()) != it.value())
            found << mismatch(QStringLiteral("trap builder: ") + it.key(), onShow.value(it.key()), it.value());
    }
    const auto* refine = builder->findChild<QPushButton*>(QStringLiteral("refineCoax"));
    if (offered != refine->isVisibleTo(builder))
        found << QStringLiteral("trap builder: the offer to refine the lengths is %1, and its button %2")
                     .arg(offered ? QStringLiteral("made") : QStringLiteral("not made"),
                          refine->isVisibleTo(builder) ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (offered && !text(builder, "useCoaxNote").startsWith(QLatin1String("The capacitor is now ")))
        found << QStringLiteral("trap builder: offers to refine the lengths, and the note beside the button says \"%1\"")
                     .arg(text(builder, "useCoaxNote"));
    if (offered && m_fixture.window().lengthsToBuild())
        found << QStringLiteral("trap builder: offers to refine the lengths of a design that has lengths to build");
    return found;
}

QStringList WindowChecks::checkProblems()
{
    QWidget* check = checkWindow(m_fixture);
    if (!check)
        return {};
    QStringList found;
    ++m_coverage.checkWindow;
    NecCheckPlugin& plugin = *m_fixture.window().necCheckPlugin();
    const Design current = currentDesign();
    if (!sameDesign(plugin.design(check), current))
        found << mismatch(QStringLiteral("NEC-2 check: its design"), checkDesignLine(plugin.design(check)),
                          checkDesignLine(current));
    if (text(check, "designLabel") != checkDesignLine(current))
        found << mismatch(QStringLiteral("NEC-2 check: designLabel"), text(check, "designLabel"), checkDesignLine(current));
    if (text(check, "s1WindowLabel") != metres(current.s1M) || text(check, "s2WindowLabel") != metres(current.s2M))
        found << mismatch(QStringLiteral("NEC-2 check: the window's S1 and S2"),
                          text(check, "s1WindowLabel") + QStringLiteral(", ") + text(check, "s2WindowLabel"),
                          metres(current.s1M) + QStringLiteral(", ") + metres(current.s2M));

    // Only what belongs to the design shown can be exported.
    const bool exportable = check->findChild<QPushButton*>(QStringLiteral("exportDeckButton"))->isEnabled();
    if (exportable && !plugin.simulation(check).check)
        found << QStringLiteral("NEC-2 check: exports offered with no check of the design shown");

    // Results marked as an earlier design's may be anything; unmarked ones
    // belong to the design shown.
    if (check->findChild<QLabel*>(QStringLiteral("staleNoteLabel"))->isVisibleTo(check)) {
        ++m_coverage.staleMarks;
        if (check->findChild<QWidget*>(QStringLiteral("resultsArea"))->isEnabled())
            found << QStringLiteral("NEC-2 check: results marked as an earlier design's are not greyed");
        return found;
    }
    const kelvane::nec::CheckFindings simulation = plugin.simulation(check);
    // The figures are those a new summary shows for the check on show, or for none.
    if (!m_referenceSummary)
        m_referenceSummary = std::make_unique<BandSummaryView>();
    if (simulation.check) {
        ++m_coverage.checkReports;
        if (!sameDesign(simulation.check->design, current))
            found << mismatch(QStringLiteral("NEC-2 check: the check on show is of"),
                              checkDesignLine(simulation.check->design), checkDesignLine(current));
        // Once the refined antenna's check has run, the figures describe it.
        m_referenceSummary->showReport(simulation.refinedCheck ? *simulation.refinedCheck : *simulation.check,
                                       plugin.referenceImpedance(check));
    } else {
        m_referenceSummary->clear();
    }
    const QMap<QString, QString> expectedSummary = namedLabels(*m_referenceSummary);
    const QMap<QString, QString> summaryShown = namedLabels(*check->findChild<QGroupBox*>(QStringLiteral("bandSummary")));
    for (auto it = expectedSummary.cbegin(); it != expectedSummary.cend(); ++it) {
        if (summaryShown.value(it.key()) != it.value())
            found << mismatch(QStringLiteral("NEC-2 check: ") + it.key(), summaryShown.value(it.key()), it.value());
    }

    const QString refined = text(check, "s1RefinedLabel") + QStringLiteral(", ") + text(check, "s2RefinedLabel");
    if (simulation.refinement) {
        ++m_coverage.refinements;
        const auto& r = *simulation.refinement;
        if (!sameDesign(r.from, current))
            found << mismatch(QStringLiteral("NEC-2 check: the refinement on show started from"),
                              checkDesignLine(r.from), checkDesignLine(current));
        if (refined != metres(r.s1M) + QStringLiteral(", ") + metres(r.s2M))
            found << mismatch(QStringLiteral("NEC-2 check: the refined S1 and S2"), refined,
                              metres(r.s1M) + QStringLiteral(", ") + metres(r.s2M));
    } else if (refined != QStringLiteral("—, —")) {
        found << mismatch(QStringLiteral("NEC-2 check: the refined S1 and S2 of no refinement"), refined, QStringLiteral("—, —"));
    }
    Design cut = current;
    if (simulation.refinement) {
        cut.s1M = simulation.refinement->s1M;
        cut.s2M = simulation.refinement->s2M;
    }
    if (simulation.refinedCheck && !sameDesign(simulation.refinedCheck->design, cut))
        found << mismatch(QStringLiteral("NEC-2 check: the refined lengths' check is of"),
                          checkDesignLine(simulation.refinedCheck->design), checkDesignLine(cut));
    if (simulation.trim) {
        const auto& t = *simulation.trim;
        if (t.targetMhz[0] != cut.f1Mhz || t.targetMhz[1] != cut.f2Mhz || t.s1M != cut.s1M || t.s2M != cut.s2M)
            found << QStringLiteral("NEC-2 check: the trim table it hands on is for %1 and %2 MHz at S1 %3, S2 %4; "
                                    "the lengths to cut are %5 and %6 MHz at S1 %7, S2 %8")
                         .arg(t.targetMhz[0]).arg(t.targetMhz[1]).arg(t.s1M).arg(t.s2M)
                         .arg(cut.f1Mhz).arg(cut.f2Mhz).arg(cut.s1M).arg(cut.s2M);
    }
    return found;
}

// Choose C's line is the design shown; what it shows of a sweep was started
// for the design shown and the reference impedance in force.
QStringList WindowChecks::chooseCProblems()
{
    QWidget* view = chooseCView(m_fixture);
    if (!view)
        return {};
    QStringList found;
    ++m_coverage.chooseC;
    const Design current = currentDesign();
    if (text(view, "chooseCDesignLabel") != chooseCDesignLine(current))
        found << mismatch(QStringLiteral("Choose C: chooseCDesignLabel"), text(view, "chooseCDesignLabel"),
                          chooseCDesignLine(current));
    const int rows = view->findChild<QTableWidget*>(QStringLiteral("chooseCTable"))->rowCount();
    const int points = plottedPoints(view);
    if (rows == 0 && points == 0)
        return found;
    if (points > 0)
        ++m_coverage.chooseCPoints;
    const auto& origin = m_watch.chooseC();
    const double reference = m_fixture.window().necCheckPlugin()->referenceImpedance(checkWindow(m_fixture));
    if (!origin)
        found << QStringLiteral("Choose C: shows %1 rows and %2 points of no sweep it started").arg(rows).arg(points);
    else if (!sameDesign(swept(origin->design), swept(current)) || origin->referenceOhm != reference)
        found << QStringLiteral("Choose C: shows %1 rows and %2 points of a sweep for \"%3\" against %4 Ω; the design "
                                "is \"%5\" against %6 Ω")
                     .arg(rows).arg(points).arg(checkDesignLine(origin->design)).arg(origin->referenceOhm)
                     .arg(checkDesignLine(current)).arg(reference);
    return found;
}

// The trim assistant's line is the design shown with the lengths to cut: the
// refined ones of a refinement of this design, else the window's. A table on
// show was measured for that line and design.
QStringList WindowChecks::trimProblems()
{
    QWidget* view = trimView(m_fixture);
    if (!view)
        return {};
    QStringList found;
    ++m_coverage.trim;
    QWidget* check = checkWindow(m_fixture);
    const Design current = currentDesign();
    const kelvane::nec::CheckFindings simulation = m_fixture.window().necCheckPlugin()->simulation(check);
    const bool stale = check->findChild<QLabel*>(QStringLiteral("staleNoteLabel"))->isVisibleTo(check);
    QStringList lines;
    if (simulation.refinement) {
        Design cut = current;
        cut.s1M = simulation.refinement->s1M;
        cut.s2M = simulation.refinement->s2M;
        lines << trimDesignLine(cut);
    } else {
        lines << trimDesignLine(current);
    }
    // Marked as an earlier design's, a refinement may still be this design's
    // again (a change typed and taken back): its lengths are the ones to cut.
    const QString s1 = text(check, "s1RefinedLabel");
    const QString s2 = text(check, "s2RefinedLabel");
    if (stale && s1 != QStringLiteral("—"))
        lines << trimLine(current, s1.chopped(2), s2.chopped(2));
    const QString line = text(view, "trimDesignLabel");
    if (!lines.contains(line))
        found << mismatch(QStringLiteral("trim assistant: trimDesignLabel"), line, lines.join(QStringLiteral("\" or \"")));

    // The advice on show is for the resonances the boxes show.
    m_watch.watchAdvice(view);
    const QString advice = text(view, "trimAdvice");
    const double measured[2] = {view->findChild<QDoubleSpinBox*>(QStringLiteral("trimMeasuredF1"))->value(),
                                view->findChild<QDoubleSpinBox*>(QStringLiteral("trimMeasuredF2"))->value()};
    if (!advice.isEmpty()) {
        const auto& origin = m_watch.advice();
        if (!origin || origin->advice != advice)
            found << QStringLiteral("trim assistant: advice \"%1\" that its button did not give").arg(advice);
        else if (origin->measuredMhz[0] != measured[0] || origin->measuredMhz[1] != measured[1])
            found << QStringLiteral("trim assistant: advice \"%1\" worked out for resonances at %2 and %3 MHz; the "
                                    "boxes show %4 and %5 MHz")
                         .arg(advice).arg(origin->measuredMhz[0]).arg(origin->measuredMhz[1]).arg(measured[0]).arg(measured[1]);
    }

    const auto* grid = view->findChild<QTableWidget*>(QStringLiteral("trimTable"));
    bool tableShown = false;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            tableShown = tableShown || (grid->item(row, column) && !grid->item(row, column)->text().isEmpty());
    if (!tableShown)
        return found;
    ++m_coverage.trimTables;
    const auto& origin = m_watch.trim();
    if (!origin)
        found << QStringLiteral("trim assistant: shows a table it never measured");
    else if (origin->line != line || !sameDesign(withoutLengths(origin->design), withoutLengths(current)))
        found << QStringLiteral("trim assistant: shows the table measured for \"%1\" (%2); it now shows \"%3\" (%4)")
                     .arg(origin->line, checkDesignLine(origin->design), line, checkDesignLine(current));
    return found;
}

QStringList WindowChecks::sheetProblems(const kelvane::sheet::SheetInput& input) const
{
    using kelvane::calc::Quantity;
    QStringList found;
    TfrmMain& window = m_fixture.window();
    const auto fresh = kelvane::design::calculateDesign(window.designFile().inputs);
    if (!fresh.ok())
        return {QStringLiteral("build sheet: made for inputs that do not calculate (%1)").arg(fresh.error)};
    if (!(input.design.inputs == fresh.design->inputs))
        found << QStringLiteral("build sheet: made from other inputs than the window's");
    for (Quantity q : {Quantity::F0, Quantity::L, Quantity::S1, Quantity::S2, Quantity::S1Reduced, Quantity::S2Reduced}) {
        const double made = input.design.result(q).value;
        const double calculated = fresh.design->result(q).value;
        if (made != calculated && !(std::isnan(made) && std::isnan(calculated)))
            found << QStringLiteral("build sheet: result %1 is %2, calculated %3").arg(int(q)).arg(made).arg(calculated);
    }
    if (const TrapBuilderWindow* builder = window.trapBuilderWindow()) {
        if (!input.trap || !(input.trap->settings == builder->settings())
            || input.trap->results.coil.quarterTurns != builder->results().coil.quarterTurns
            || input.trap->results.coax.quarterTurns != builder->results().coax.quarterTurns)
            found << QStringLiteral("build sheet: the trap is not the builder's");
    } else if (input.trap) {
        found << QStringLiteral("build sheet: a built trap, with no builder opened");
    }
    const Design current = currentDesign();
    const auto& simulation = input.simulation;
    if (simulation.check && !sameDesign(simulation.check->design, current))
        found << mismatch(QStringLiteral("build sheet: the check on it"), checkDesignLine(simulation.check->design),
                          checkDesignLine(current));
    if (simulation.refinement && !sameDesign(simulation.refinement->from, current))
        found << mismatch(QStringLiteral("build sheet: the refinement on it started from"),
                          checkDesignLine(simulation.refinement->from), checkDesignLine(current));
    if (QFileInfo(window.designFileActions().filePath()).fileName() != input.designName)
        found << mismatch(QStringLiteral("build sheet: the design's name"), input.designName,
                          QFileInfo(window.designFileActions().filePath()).fileName());
    if (const auto sheet = kelvane::sheet::buildSheetContent(input); !sheet.ok())
        found << QStringLiteral("build sheet: previewed, but it cannot be made: %1").arg(sheet.problem);
    return found;
}

} // namespace session
