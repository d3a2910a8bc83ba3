/*
 * Drives a NecCheckWindow as the user and the main window do, by setDesign, followDesign,
 * refineDesign, clicks and keys, then reads labels, plots, signals and saved files back. Runs are
 * asynchronous: a test starts one, lets the event loop turn in waitIdle, and looks at the outcome.
 * setDesign starts a check at once; followDesign changes the design shown without checking it and
 * marks earlier results as stale. Tests that need results skip without nec2c; the rest give the
 * window a path that cannot work, or need no window. The tests share just the settings folder set
 * up in initTestCase.
 */
#include "app/neccheckviews/currentplot.h"
#include "app/neccheckviews/polarplot.h"
#include "app/shell/filedialogs.h"
#include "app/neccheck/choosecview.h"
#include "app/neccheck/neccheckwindow.h"
#include "app/neccheckviews/swrchart.h"
#include "app/shell/services.h"
#include "nec/decks/portabledecks.h"
#include "nec/swr.h"
#include "tests/nec/necdesigns.h"
#include "tests/shell/filesizelimit.h"
#include "tests/neccheckviews/touchstonereader.h"
#include "tests/settingsfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QFile>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using kelvane::neccheck::ChooseCView;
using kelvane::neccheck::NecCheckWindow;
using kelvane::neccheckviews::CurrentPlot;
using kelvane::neccheckviews::LinePlot;
using kelvane::neccheckviews::PolarPlot;
using kelvane::neccheckviews::SwrChart;

using namespace kelvane::nec;

namespace {

// An absolute path with no file behind it, so tests that use it behave the same whether or not
// nec2c is installed.
const QString missingEngine = QStringLiteral("/nonexistent/bin/nec2c");

// Reads a label by its object name. A name that is not found comes back as "<no name>" with the
// name in it, so a failed comparison says which label was missing instead of crashing.
QString text(const NecCheckWindow& w, const char* name)
{
    const auto* label = w.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Gives null for an unknown name, and callers use the result directly, so the name has to be the
// object name of a push button in the window.
QPushButton* button(const NecCheckWindow& w, const char* name)
{
    return w.findChild<QPushButton*>(QLatin1String(name));
}

// band is 1 or 2, as in the object names. The report counts from 0, so chart(w, 1) goes with
// bands[0].
SwrChart* chart(const NecCheckWindow& w, int band)
{
    return w.findChild<SwrChart*>(QStringLiteral("chart%1").arg(band));
}

// Runs the event loop until the window is idle, or gives false after ms milliseconds. Cancelling
// tests pass a shorter limit, since a stopped run has to end soon.
bool waitIdle(NecCheckWindow& w, int ms = 60000)
{
    return QTest::qWaitFor([&w] { return !w.isBusy(); }, ms);
}

// Looks nec2c up on the PATH. This is the test's own lookup, made before a window exists.
bool haveEngine()
{
    return !QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty();
}

// The 20/15 m design over real ground. Its check takes seconds, which leaves the cancelling tests
// time to act while the engine is still at work.
Design overAverageGround()
{
    Design d = necdesigns::twentyFifteen();
    d.ground = Ground::AverageReal;
    return d;
}

// Every plot of the window: none may show an empty frame without saying why.
QStringList emptyPlotReasons(const NecCheckWindow& w)
{
    QStringList reasons;
    // findChildren also returns subclasses, so this one search finds both SWR charts and the plot
    // of the currents. A plot that has something to draw adds an empty string.
    for (const auto* plot : w.findChildren<LinePlot*>())
        reasons << plot->emptyReason();
    for (const auto* plot : w.findChildren<PolarPlot*>())
        reasons << plot->emptyReason();
    return reasons;
}

// Gives an empty array for a file that cannot be opened, so a missing export fails the comparison
// with the expected bytes.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Without nec2c the engine tests skip on a desk, and fail under CI, where
// scripts/kelvane.sh installs it.
#define REQUIRE_ENGINE()                                                                     \
    do {                                                                                     \
        if (!haveEngine()) {                                                                 \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                         \
                QFAIL("nec2c is not installed (Debian package nec2c).");                     \
            QSKIP("nec2c is not installed (Debian package nec2c).");                         \
        }                                                                                    \
    } while (false)

// The tests are independent of each other: each one that needs a window builds it on the stack,
// and it is gone when the test returns.
class TestNecCheckWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The band plan setting goes to a folder of the test's, never the user's.
        QVERIFY(m_settings.isValid());
        // Has to come before the first window, since Qt Test runs initTestCase ahead of the test
        // functions.
        keepSettingsIn(m_settings.path());
    }

