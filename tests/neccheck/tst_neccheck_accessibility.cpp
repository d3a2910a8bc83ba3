/*
 * Opens the NEC-2 check window, the Choose C view and the trim view, and compares what Qt's
 * accessibility interface says of them (names, descriptions, roles, focus order) with fixed
 * expectations. The tests of names and order go through Shown, which gives the window an engine
 * path that does not exist, so they need no nec2c. The tests of figures, plots and the capacitor
 * table run the real engine on the 20/15 m design and start with KELVANE_REQUIRE_NEC2C. The tests
 * build their own windows; what they share is the settings folder that initTestCase puts in place
 * before them.
 */
#include "app/neccheck/choosecsweep.h"
#include "app/neccheck/choosecview.h"
#include "app/neccheck/neccheckwindow.h"
#include "app/neccheck/trimjob.h"
#include "app/neccheck/trimview.h"
#include "app/neccheckviews/currentplot.h"
#include "app/neccheckviews/polarplot.h"
#include "app/neccheckviews/swrchart.h"
#include "app/windowfit/valuelabel.h"
#include "controls/numberformatting.h"
#include "tests/nec/necdesigns.h"
#include "tests/nec/needengine.h"
#include "tests/window/accessibilitychecks.h"
#include "tests/settingsfolder.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using kelvane::neccheck::ChooseCSweep;
using kelvane::neccheck::ChooseCView;
using kelvane::neccheck::NecCheckWindow;
using kelvane::neccheck::TrimJob;
using kelvane::neccheck::TrimView;
using kelvane::neccheckviews::CurrentPlot;
using kelvane::neccheckviews::PolarPlot;
using kelvane::neccheckviews::SwrChart;

using namespace kelvane::nec;

namespace {

const QString missingEngine = QStringLiteral("/nonexistent/bin/nec2c");

// Runs the event loop until the window has no work left, and gives false when that takes longer
// than ms milliseconds. The engine's results arrive through the event loop, so a plain sleep would
// not do; callers wrap the call in QVERIFY so that a timeout ends the test.
bool waitIdle(NecCheckWindow& w, int ms = 60000)
{
    return QTest::qWaitFor([&w] { return !w.isBusy(); }, ms);
}

// The first number in MHz a text names ("near 14.123 MHz"), read with the
// user's separator.
double firstMhz(const QString& text)
{
    // Digits are needed on both sides of the separator: "14.123 MHz" and "14,123 MHz" match, while
    // "14 MHz" does not.
    static const QRegularExpression mhz(QStringLiteral("(\\d+[.,]\\d+) MHz"));
    const auto match = mhz.match(text);
    // NaN compares false with everything, so a text without a frequency fails the caller's "less
    // than a step" check instead of slipping through as 0.
    if (!match.hasMatch())
        return qQNaN();
    return match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A window of the check as a user opens it, on an engine that is not there:
// the controls are all on show, and nothing runs.
struct Shown {
    // Takes "check" or "chooseC"; other names open the trim view, so a misspelt name shows up as
    // controls that cannot be found. The engine path is set before the window is shown.
    explicit Shown(const QString& which)
    {
        if (which == QLatin1String("check")) {
            auto check = std::make_unique<NecCheckWindow>();
            check->setEnginePath(missingEngine);
            window = std::move(check);
        } else if (which == QLatin1String("chooseC")) {
            auto view = std::make_unique<ChooseCView>(sweep);
            view->setEnginePath(missingEngine);
            window = std::move(view);
        } else {
            auto view = std::make_unique<TrimView>(job);
            view->setEnginePath(missingEngine);
            window = std::move(view);
        }
        // Showing comes last, after the engine path, so that what is exposed is the settled state.
        // A window that is not exposed in time leaves a warning in the log, and the test goes on
        // to its own checks.
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not exposed");
    }

    // The views show what the sweep and the job hold, which outlive them.
    ChooseCSweep sweep;
    TrimJob job;
    // Has to stay the last member: members are destroyed in reverse order, so the view goes first,
    // while the sweep or job it was given by reference still exists.
    std::unique_ptr<QWidget> window;
};

} // namespace

// The NEC-2 check, Choose C and the trim assistant as a screen reader user
// meets them: named settings and buttons, figures that say what they are,
// plots that say what they show, and Tab in the order the window reads.
class TestNecCheckAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void checkWindowControls_data();
    void checkWindowControls();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void checkWindowTabOrder();
    void viewsTabOrder_data();
    void viewsTabOrder();
    void figuresAreSpokenWithTheirCaptions();
    void plotsDescribeWhatTheyDraw();
    void enterChoosesACapacitor();

private:
    // Held by the test object, so the folder lasts through the tests and is removed with the
    // object.
    QTemporaryDir m_settings;
};

void TestNecCheckAccessibility::initTestCase()
{
    // The band plan setting goes to a folder of the test's, never the user's.
    QVERIFY(m_settings.isValid());
    // Runs in initTestCase, which Qt Test calls before the first test function, so no window is
    // built before the settings have moved.
    keepSettingsIn(m_settings.path());
}

// One row a control: its object name, then the name, description and role a screen reader is to
// get. The role is carried as an int and compared as one in checkWindowControls.
void TestNecCheckAccessibility::checkWindowControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");

    const int button = QAccessible::Button;
    QTest::newRow("ground") << "groundCombo" << "Ground" << "" << int(QAccessible::ComboBox);
    // U+2126 is the ohm sign. The Greek capital omega looks the same but is another character, and
    // would compare unequal.
    QTest::newRow("reference") << "referenceSpin" << "Reference impedance" << "in \u2126" << int(QAccessible::SpinBox);
    QTest::newRow("band plan") << "regionCombo" << "Band plan" << "the amateur bands shaded in the plots"
                               << int(QAccessible::ComboBox);
    QTest::newRow("run") << "runButton" << "Run check" << "" << button;
    QTest::newRow("refine") << "refineButton" << "Refine lengths" << "" << button;
    QTest::newRow("cancel") << "cancelButton" << "Cancel" << "" << button;
    QTest::newRow("choose C") << "chooseCButton" << "Choose C…" << "" << button;
    QTest::newRow("trim") << "trimButton" << "Trim assistant…" << "" << button;
    QTest::newRow("deck") << "exportDeckButton" << "Export deck…" << "" << button;
    // For this button the longer explanation is expected as the description, beside the short
    // name, so a change of its wording has to be made here too.
    QTest::newRow("use refined, its tip") << "useRefinedButton" << "Use refined lengths"
                                          << "Make the refined S1 and S2 the lengths to build: the main window shows "
                                             "them, a design file keeps them and the build sheet prints them."
                                          << button;
    QTest::newRow("progress") << "progressBar" << "Progress" << "" << int(QAccessible::ProgressBar);
    // For a figure the name holds caption and value together, joined by a colon. Without a value
    // the dash is still part of the name, so the user hears that the figure exists and is empty.
    QTest::newRow("S1 of the window") << "s1WindowLabel" << "S1, window: —" << "" << int(QAccessible::StaticText);
    QTest::newRow("a figure before any check") << "resonance1Label" << "Resonance near f1: —" << ""
                                                << int(QAccessible::StaticText);
    // The plots are numbered from 1, so chart2 belongs to f2. Its description carries the reason
    // for the empty frame, here the missing engine that Shown sets up.
    QTest::newRow("an empty plot says why") << "chart2" << "Near f2"
                                             << "Nothing to plot: the NEC-2 engine nec2c is not installed."
                                             << int(QAccessible::Client);
}

void TestNecCheckAccessibility::checkWindowControls()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    const Shown shown(QStringLiteral("check"));
    // findChild gives null for an object name that does not exist, hence the check before the
    // widget is handed to the accessibility helpers.
    auto* widget = shown.window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(accessibility::spokenName(widget), name);
    QCOMPARE(accessibility::text(widget, QAccessible::Description), description);
    QCOMPARE(int(accessibility::role(widget)), role);
}

void TestNecCheckAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("NEC-2 check") << "check";
    QTest::newRow("Choose C") << "chooseC";
    QTest::newRow("trim assistant") << "trim";
}

void TestNecCheckAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    const Shown shown(window);
    // Both sides are joined into one string so that a failure prints the names of the controls
    // without a name, not just a difference in list length. The expected side is the empty string.
    QCOMPARE(accessibility::unnamedControls(*shown.window).join(QStringLiteral(", ")), QStringList().join(QStringLiteral(", ")));
}