    void plotsSayWhyTheyAreEmpty()
    {
        // The engine is needed although nothing runs: without it the plots would give the missing
        // engine as their reason, as missingEngineSaysWhatToInstall shows.
        REQUIRE_ENGINE();
        NecCheckWindow w;
        const QStringList reasons = emptyPlotReasons(w);
        // Three line plots and four polar plots, 3 + 4 = 7. The count guards the loop below, which
        // would pass on an empty list.
        QCOMPARE(reasons.size(), 7);  // two bands' plots, four patterns, the currents
        for (const QString& reason : reasons)
            QCOMPARE(reason, QStringLiteral("No check has run yet."));
        QVERIFY(!button(w, "exportTouchstoneButton")->isEnabled());
        QVERIFY(!button(w, "exportDeckButton")->isEnabled());
    }
    void opensAsItsOwnWindow()
    {
        NecCheckWindow w;
        // With no engine to find, opening the window is tested on its own, without a run that
        // could make it busy.
        w.setEnginePath(missingEngine);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.isWindow());
        QVERIFY(!w.isModal());
        QCOMPARE(w.windowTitle(), QStringLiteral("NEC-2 check"));
        QCOMPARE(w.referenceImpedance(), 50.0);
        QVERIFY(!w.isBusy());
        QVERIFY(!button(w, "cancelButton")->isEnabled());
    }

    void missingEngineSaysWhatToInstall()
    {
        NecCheckWindow w;
        w.setEnginePath(missingEngine);
        // The path that was tried is part of the message, so the text depends on missingEngine. It
        // is expected as soon as the path is set, before there is a design.
        const QString message = QStringLiteral("The NEC-2 engine nec2c was not found at /nonexistent/bin/nec2c. Install "
                                               "the Debian package nec2c (sudo apt install nec2c) and try again.");
        QCOMPARE(text(w, "statusLabel"), message);
        // Would start a check if there were an engine. Here the window has to stay idle and keep
        // its message.
        w.setDesign(necdesigns::twentyFifteen());
        w.show();
        QVERIFY(!w.isBusy());
        QCOMPARE(text(w, "statusLabel"), message);
        // "problem" is a property set on the status label to mark its text as an error. A
        // cancelled run leaves it false, which cancelStopsTheEngine checks.
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("statusLabel"))->property("problem").toBool());
        // The buttons stay usable: once the engine is installed, a click runs it.
        QVERIFY(button(w, "runButton")->isEnabled());
        // Clicked without an engine, the button has to leave the window idle with the same
        // message, and not wait for a process that cannot start.
        button(w, "refineButton")->click();
        QVERIFY(!w.isBusy());
        QCOMPARE(text(w, "statusLabel"), message);
        QCOMPARE(text(w, "resonance1Label"), QStringLiteral("—"));
        QCOMPARE(text(w, "s1RefinedLabel"), QStringLiteral("—"));
        // The length comes from the design, not from a simulation, so it is shown even here,
        // beside the dashes of the simulated figures.
        QCOMPARE(text(w, "s1WindowLabel"), QStringLiteral("2.279 m"));
        for (const QString& reason : emptyPlotReasons(w))
            QCOMPARE(reason, QStringLiteral("Nothing to plot: the NEC-2 engine nec2c is not installed."));
        QVERIFY(!button(w, "exportCsvButton")->isEnabled());
    }

    void invalidDesignNeverReachesTheEngine()
    {
        NecCheckWindow w;
        // A real program that exits with a failure. If the design got past the validation, the
        // status would speak of the engine and not of S2.
        w.setEnginePath(QStringLiteral("/bin/false"));  // would fail loudly if it ran
        Design d = necdesigns::twentyFifteen();
        // The one value out of range. The message names the limit and repeats the value given.
        d.s2M = -1;
        w.setDesign(d);
        QVERIFY(!w.isBusy());
        QCOMPARE(text(w, "statusLabel"), QStringLiteral("The length S2 from the trap to the end must be above 0 m (it is -1)."));
    }

    // Follows one check from start to finish in free space, then changes the reference impedance
    // on the finished result.
    void runShowsResonancesAndPlot()
    {
        REQUIRE_ENGINE();
        NecCheckWindow w;
        QSignalSpy finished(&w, &NecCheckWindow::checkFinished);
        auto* progress = w.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        w.setDesign(necdesigns::twentyFifteen());
        // Busy straight after setDesign, before the event loop has turned: the check starts inside
        // the call, and the buttons have to show it at once.
        QVERIFY(w.isBusy());
        QVERIFY(button(w, "cancelButton")->isEnabled());
        QVERIFY(!button(w, "runButton")->isEnabled());
        QVERIFY(waitIdle(w));
        // One check gives one signal. The same count is asked for again after the impedance
        // change, to show that no second check ran.
        QCOMPARE(finished.size(), 1);
        // About 5 % below the target: 13.41 / 14.15 is 0.948. The text is matched by its
        // beginning, so small differences in the last digits do not matter.
        QVERIFY2(text(w, "resonance1Label").startsWith(QStringLiteral("13.41")), qPrintable(text(w, "resonance1Label")));
        QVERIFY2(text(w, "resonance1Label").contains(QStringLiteral("% from f1")), qPrintable(text(w, "resonance1Label")));
        QVERIFY2(text(w, "resonance2Label").startsWith(QStringLiteral("21.4")), qPrintable(text(w, "resonance2Label")));
        QVERIFY(text(w, "impedance1Label").endsWith(QStringLiteral(" Ω")));
        // An antenna above its resonance is inductive, below it capacitive. The first resonance,
        // 13.41 MHz, lies below f1 at 14.15, so the sign is plus; the second, 21.4 MHz, lies above
        // f2 at 21.2, so it is minus. The minus here is the typographic sign, not a hyphen.
        QVERIFY(text(w, "impedance1Label").contains(QStringLiteral(" + j")));   // inductive at f1
        QVERIFY(text(w, "impedance2Label").contains(QStringLiteral(" − j")));   // capacitive at f2
        QVERIFY(text(w, "efficiency1Label").endsWith(QStringLiteral(" %")));
        QVERIFY2(text(w, "statusLabel").startsWith(QStringLiteral("Checked in ")), qPrintable(text(w, "statusLabel")));
        // Every frequency the check ran is drawn: the sweep and the runs that pinned the edges down.
        QVERIFY(w.report());
        // Compared with the report rather than a fixed number, since the extra runs at the edges
        // depend on the curve.
        QCOMPARE(chart(w, 1)->pointCount(), w.report()->bands[0].sweep.size());
        QCOMPARE(chart(w, 2)->pointCount(), w.report()->bands[1].sweep.size());
        QVERIFY(chart(w, 1)->pointCount() >= 25);
        // The joined text is empty only if no plot gives a reason, so this one check covers the
        // seven plots.
        QVERIFY(emptyPlotReasons(w).join(QString()).isEmpty());
        // Free space: broadside gain, no take-off angle.
        QVERIFY2(text(w, "gain1Label").endsWith(QStringLiteral(" dBi")), qPrintable(text(w, "gain1Label")));
        // Free space has no horizon to measure an angle from, so the label says so in words
        // instead of showing a dash.
        QCOMPARE(text(w, "takeOff1Label"), QStringLiteral("none in free space"));
        QVERIFY(text(w, "loss1Label").startsWith(QStringLiteral("traps ")));
        QCOMPARE(progress->value(), 0);  // reset when idle

        // Another reference impedance: the SWR follows without a new run.
        const QString swr50 = text(w, "swr2Label");
        const QList<QPointF> plot50 = chart(w, 2)->swrPoints();
        bool ok = false;
        // Proves that the label holds a plain number. Without this the inequality below would also
        // pass if the first text had been a dash.
        swr50.toDouble(&ok);
        QVERIFY2(ok, qPrintable(swr50));
        // The SWR is worked out again from the impedances already simulated. The window therefore
        // stays idle, while the label and the curve change.
        w.setReferenceImpedance(75);
        QVERIFY(!w.isBusy());
        QVERIFY(text(w, "swr2Label") != swr50);
        QVERIFY(chart(w, 2)->swrPoints() != plot50);
        QCOMPARE(finished.size(), 1);
        QVERIFY(text(w, "swr2Bandwidth2Label") != QStringLiteral("—"));
    }

    // Cancels a check that is really under way, then looks for what must not be left behind:
    // figures, curves or an export of half a result.
    void cancelStopsTheEngine()
    {
        REQUIRE_ENGINE();
        NecCheckWindow w;
        auto* progress = w.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        w.setDesign(overAverageGround());  // seconds of work
        QVERIFY(w.isBusy());
        // Waits for the first progress, so that the cancel below meets a running engine and not
        // one that has yet to start.
        QVERIFY(QTest::qWaitFor([progress] { return progress->value() > 0; }, 10000));  // it moves while the engine runs
        // Still short of the end, so there is work left to cancel.
        QVERIFY(progress->value() < progress->maximum());
        button(w, "cancelButton")->click();
        QVERIFY(waitIdle(w, 10000));
        QCOMPARE(text(w, "statusLabel"), QStringLiteral("Cancelled."));
        // Cancelling is the user's own choice and is not marked as an error, unlike a missing
        // engine.
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("statusLabel"))->property("problem").toBool());
        QCOMPARE(text(w, "resonance1Label"), QStringLiteral("—"));
        QCOMPARE(chart(w, 1)->pointCount(), 0);
        QVERIFY(button(w, "runButton")->isEnabled());
        // No empty frame: each plot says why it is empty.
        for (const QString& reason : emptyPlotReasons(w))
            QCOMPARE(reason, QStringLiteral("Nothing to plot: the check was cancelled."));
        QVERIFY(!button(w, "exportTouchstoneButton")->isEnabled());
    }

    // Checks first, then refines, and follows the new lengths from the signal to the labels, the
    // plots and the button that hands them on.
    void theRefinedAntennaIsShownWithTheWindowsBeside()
    {
        REQUIRE_ENGINE();
        NecCheckWindow w;
        QSignalSpy refined(&w, &NecCheckWindow::lengthsRefined);
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        // Kept for the comparison below: after the refinement this same label has to show the
        // refined antenna's resonance instead.
        const QString resonance = text(w, "resonance1Label");
        button(w, "refineButton")->click();
        QVERIFY(w.isBusy());
        QVERIFY(waitIdle(w));
        QCOMPARE(refined.size(), 1);
        // The signal carries S1 and S2 in metres at full precision. The labels are compared with
        // these values rounded to three decimals.
        const double s1 = refined.first().at(0).toDouble();
        const double s2 = refined.first().at(1).toDouble();
        QCOMPARE(text(w, "s1RefinedLabel"), QString::number(s1, 'f', 3) + QStringLiteral(" m"));
        QCOMPARE(text(w, "s2RefinedLabel"), QString::number(s2, 'f', 3) + QStringLiteral(" m"));
        // The window's own length stays on show: refining does not change the design.
        QCOMPARE(text(w, "s1WindowLabel"), QStringLiteral("2.279 m"));
        // Ranges, not exact values, as the result comes from a search. The lengths 2.5354 and
        // 1.4897 m, which other tests use and which resonate near 14.14 MHz, lie inside both.
        QVERIFY(s1 > 2.45 && s1 < 2.62 && s2 > 1.42 && s2 < 1.56);
        QVERIFY2(text(w, "refineStatsLabel").contains(QStringLiteral(" runs of nec2c, ")), qPrintable(text(w, "refineStatsLabel")));
        QVERIFY(text(w, "refineStatsLabel").startsWith(QStringLiteral("Resonates at 14.1")));
        // The results now describe the refined antenna, which resonates at f1.
        const QString refinedResonance = text(w, "resonance1Label");
        QVERIFY2(refinedResonance != resonance && refinedResonance.startsWith(QStringLiteral("14.1")),
                 qPrintable(refinedResonance));
        // The first word of the label is the frequency. A tolerance of 0.002 is about 0.028 MHz at
        // 14.15, so 14.122 to 14.178 MHz passes.
        QVERIFY(std::abs(refinedResonance.section(QLatin1Char(' '), 0, 0).toDouble() / 14.15 - 1) < 0.002);
        QVERIFY2(w.findChild<QGroupBox*>(QStringLiteral("bandSummary"))->title().startsWith(QStringLiteral("Simulated: the refined lengths")),
                 qPrintable(w.findChild<QGroupBox*>(QStringLiteral("bandSummary"))->title()));
        // Both antennas drawn: the refined one solid, the window's dashed, with a legend that says so.
        for (int band : {1, 2}) {
            SwrChart* c = chart(w, band);
            QVERIFY(c->showsComparison());
            // Six series are two sets of three, the refined antenna's first and the window's after
            // it. That is why the styles are read at 0 and 3, and the order matters to the indexes
            // used here.
            QCOMPARE(c->series().size(), 6);
            QCOMPARE(c->series()[0].style, Qt::SolidLine);
            QCOMPARE(c->series()[3].style, Qt::DashLine);
            // Curves of the same antenna come from the same sweep, so they have the same number of
            // points.
            QCOMPARE(c->series()[3].points.size(), c->series()[4].points.size());
            QStringList legend;
            for (const auto& entry : c->legend())
                legend << entry.text;
            QVERIFY2(legend.contains(QStringLiteral("refined lengths")) && legend.contains(QStringLiteral("window's lengths")),
                     qPrintable(legend.join(QLatin1Char(','))));
        }
        // The refined antenna, drawn solid, resonates near f1.
        const auto refinedX = chart(w, 1)->series()[1].points;
        // Finds the drawn point closest to 14.15 MHz by its distance along the x axis; the curve
        // has to have points, as the result is dereferenced.
        const auto nearest = *std::min_element(refinedX.begin(), refinedX.end(), [](QPointF a, QPointF b) {
            return std::abs(a.x() - 14.15) < std::abs(b.x() - 14.15);
        });
        // Reactance is zero at resonance. The closest point need not lie exactly on it, hence the
        // margin of 30 either way.
        QVERIFY2(std::abs(nearest.y()) < 30, qPrintable(QString::number(nearest.y())));

        // "Use refined lengths" hands them on with what they were refined for.
        QSignalSpy toBuild(&w, &NecCheckWindow::lengthsToBuildChosen);
        QPushButton* use = button(w, "useRefinedButton");
        QVERIFY(use->isEnabled());
        // The lengths leave the window as one LengthsToBuild value, together with the ground and
        // reference impedance they were refined under, so that the receiver can tell what they are
        // good for.
        use->click();
        QCOMPARE(toBuild.size(), 1);
        const auto chosen = toBuild.first().first().value<kelvane::design::LengthsToBuild>();
        QCOMPARE(chosen.s1M, s1);
        QCOMPARE(chosen.s2M, s2);
        QCOMPARE(chosen.ground, Ground::FreeSpace);
        QCOMPARE(chosen.referenceOhm, 50.0);
        // Tighter than the check of the label: 0.001 of 14.15 MHz is about 0.014 MHz.
        QVERIFY(std::abs(chosen.resonanceMhz[0] / 14.15 - 1) <= 0.001);
        // Not for another design.
        Design other = necdesigns::twentyFifteen();
        // Only a target frequency changes, not a length. That is enough, as lengths refined for
        // 21.2 MHz do not answer for 21.3.
        other.f2Mhz = 21.3;
        w.followDesign(other);
        QVERIFY(!use->isEnabled());
    }

    // The build sheet is handed what belongs to the design shown, and nothing
    // of an earlier one.
    void simulationForTheSheetBelongsToTheDesignShown()
    {
        // Goes through the three states of simulation(): after a check, after a refinement, and
        // after the design has moved on.
        REQUIRE_ENGINE();
        NecCheckWindow w;
        const Design design = necdesigns::twentyFifteen();
        w.setDesign(design);
        QVERIFY(waitIdle(w));
        auto simulation = w.simulation();
        QVERIFY(simulation.check);
        QCOMPARE(simulation.check->design.s1M, design.s1M);
        // After a plain check the parts that need a refinement are empty, not filled with
        // defaults.
        QVERIFY(!simulation.refinement);
        QVERIFY(!simulation.refinedCheck);

        w.refineLengths();
        QVERIFY(waitIdle(w));
        simulation = w.simulation();
        QVERIFY(simulation.refinement);
        // "from" is the design the refinement started with. The check beside it, refinedCheck, is
        // for the refined lengths, so its design is compared with the refinement's result and not
        // with the window's.
        QCOMPARE(simulation.refinement->from.s1M, design.s1M);
        QCOMPARE(simulation.refinement->from.capacitancePf, design.capacitancePf);
        QVERIFY(simulation.refinedCheck);
        QCOMPARE(simulation.refinedCheck->design.s1M, simulation.refinement->s1M);
        QCOMPARE(simulation.refinedCheck->design.s2M, simulation.refinement->s2M);

        Design other = design;
        // Another capacitor makes another antenna even with equal lengths, so the results of the
        // old one must not reach the sheet.
        other.capacitancePf = 68;
        w.followDesign(other);
        simulation = w.simulation();
        QVERIFY(!simulation.check);
        QVERIFY(!simulation.refinement);
        QVERIFY(!simulation.refinedCheck);
        QVERIFY(!simulation.trim);
    }

    // Empties the reference field while both antennas are drawn, and fills it again, to show that
    // the comparison is rebuilt together with the window's own curves.
    void refinedCurvesComeBackWithTheReference()
    {
        REQUIRE_ENGINE();
        NecCheckWindow w;
        w.show();
        // The field needs keyboard focus for the keys below, and focus needs an active window.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        w.refineLengths();
        QVERIFY(waitIdle(w));
        QVERIFY(chart(w, 1)->showsComparison());
        auto* reference = w.findChild<QDoubleSpinBox*>(QStringLiteral("referenceSpin"));
        reference->setFocus(Qt::TabFocusReason);
        reference->selectAll();
        // With the text selected, one Backspace empties the field. Without an impedance there is
        // no SWR to draw, so both antennas' curves go.
        QTest::keyClick(reference, Qt::Key_Backspace);
        QVERIFY(!chart(w, 1)->showsComparison());
        QCOMPARE(chart(w, 1)->pointCount(), 0);
        // Return ends the editing and the field takes a value again; the curves have to come back
        // without a new run.
        QTest::keyClick(reference, Qt::Key_Return);
        for (int band : {1, 2}) {
            QVERIFY(chart(w, band)->showsComparison());
            QCOMPARE(chart(w, band)->series().size(), 6);
        }
    }

    void trimAssistantStartsFromTheLengthsOfTheDesignShown()
    {
        REQUIRE_ENGINE();
        NecCheckWindow w;
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        QSignalSpy refined(&w, &NecCheckWindow::lengthsRefined);
        w.refineLengths();
        QVERIFY(waitIdle(w));
        QCOMPARE(refined.size(), 1);
        // Formats S1 the way the trim view's design line writes it, with three decimals, so that
        // it can be searched for as text.
        const QString refinedS1 = QStringLiteral("S1 %1 m").arg(refined.first().at(0).toDouble(), 0, 'f', 3);

        w.openTrimAssistant();
        auto* trim = w.findChild<QWidget*>(QStringLiteral("trimView"));
        QVERIFY(trim && trim->isVisible());
        auto* trimDesign = trim->findChild<QLabel*>(QStringLiteral("trimDesignLabel"));
        // While the refined lengths belong to the design shown, they are the starting point for
        // trimming and not the window's.
        QVERIFY2(trimDesign->text().contains(refinedS1), qPrintable(trimDesign->text()));

        // Lengths refined for an earlier design are not the ones to trim.
        Design shorter = necdesigns::twentyFifteen();
        // 2.5354 shows as 2.535 with three decimals, which is what the design line is searched for
        // below.
        shorter.s1M = 2.5354;
        shorter.s2M = 1.4897;
        w.followDesign(shorter);
        w.openTrimAssistant();
        // Reads the label found at the first opening, so the second opening has to bring back the
        // same view and not build a new one.
        QVERIFY2(trimDesign->text().contains(QStringLiteral("S1 2.535 m")), qPrintable(trimDesign->text()));

        // Esc closes it, as it does the check window.
        QApplication::setActiveWindow(trim);
        // Escape is sent to the trim window, which has to be active for it.
        QVERIFY(QTest::qWaitForWindowActive(trim));
        QTest::keyClick(trim, Qt::Key_Escape);
        // Polls for a while, as the window may close only after the key press has been handled.
        QTRY_VERIFY(!trim->isVisible());
    }

    // A refinement started again takes its lengths off the screen, and the
    // trim assistant's with them, until it has new ones.
    void refiningAgainTakesTheTrimBackToTheWindowsLengths()
    {
        REQUIRE_ENGINE();
        NecCheckWindow w;
        const Design design = necdesigns::twentyFifteen();
        // The first check and refinement set the scene; the part under test is the second
        // refinement below.
        w.setDesign(design);
        QVERIFY(waitIdle(w));
        QSignalSpy refined(&w, &NecCheckWindow::lengthsRefined);
        w.refineLengths();
        QVERIFY(waitIdle(w));
        QCOMPARE(refined.size(), 1);
        const QString refinedS1 = QStringLiteral("S1 %1 m").arg(refined.first().at(0).toDouble(), 0, 'f', 3);
        w.openTrimAssistant();
        auto* trimDesign = w.findChild<QLabel*>(QStringLiteral("trimDesignLabel"));
        QVERIFY2(trimDesign->text().contains(refinedS1), qPrintable(trimDesign->text()));
        // The next refinement has to start from an idle window.
        QVERIFY(waitIdle(w));

        w.refineLengths();
        // Read right after the call, without the event loop: the old lengths go when the
        // refinement starts, not when it ends.
        QCOMPARE(text(w, "s1RefinedLabel"), QStringLiteral("—"));
        const QString windowS1 = QStringLiteral("S1 %1 m").arg(design.s1M, 0, 'f', 3);
        QVERIFY2(trimDesign->text().contains(windowS1), qPrintable(trimDesign->text()));
        // A trim based on the lengths just withdrawn must not reach the build sheet either.
        QVERIFY(!w.simulation().trim);
        QVERIFY(waitIdle(w));
        QCOMPARE(refined.size(), 2);
        // The same design refines to the same lengths, so the text of the first refinement is
        // expected again, to three decimals.
        QVERIFY2(trimDesign->text().contains(refinedS1), qPrintable(trimDesign->text()));
    }

    // Choose C and the trim assistant drop what they show when the design they
    // answer for changes, without being opened again.
    void chooseCAndTrimFollowTheDesign()
    {
        REQUIRE_ENGINE();
        NecCheckWindow w;
        // Both views are opened from a window whose check has finished, and the design then
        // changes under them step by step.
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        w.openChooseC();
        auto* chooseC = w.findChild<ChooseCView*>(QStringLiteral("chooseCView"));
        // Opening the view starts its sweep without a further click.
        QVERIFY(chooseC && chooseC->isRunning());
        // Set up after the sweep has started, yet in time: the event loop has not turned since,
        // and it first does so inside wait().
        QSignalSpy swept(chooseC, &ChooseCView::finished);
        QVERIFY(swept.wait(120000));
        QVERIFY(!chooseC->points().isEmpty());
        auto* status = chooseC->findChild<QLabel*>(QStringLiteral("chooseCStatus"));

        // A capacitor picked from the sweep is one the sweep varies.
        Design picked = necdesigns::twentyFifteen();
        picked.capacitancePf = 68;
        // The trap has to stay on its frequency, so the inductance is worked out again for 68 pF.
        // Capacitor and inductance change together here, and the sweep's points stay valid.
        picked.inductanceUh = necdesigns::inductanceUh(picked.f1Mhz, picked.f2Mhz, 68);
        w.followDesign(picked);
        QVERIFY(!chooseC->points().isEmpty());

        // A capacitor picked goes to the main window, and the lengths refined
        // for it follow once the main window has taken it.
        const QList<CapacitorPoint> points = chooseC->points();
        // Takes the first point that converged and is not the 68 pF already in the design, as
        // choosing that one would change nothing. The check below comes before the iterator is
        // used.
        const auto other = std::find_if(points.begin(), points.end(),
                                        [](const CapacitorPoint& p) { return p.converged && p.capacitancePf != 68; });
        QVERIFY(other != points.end());
        // Rows of the table and entries of points() are in the same order, so the distance from
        // the start is the row.
        const int row = int(other - points.begin());
        QSignalSpy capacitor(&w, &NecCheckWindow::capacitorChosen);
        QSignalSpy lengths(&w, &NecCheckWindow::lengthsToBuildChosen);
        chooseC->chooseRow(row);
        QCOMPARE(capacitor.size(), 1);
        // The spy records the signal but hands no design back. The window still has 68 pF, and
        // lengths refined for another capacitor are held back.
        QCOMPARE(lengths.size(), 0);  // nobody took the capacitor
        // Plays the main window: takes the capacitor, works out the matching inductance and hands
        // the design back with followDesign while the signal is still being delivered. "picked" is
        // captured by value, so each call starts from the 68 pF design.
        const auto mainWindow = connect(&w, &NecCheckWindow::capacitorChosen, &w, [&w, picked](double pf) {
            Design taken = picked;
            taken.capacitancePf = pf;
            taken.inductanceUh = necdesigns::inductanceUh(taken.f1Mhz, taken.f2Mhz, pf);
            w.followDesign(taken);
        });
        // The same row as before; the difference is that the design now follows, so the lengths
        // are sent exactly once.
        chooseC->chooseRow(row);
        // Taken off again so that the design changes below come from the test alone.
        disconnect(mainWindow);
        QCOMPARE(lengths.size(), 1);
        const auto chosen = lengths.first().first().value<kelvane::design::LengthsToBuild>();
        QCOMPARE(chosen.s1M, other->s1M);
        QCOMPARE(chosen.s2M, other->s2M);
        // The point's own resonances travel with its lengths, so they are compared as they stand.
        QCOMPARE(chosen.resonanceMhz, other->resonanceMhz);
        QCOMPARE(chosen.ground, w.design().ground);
        w.followDesign(picked);

        Design otherBand = picked;
        // The sweep varies the capacitor for fixed bands. A new f1 makes its points answers to
        // another question, so they go, and the status says how to get new ones.
        otherBand.f1Mhz = 14.0;
        w.followDesign(otherBand);
        QVERIFY(chooseC->points().isEmpty());
        QCOMPARE(status->text(), QStringLiteral("The design changed: press \"Refine for each C\" to refine for it."));

        w.openTrimAssistant();
        auto* trimDesign = w.findChild<QLabel*>(QStringLiteral("trimDesignLabel"));
        QVERIFY2(trimDesign->text().startsWith(QStringLiteral("14.000 and 21.200 MHz")), qPrintable(trimDesign->text()));
        Design otherF2 = otherBand;
        otherF2.f2Mhz = 21.3;
        w.followDesign(otherF2);
        // The trim view was not opened again after this change, so its line has to follow the
        // design by itself.
        QVERIFY2(trimDesign->text().startsWith(QStringLiteral("14.000 and 21.300 MHz")), qPrintable(trimDesign->text()));
    }

    // Runs over real ground with a comma as the decimal separator, and compares the labels with
    // the report's numbers written in the same way.
    void overGroundShowsBandwidthGainAndTakeOff()
    {
        REQUIRE_ENGINE();
        // In place before the window is built, and kept for the whole test by the named object; a
        // temporary would end at the semicolon.
        const kelvane::ScopedServices comma([](kelvane::Services& s) { s.decimalSeparator = QLatin1Char(','); });
        NecCheckWindow w;
        w.setDesign(overAverageGround());
        QVERIFY(waitIdle(w, 120000));
        QVERIFY2(w.report(), qPrintable(text(w, "statusLabel")));
        for (int band : {1, 2}) {
            // The loop uses the numbers in the widgets' names, 1 and 2, so the report is read at
            // band - 1.
            const auto& r = w.report()->bands[std::size_t(band - 1)];
            const QString n = QString::number(band);
            QVERIFY(r.takeOffDeg && r.peakGainDbi);
            // qPrintable points into a temporary that lives to the end of the full expression, so
            // the name has to be built inside the call and not kept in a variable.
            QCOMPARE(text(w, qPrintable(QStringLiteral("takeOff%1Label").arg(n))),
                     QString::number(*r.takeOffDeg, 'f', 0) + QStringLiteral("°"));
            // QString::number writes a point whatever the user's separator is, so it is replaced:
            // 5.3 has to read "5,3 dBi".
            QCOMPARE(text(w, qPrintable(QStringLiteral("gain%1Label").arg(n))),
                     QString::number(*r.peakGainDbi, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" dBi"));
            const QString bw2 = text(w, qPrintable(QStringLiteral("swr2Bandwidth%1Label").arg(n)));
            // The bandwidth in kHz is asked for only where the report has a width.
            if (r.swr2.widthKhz())
                QVERIFY2(bw2.contains(QStringLiteral(" kHz (")) && bw2.contains(QLatin1Char(',')), qPrintable(bw2));
            QVERIFY(!text(w, qPrintable(QStringLiteral("swr15Bandwidth%1Label").arg(n))).isEmpty());
            auto* elevation = w.findChild<PolarPlot*>(QStringLiteral("elevation%1Pattern").arg(n));
            auto* azimuth = w.findChild<PolarPlot*>(QStringLiteral("azimuth%1Pattern").arg(n));
            QVERIFY(!elevation->isEmpty() && !azimuth->isEmpty());
            QVERIFY2(elevation->maximumText().startsWith(QStringLiteral("max ")), qPrintable(elevation->maximumText()));
            // The azimuth pattern is cut at the take-off angle, and its title has to name the
            // angle the figure shows.
            QVERIFY(azimuth->title().contains(QString::number(*r.takeOffDeg, 'f', 0) + QStringLiteral("°")));
        }
        QVERIFY(text(w, "groundNoteLabel").contains(QStringLiteral("leaves out the ground's loss")));
        // The 20 m band is shaded on the f1 plot and the axis speaks the user's separator.
        QCOMPARE(chart(w, 1)->shades().first().label, QStringLiteral("20 m"));
        const QStringList ticks = chart(w, 1)->tickLabels(chart(w, 1)->xAxis());
        // Tested for being non-empty first, since a list without labels would contain no point
        // either.
        QVERIFY2(!ticks.isEmpty() && !ticks.join(QString()).contains(QLatin1Char('.')), qPrintable(ticks.join(QLatin1Char(' '))));
        auto* current = w.findChild<CurrentPlot*>(QStringLiteral("currentPlot"));
        QVERIFY(!current->isEmpty());
        QCOMPARE(current->series().size(), 2);
    }

    // Saves the same check as Touchstone, CSV and NEC decks, reads the files back and compares
    // them with the report and with each other.
    void exportsWhatTheCheckShows()
    {
        REQUIRE_ENGINE();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        NecCheckWindow w;
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        // Changed from the default of 50 before exporting, so that a file written with a fixed 50
        // would be noticed.
        w.setReferenceImpedance(75);
        QStringList asked;
        // Answers to the save dialogs in the order they will be asked: Touchstone, CSV, then one
        // for each of the two decks. The order of the clicks below has to match.
        QStringList answers = {dir.filePath(QStringLiteral("sweep.s1p")), dir.filePath(QStringLiteral("sweep.csv")),
                               dir.filePath(QStringLiteral("low.nec")), dir.filePath(QStringLiteral("high.nec"))};
        const kelvane::ScopedServices answering([&](kelvane::Services& s) {
            // Stands in for the save dialog. It notes the name suggested and gives the next path;
            // with none left it returns an empty string, which means cancelled. The lists are
            // captured by reference and declared before it, so they outlive it.
            s.chooseSaveFile = [&](QWidget*, const kelvane::SaveFileRequest& request) {
                asked << request.suggestedName;
                return answers.isEmpty() ? QString() : answers.takeFirst();
            };
        });

        button(w, "exportTouchstoneButton")->click();
        const TouchstoneFile s1p = readTouchstone(contents(dir.filePath(QStringLiteral("sweep.s1p"))));
        QVERIFY2(s1p.error.isEmpty(), qPrintable(s1p.error));
        QCOMPARE(s1p.frequencyUnit, QStringLiteral("MHZ"));
        QCOMPARE(s1p.parameter, QStringLiteral("S"));
        QCOMPARE(s1p.referenceOhm, 75.0);  // the reference impedance as set
        const auto& bands = w.report()->bands;
        // One file holds both bands, so its rows are the two sweeps together.
        QCOMPARE(s1p.rows.size(), bands[0].sweep.size() + bands[1].sweep.size());
        const FeedPoint& at = bands[0].atTarget;
        // The file counts in Hz and the report in MHz, hence the factor of 1e6. A difference under
        // 1 Hz allows for rounding in the text and still picks out the one frequency.
        const auto row = std::find_if(s1p.rows.begin(), s1p.rows.end(),
                                      [&](const TouchstoneRow& r) { return std::abs(r.frequencyHz - at.frequencyMhz * 1e6) < 1; });
        QVERIFY(row != s1p.rows.end());
        // Turns the reflection coefficient back into an impedance, Z = Z0 (1 + S) / (1 - S), with
        // the same 75 ohms. With another reference the result would be scaled and miss the 0.01
        // margin.
        QVERIFY(std::abs(row->impedance(75) - at.impedanceOhm) < 0.01);

        button(w, "exportCsvButton")->click();
        // trimmed() drops the newline at the end, which would otherwise give an empty last entry.
        // The header takes one line, so size - 1 is the number of rows.
        const QList<QByteArray> csv = contents(dir.filePath(QStringLiteral("sweep.csv"))).trimmed().split('\n');
        QCOMPARE(csv.first(), QByteArray("frequency_MHz,R_ohm,X_ohm,SWR"));
        QCOMPARE(csv.size() - 1, s1p.rows.size());

        button(w, "exportDeckButton")->click();
        // The decks are made again from the report, and the files have to match them byte for
        // byte.
        const auto decks = portableDecks(*w.report());
        QVERIFY(decks.ok());
        // The first two names were for the Touchstone and CSV files, so the decks' names start at
        // index 2.
        QCOMPARE(asked.mid(2), QStringList({decks->at(0).fileName, decks->at(1).fileName}));
        QCOMPARE(contents(dir.filePath(QStringLiteral("low.nec"))), decks->at(0).text);
        QCOMPARE(contents(dir.filePath(QStringLiteral("high.nec"))), decks->at(1).text);
        QVERIFY(text(w, "statusLabel").startsWith(QStringLiteral("Saved ")));
    }

    // Two ways an export can end without a file: the user cancels, which is no problem, and the
    // path cannot be written, which is.
    void exportsThatCannotBeWrittenSaySo()
    {
        REQUIRE_ENGINE();
        QTemporaryDir dir;
        NecCheckWindow w;
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        const QString before = text(w, "statusLabel");
        // The user cancels the dialog: nothing written, nothing said.
        std::optional<kelvane::ScopedServices> answering;
        // Held in an optional so that it can be replaced half-way: emplace destroys the earlier
        // object before it builds the next.
        answering.emplace([](kelvane::Services& s) {
            s.chooseSaveFile = [](QWidget*, const kelvane::SaveFileRequest&) { return QString(); };
        });
        button(w, "exportCsvButton")->click();
        // An empty path means cancelled, so the status keeps the text of the finished check.
        QCOMPARE(text(w, "statusLabel"), before);
        QVERIFY(QDir(dir.path()).isEmpty());
        // A folder that is not there: a clear message, and the check stays on show.
        const QString nowhere = dir.filePath(QStringLiteral("missing/sweep.s1p"));
        QStringList problems;
        answering.emplace([&](kelvane::Services& s) {
            s.chooseSaveFile = [&](QWidget*, const kelvane::SaveFileRequest&) { return nowhere; };
            s.showFileProblem = [&](QWidget*, const QString& message) { problems << message; };
        });
        button(w, "exportTouchstoneButton")->click();
        QVERIFY2(text(w, "statusLabel").startsWith(QStringLiteral("Could not save ") + nowhere), qPrintable(text(w, "statusLabel")));
        // Exactly one dialog, with the same words as the status line.
        QCOMPARE(problems, QStringList{text(w, "statusLabel")});
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("statusLabel"))->property("problem").toBool());
        QVERIFY(w.report());
        QVERIFY(chart(w, 1)->pointCount() > 0);
    }

    // On a full disk (here a file size limit) an export keeps the file it
    // would have replaced byte for byte, and says so in a dialog.
    void exportsOnAFullDiskKeepTheEarlierFile_data()
    {
        QTest::addColumn<QString>("exportButton");
        // The limit is in bytes: 0 stops the first write, while 500 and 300 let a file begin and
        // then fail, when part of it is already written.
        QTest::addColumn<qint64>("limit");
        QTest::newRow("Touchstone, disk full") << "exportTouchstoneButton" << qint64(0);
        QTest::newRow("Touchstone, full part-way") << "exportTouchstoneButton" << qint64(500);
        QTest::newRow("CSV, disk full") << "exportCsvButton" << qint64(0);
        QTest::newRow("deck, disk full") << "exportDeckButton" << qint64(0);
        QTest::newRow("deck, full part-way") << "exportDeckButton" << qint64(300);
    }
    void exportsOnAFullDiskKeepTheEarlierFile()
    {
        QFETCH(QString, exportButton);
        QFETCH(qint64, limit);
        REQUIRE_ENGINE();
        QTemporaryDir dir;
        NecCheckWindow w;
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        const QString path = dir.filePath(QStringLiteral("earlier.export"));
        const QByteArray before("exported last week, by hand\n");
        {
            // The inner block closes the file, and so flushes it, before the export meets it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        int asked = 0;
        QStringList problems;
        const kelvane::ScopedServices answering([&](kelvane::Services& s) {
            // Gives the same path each time, so a second deck would ask again and show up in the
            // count.
            s.chooseSaveFile = [&](QWidget*, const kelvane::SaveFileRequest&) { ++asked; return path; };
            s.showFileProblem = [&](QWidget*, const QString& message) { problems << message; };
        });
        {
            // The limit is held in a block of its own so that it covers the click and nothing
            // else; reading the file back happens after it has ended.
            const kelvane::test::ScopedFileSizeLimit full(limit);
            button(w, qPrintable(exportButton))->click();
        }
        QCOMPARE(contents(path), before);
        QCOMPARE(asked, 1);  // the decks stop at the first that fails
        // One message, even for the deck button that has two files to write. It names the path in
        // the platform's notation and says that the old file is kept.
        QCOMPARE(problems, QStringList{QStringLiteral("Could not save %1: File too large. The file on disk is as it was.")
                                           .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(text(w, "statusLabel"), problems.first());
        // The folder holds the earlier file alone, so nothing half-written is left behind beside
        // it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"earlier.export"});
        QVERIFY(w.report());
        QVERIFY(button(w, qPrintable(exportButton))->isEnabled());
    }

    // Replaces the design while its check is running. The results that end up on show have to be
    // those of the second design.
    void aNewDesignDropsTheOldResults()
    {
        REQUIRE_ENGINE();
        NecCheckWindow w;
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(w.isBusy());
        Design shorter = necdesigns::twentyFifteen();
        shorter.s1M = 2.5354;
        shorter.s2M = 1.4897;
        w.setDesign(shorter);  // while the first check runs
        QVERIFY(waitIdle(w));
        QCOMPARE(text(w, "s1WindowLabel"), QStringLiteral("2.535 m"));
        // The second design resonates at 14.14 MHz and the first at 13.41, so the beginning of the
        // text tells which check is on show.
        QVERIFY2(text(w, "resonance1Label").startsWith(QStringLiteral("14.14")), qPrintable(text(w, "resonance1Label")));
    }

    // What the main window hands on when the user asks for refined lengths
    // elsewhere: the refinement starts at once, beside a check of this very
    // design when one is on show, and never beside another design's.
    void refineDesignRefinesWhatItIsGiven_data()
    {
        QTest::addColumn<bool>("checkedFirst");  // the window has checked the 20/15 m design
        QTest::addColumn<QString>("handed");     // "same", "shorter" lengths, or another "ground"
        // Whether the check on show belongs to the design handed over, and so may stay beside its
        // refinement.
        QTest::addColumn<bool>("keepsCheck");
        QTest::newRow("the design checked") << true << "same" << true;
        QTest::newRow("other lengths") << true << "shorter" << false;
        QTest::newRow("another ground") << true << "ground" << false;
        // The design is the usual one, but nothing has been checked, so there is no check to keep.
        QTest::newRow("a window without a design") << false << "same" << false;
    }
    void refineDesignRefinesWhatItIsGiven()
    {
        QFETCH(bool, checkedFirst);
        QFETCH(QString, handed);
        QFETCH(bool, keepsCheck);
        REQUIRE_ENGINE();
        NecCheckWindow w;
        if (checkedFirst) {
            w.setDesign(necdesigns::twentyFifteen());
            QVERIFY(waitIdle(w));
        }
        // Used in the comparison below only when the check is to stay.
        const QString checked = text(w, "resonance1Label");
        Design design = necdesigns::twentyFifteen();
        if (handed == QLatin1String("shorter")) {
            design.s1M = 2.5354;
            design.s2M = 1.4897;
        } else if (handed == QLatin1String("ground")) {
            design.ground = Ground::Perfect;
        }
        // Listens before refineDesign, which starts the refinement at once.
        QSignalSpy refined(&w, &NecCheckWindow::refineFinished);
        w.refineDesign(design);
        QVERIFY(sameDesign(w.design(), design));
        // The combo box keeps the ground's enum value as its data, so it is compared by value and
        // not by its text.
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("groundCombo"))->currentData().toInt(), int(design.ground));
        QVERIFY(w.isBusy());
        QVERIFY2(text(w, "statusLabel").startsWith(QStringLiteral("Refining S1 and S2")), qPrintable(text(w, "statusLabel")));
        // Read while the refinement runs: a check of this design stays, and one of another design
        // is cleared at the start.
        QCOMPARE(text(w, "resonance1Label"), keepsCheck ? checked : QStringLiteral("—"));
        QVERIFY(refined.wait(120000));
        // The end of the refinement need not be the end of the work, so the window is left to
        // become idle before the results are read.
        QVERIFY(waitIdle(w));
        const auto simulation = w.simulation();
        QVERIFY(simulation.refinement);
        QVERIFY(sameDesign(simulation.refinement->from, design));
        QVERIFY(text(w, "refineStatsLabel").startsWith(QStringLiteral("Resonates at 14.1")));
        QVERIFY(button(w, "useRefinedButton")->isEnabled());
        // The refined antenna is drawn beside the check it was refined from.
        QCOMPARE(simulation.check.has_value(), keepsCheck);
        // The check of the refined antenna comes with the check it is compared with; without one
        // there is a refinement alone.
        QCOMPARE(simulation.refinedCheck.has_value(), keepsCheck);
    }

    void groundChoiceRunsAgain()
    {
        REQUIRE_ENGINE();
        NecCheckWindow w;
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        auto* ground = w.findChild<QComboBox*>(QStringLiteral("groundCombo"));
        QCOMPARE(ground->currentText(), QStringLiteral("free space"));
        const QString free = text(w, "resonance2Label");
        // Setting the index from code does not emit activated, which Qt keeps for the user's
        // choice, so the signal is sent by hand on the next line. Index 1 is the perfect ground.
        ground->setCurrentIndex(1);
        emit ground->activated(1);
        QCOMPARE(w.design().ground, Ground::Perfect);
        QVERIFY(w.isBusy());
        QCOMPARE(text(w, "resonance2Label"), QStringLiteral("—"));  // nothing stale while it runs
        QVERIFY(waitIdle(w));
        // Other ground, other resonance: an equal text would mean that the old result had come
        // back.
        QVERIFY(text(w, "resonance2Label") != free);
        QVERIFY(text(w, "statusLabel").endsWith(QStringLiteral("(perfect ground).")));
    }

    // Stepping through the grounds with the arrow keys checks each ground and
    // leaves the keyboard on the ground: the next key steps on, never changing
    // the reference impedance beside it.
    void theKeyboardStaysOnTheGround_data()
    {
        // The grounds and the key are carried as ints and cast back in the test. The order in the
        // box is free space, perfect, average, so each row passes through the perfect ground in
        // the middle.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("firstStep");
        QTest::addColumn<int>("secondStep");
        QTest::newRow("Up from average ground") << int(Ground::AverageReal) << int(Qt::Key_Up) << int(Ground::Perfect)
                                                << int(Ground::FreeSpace);
        QTest::newRow("Down from free space") << int(Ground::FreeSpace) << int(Qt::Key_Down) << int(Ground::Perfect)
                                              << int(Ground::AverageReal);
    }
    void theKeyboardStaysOnTheGround()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, firstStep);
        QFETCH(int, secondStep);
        REQUIRE_ENGINE();
        NecCheckWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Design design = necdesigns::twentyFifteen();
        design.ground = Ground(from);
        w.setDesign(design);
        // Ends the check that setDesign began, so that the busy state seen after the key press
        // belongs to the new ground.
        w.cancel();
        QVERIFY(waitIdle(w));
        auto* ground = w.findChild<QComboBox*>(QStringLiteral("groundCombo"));

        // Alt+G is sent to the window and not to the box, so that the label's shortcut has to move
        // the focus there.
        QTest::keyClick(&w, Qt::Key_G, Qt::AltModifier); // the shortcut of "Ground:"
        QCOMPARE(QApplication::focusWidget(), ground);

        // Sent to whatever has the focus, as a real key press would be. If the focus had moved to
        // the impedance field, the second key would change that instead.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(w.design().ground, Ground(firstStep));
        QVERIFY(w.isBusy()); // the check of that ground runs
        QCOMPARE(QApplication::focusWidget(), ground);

        // Pressed while the check of the first ground is still running, which the box has to allow
        // without losing the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(w.design().ground, Ground(secondStep));
        QCOMPARE(ground->currentData().toInt(), secondStep);
        QCOMPARE(w.referenceImpedance(), 50.0);
        QCOMPARE(QApplication::focusWidget(), ground);

        // The check that ends is the one of the ground chosen last.
        QVERIFY(waitIdle(w));
        QVERIFY(w.report());
        // Two checks were started in quick succession, and the report left has to be the second
        // one's.
        QCOMPARE(w.report()->design.ground, Ground(secondStep));
        QCOMPARE(w.referenceImpedance(), 50.0);
    }

    void escapeClosesTheWindow()
    {
        NecCheckWindow w;
        w.setEnginePath(missingEngine);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        // Polls, as the window may still be visible right after the key press.
        QTRY_VERIFY(!w.isVisible());
    }

    void runsAreCounted_data()
    {
        // The singular is the special case: 1 gives "1 run", while 0 takes the plural as 2 and 21
        // do.
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << 0 << "0 runs";
        QTest::newRow("one") << 1 << "1 run";
        QTest::newRow("two") << 2 << "2 runs";
        QTest::newRow("many") << 21 << "21 runs";
    }

    void runsAreCounted()
    {
        QFETCH(int, runs);
        QFETCH(QString, said);
        // A static function, so it is tested without a window or an engine.
        QCOMPARE(NecCheckWindow::runCount(runs), said);
    }

    void followingADesignMarksTheOldResults()
    {
        if (!haveEngine())
            QSKIP("nec2c is not installed (Debian package nec2c).");
        NecCheckWindow w;
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        auto* stale = w.findChild<QLabel*>(QStringLiteral("staleNoteLabel"));
        auto* results = w.findChild<QWidget*>(QStringLiteral("resultsArea"));
        // The window is not shown in this test, so isVisible() would be false for each label.
        // isVisibleTo asks whether it would be seen if the window were.
        QVERIFY(!stale->isVisibleTo(&w));
        QVERIFY(results->isEnabled());
        const QString oldResonance = text(w, "resonance1Label");

        Design shorter = necdesigns::twentyFifteen();
        shorter.s1M = 2.5354;
        shorter.s2M = 1.4897;
        // Unlike setDesign, this starts no run: the design line and the window's lengths change at
        // once, and the figures still belong to the design before.
        w.followDesign(shorter);
        // The design line and the window column follow at once; the results
        // stay, greyed, with a line that says whose they are.
        QVERIFY(!w.isBusy());
        QVERIFY(text(w, "designLabel").contains(QStringLiteral("S1 2.535 m, S2 1.490 m")));
        QCOMPARE(text(w, "s1WindowLabel"), QStringLiteral("2.535 m"));
        QCOMPARE(text(w, "resonance1Label"), oldResonance);
        QVERIFY(stale->isVisibleTo(&w));
        QVERIFY(stale->text().contains(QStringLiteral("earlier design")));
        // The figures are disabled rather than cleared, so they can still be read but are seen to
        // be out of date.
        QVERIFY(!results->isEnabled());
        QVERIFY(!chart(w, 1)->isEnabled());  // the plots and patterns are greyed with the figures
        QVERIFY(!w.findChild<PolarPlot*>(QStringLiteral("elevation1Pattern"))->isEnabled());
        // Nothing of the earlier design is exported as if it were the one shown.
        QVERIFY(!button(w, "exportDeckButton")->isEnabled());
        QVERIFY(!button(w, "exportCsvButton")->isEnabled());

        // "Run check" simulates the design shown.
        button(w, "runButton")->click();
        QVERIFY(waitIdle(w));
        QCOMPARE(w.design().s1M, 2.5354);
        QVERIFY2(text(w, "resonance1Label").startsWith(QStringLiteral("14.14")), qPrintable(text(w, "resonance1Label")));
        QVERIFY(!stale->isVisibleTo(&w));
        QVERIFY(results->isEnabled());
        QVERIFY(button(w, "exportDeckButton")->isEnabled());
        QCOMPARE(w.report()->design.s1M, 2.5354);
    }

    // The refinement of an earlier design is marked with its check; once the
    // design shown is checked, it no longer stands beside it as this design's.
    void aRefinementOfAnEarlierDesignGoesWithTheNextCheck_data()
    {
        // A cancelled refinement leaves a note but no lengths, and that note has to go with the
        // next check just as lengths do.
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("refined") << false;
        QTest::newRow("cancelled") << true;
    }
    void aRefinementOfAnEarlierDesignGoesWithTheNextCheck()
    {
        QFETCH(bool, cancelled);
        REQUIRE_ENGINE();
        NecCheckWindow w;
        const Design design = necdesigns::twentyFifteen();
        w.setDesign(design);
        QVERIFY(waitIdle(w));
        w.refineLengths();
        // Cancelled before the event loop has turned, so the refinement has not had the time to
        // produce lengths.
        if (cancelled)
            w.cancel();
        QVERIFY(waitIdle(w));
        QCOMPARE(text(w, "refineStatsLabel").isEmpty(), false);
        // Says both cases in one line: the dash is there exactly when the refinement was
        // cancelled.
        QCOMPARE(text(w, "s1RefinedLabel") == QStringLiteral("—"), cancelled);

        Design other = design;
        other.capacitancePf = 68;
        w.followDesign(other);
        auto* stale = w.findChild<QLabel*>(QStringLiteral("staleNoteLabel"));
        QVERIFY(stale->isVisibleTo(&w));
        button(w, "runButton")->click();
        // Read straight after the click, while the check is still to run: the note and the old
        // refinement go when the check starts.
        QVERIFY(!stale->isVisibleTo(&w));
        QCOMPARE(text(w, "s1RefinedLabel"), QStringLiteral("—"));
        QCOMPARE(text(w, "s2RefinedLabel"), QStringLiteral("—"));
        QCOMPARE(text(w, "refineStatsLabel"), QString());
        QVERIFY(waitIdle(w));
        QVERIFY(w.simulation().check);
        QVERIFY(!w.simulation().refinement);
        // Asked again after the check, so that its end does not bring the old lengths back.
        QCOMPARE(text(w, "s1RefinedLabel"), QStringLiteral("—"));
    }

    void followingADesignStopsTheRunForTheOldOne()
    {
        if (!haveEngine())
            QSKIP("nec2c is not installed (Debian package nec2c).");
        NecCheckWindow w;
        w.setDesign(overAverageGround());  // seconds of work
        QVERIFY(w.isBusy());
        Design other = overAverageGround();
        other.s1M = 2.5354;
        w.followDesign(other);
        // A limit of ten seconds, as the run is to be stopped and not waited for.
        QVERIFY(waitIdle(w, 10000));
        QCOMPARE(text(w, "resonance1Label"), QStringLiteral("—")); // nothing of the old design is shown as current
        QCOMPARE(w.design().s1M, 2.5354);
        QCOMPARE(w.design().ground, Ground::AverageReal);          // the user's ground stays
    }

    // Follows the figures through an empty reference field and back. What depends on the SWR has
    // to go and return unchanged; what does not has to stay.
    void referenceImpedanceWithoutAValue()
    {
        if (!haveEngine())
            QSKIP("nec2c is not installed (Debian package nec2c).");
        NecCheckWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        const QString swr = text(w, "swr1Label");
        const QString bandwidth = text(w, "swr2Bandwidth1Label");
        const QString gain = text(w, "gain1Label");
        const int points = chart(w, 1)->pointCount();
        QVERIFY(points > 0);
        auto* reference = w.findChild<QDoubleSpinBox*>(QStringLiteral("referenceSpin"));
        reference->setFocus(Qt::TabFocusReason);
        reference->selectAll();
        // The text is selected, so one key empties the field, as a user does before typing another
        // value.
        QTest::keyClick(reference, Qt::Key_Backspace);
        QCOMPARE(text(w, "swr1Label"), QStringLiteral("—"));
        QCOMPARE(text(w, "swr2Bandwidth1Label"), QStringLiteral("—"));  // bandwidths are SWR figures too
        QCOMPARE(text(w, "gain1Label"), gain);                          // the rest does not depend on it
        QCOMPARE(chart(w, 1)->pointCount(), 0);
        // An empty plot has to give its reason here too, although the check itself is intact.
        QVERIFY(!chart(w, 1)->emptyReason().isEmpty());
        QTest::keyClick(reference, Qt::Key_Return); // Enter leaves it, as Tab does
        QVERIFY(!reference->hasFocus());
        // The field left empty goes back to the 50 ohms it had, so the texts saved above are
        // expected again, letter for letter.
        QCOMPARE(w.referenceImpedance(), 50.0);
        QCOMPARE(text(w, "swr1Label"), swr);
        QCOMPARE(text(w, "swr2Bandwidth1Label"), bandwidth);
        QCOMPARE(chart(w, 1)->pointCount(), points);
        // The curve has the whole sweep again, counted against the report and not just against the
        // number saved.
        QCOMPARE(chart(w, 1)->pointCount(), int(w.report()->bands[0].sweep.size()));
    }

private:
    // Belongs to the test object, so the settings folder outlasts the windows and is removed at
    // the end.
    QTemporaryDir m_settings;
};

// The class is defined in this .cpp, so its moc output has to be included below it.
QTEST_MAIN(TestNecCheckWindow)
#include "tst_neccheckwindow.moc"