// Settings, buttons, what the check says, then the figures row by row, the
// refinement, the plots and the patterns.
void TestNecCheckAccessibility::checkWindowTabOrder()
{
    // The first control stands again at the end: the chain is a ring, and after the last pattern
    // it has to come back to the ground. A control added to the window needs its place in this
    // list.
    const QStringList expected{
        "groundCombo", "referenceSpin", "regionCombo", "shapeCombo", "shapeValueSpin", "insulationCombo",
        "insulationOuterSpin", "permittivitySpin", "runButton", "refineButton", "cancelButton",
        "chooseCButton", "trimButton", "exportDeckButton", "exportTouchstoneButton", "exportCsvButton",
        "measuredSweepButton", "statusLabel", "designLabel",
        "resonance1Label", "resonance2Label", "impedance1Label", "impedance2Label", "swr1Label", "swr2Label",
        "swr2Bandwidth1Label", "swr2Bandwidth2Label", "swr15Bandwidth1Label", "swr15Bandwidth2Label",
        "gain1Label", "gain2Label", "takeOff1Label", "takeOff2Label", "efficiency1Label", "efficiency2Label",
        "loss1Label", "loss2Label",
        "s1WindowLabel", "s1RefinedLabel", "s2WindowLabel", "s2RefinedLabel", "refineStatsLabel", "useRefinedButton",
        "chart1", "chart2", "currentPlot", "elevation1Pattern", "azimuth1Pattern", "elevation2Pattern",
        "azimuth2Pattern",
        "groundCombo"};
    const Shown shown(QStringLiteral("check"));
    auto* ground = shown.window->findChild<QWidget*>(QStringLiteral("groundCombo"));
    // The length passed counts the repeated first entry, so the walk goes exactly once round the
    // ring. Disabled controls are part of this chain, as cancelButton is while nothing runs.
    QCOMPARE(accessibility::focusChain(ground, int(expected.size())).join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")));
    // The keys follow it over what is enabled: from the band plan through a
    // flat top of bare wire, whose values are off, to Run check.
    QCOMPARE(accessibility::tabWalk(shown.window->findChild<QWidget*>(QStringLiteral("regionCombo")), 4),
             (QStringList{"regionCombo", "shapeCombo", "insulationCombo", "runButton"}));
}

// As in the check window's list, the first entry is repeated at the end to show that the chain
// closes.
void TestNecCheckAccessibility::viewsTabOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Choose C") << "chooseC"
                              << QStringList{"chooseCDesignLabel", "chooseCStartButton", "chooseCCancelButton",
                                             "chooseCStatus", "lengthsChart", "efficiencyChart", "bandwidthChart",
                                             "chooseCTable", "chooseCDesignLabel"};
    QTest::newRow("trim assistant") << "trim"
                                    << QStringList{"trimDesignLabel", "trimMeasureButton", "trimCancelButton",
                                                   "trimStatus", "trimTable", "trimMeasuredF1", "trimMeasuredF2",
                                                   "trimSolveButton", "trimAdvice", "trimBenchKnown", "trimBenchTrap", "trimFitButton",
                                                   "trimFit", "trimDesignLabel"};
}

void TestNecCheckAccessibility::viewsTabOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, expected);
    const Shown shown(window);
    // The walk starts at the first name expected, so that widget has to exist before the chain is
    // followed from it.
    auto* first = shown.window->findChild<QWidget*>(expected.first());
    QVERIFY(first);
    QCOMPARE(accessibility::focusChain(first, int(expected.size())).join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")));
}

// Compares the spoken name with the text on screen after a real check, so it holds whatever the
// engine's exact figures are.
void TestNecCheckAccessibility::figuresAreSpokenWithTheirCaptions()
{
    KELVANE_REQUIRE_NEC2C();
    NecCheckWindow w;
    w.show();
    w.setDesign(necdesigns::twentyFifteen());
    QVERIFY(waitIdle(w));
    QVERIFY(w.report());
    const QList<std::pair<const char*, QString>> figures{
        {"resonance1Label", "Resonance near f1"},   {"resonance2Label", "Resonance near f2"},
        {"swr1Label", "SWR at f near f1"},          {"swr2Bandwidth2Label", "2:1 SWR bandwidth near f2"},
        {"gain1Label", "Broadside gain near f1"},   {"efficiency2Label", "Efficiency at f near f2"},
        {"loss1Label", "Loss of the input power near f1"},
    };
    for (const auto& [control, caption] : figures) {
        auto* label = w.findChild<kelvane::windowfit::ValueLabel*>(QLatin1String(control));
        QVERIFY2(label, control);
        // Needed before the comparison below: a label still showing the dash would also read as
        // caption, colon and text, and would pass without a figure.
        QVERIFY2(label->text() != QStringLiteral("—"), control);
        QCOMPARE(accessibility::text(label, QAccessible::Name), caption + QStringLiteral(": ") + label->text());
    }
    // A new text is said at once.
    w.setReferenceImpedance(75);
    auto* swr = w.findChild<QLabel*>(QStringLiteral("swr1Label"));
    QCOMPARE(accessibility::text(swr, QAccessible::Name), QStringLiteral("SWR at f near f1: ") + swr->text());
}

// What each plot's description says is what it draws, and agrees with the
// figures beside it.
void TestNecCheckAccessibility::plotsDescribeWhatTheyDraw()
{
    KELVANE_REQUIRE_NEC2C();
    NecCheckWindow w;
    w.show();
    w.setDesign(necdesigns::twentyFifteen());
    QVERIFY(waitIdle(w));
    const CheckReport* report = w.report();
    QVERIFY(report);
    // b counts from 0 for the report's bands, while the widgets are named from 1: bands[0] goes
    // with chart1 and elevation1Pattern.
    for (int b = 0; b < 2; ++b) {
        const BandReport& band = report->bands[std::size_t(b)];
        auto* chart = w.findChild<SwrChart*>(QStringLiteral("chart%1").arg(b + 1));
        const QString description = accessibility::text(chart, QAccessible::Description);
        QVERIFY2(description.contains(QStringLiteral("resonance near")), qPrintable(description));
        // The resonance is optional and is dereferenced below, so a band without one has to end
        // the test here.
        QVERIFY(band.resonanceMhz);
        // Read from the sweep it draws, the resonance is the card's within a step of the sweep.
        const double step = band.sweep[1].frequencyMhz - band.sweep[0].frequencyMhz;
        // The text is cut at "resonance near" so that a frequency named earlier in the description
        // is not taken for the resonance. The words are known to be there from the check above, so
        // indexOf does not give -1.
        const double said = firstMhz(description.mid(description.indexOf(QStringLiteral("resonance near"))));
        QVERIFY2(std::abs(said - *band.resonanceMhz) < step, qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("2:1 SWR bandwidth")), qPrintable(description));
        QCOMPARE(accessibility::text(chart, QAccessible::Name), chart->title());

        auto* elevation = w.findChild<PolarPlot*>(QStringLiteral("elevation%1Pattern").arg(b + 1));
        QCOMPARE(accessibility::text(elevation, QAccessible::Name), elevation->title());
        QVERIFY2(accessibility::text(elevation, QAccessible::Description).contains(elevation->maximumText()),
                 qPrintable(accessibility::text(elevation, QAccessible::Description)));
    }
    auto* current = w.findChild<CurrentPlot*>(QStringLiteral("currentPlot"));
    const QString currents = accessibility::text(current, QAccessible::Description);
    // Only the opening bracket and the number are matched, with the number formatted by the
    // function the user's separator goes through. 14.15 and 21.2 are the target frequencies of the
    // 20/15 m design.
    QVERIFY2(currents.contains(QStringLiteral("f1 (") + kelvane::formatForUser(14.15, 3)), qPrintable(currents));
    QVERIFY2(currents.contains(QStringLiteral("f2 (") + kelvane::formatForUser(21.2, 3)), qPrintable(currents));
}

// Enter on a row of the table does what a click on it does.
void TestNecCheckAccessibility::enterChoosesACapacitor()
{
    KELVANE_REQUIRE_NEC2C();
    ChooseCSweep sweep;
    ChooseCView view(sweep);
    view.setDesign(necdesigns::twentyFifteen());
    view.setCapacitors({27, 50, 100});
    view.show();
    // Keys and focus need an active window, so the test makes the view active and waits for that
    // before it goes on.
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // Set up before start(), so that the signal cannot be missed.
    QSignalSpy finished(&view, &ChooseCView::finished);
    view.start();
    QVERIFY(finished.wait(120000));
    auto* table = view.findChild<QTableWidget*>(QStringLiteral("chooseCTable"));
    QCOMPARE(table->rowCount(), 3);
    QSignalSpy chosen(&view, &ChooseCView::capacitorChosen);
    table->setFocus(Qt::TabFocusReason);
    // The rows follow the order given to setCapacitors, counted from 0: row 2 is 100 pF. Up then
    // moves to row 1, which is 50 pF.
    table->setCurrentCell(2, 0);
    QTest::keyClick(table, Qt::Key_Return);
    // Exactly one signal for one key press. The second choice below uses Key_Enter, the key of the
    // number pad, where this one uses Key_Return.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().at(0).toDouble(), 100.0);
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Enter);
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.last().at(0).toDouble(), 50.0);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class.
QTEST_MAIN(TestNecCheckAccessibility)
#include "tst_neccheck_accessibility.moc"
