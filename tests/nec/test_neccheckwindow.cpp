#include "app/neccheckwindow.h"
#include "app/swrchart.h"
#include "necdesigns.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kelvane::nec;

namespace {

const QString missingEngine = QStringLiteral("/nonexistent/bin/nec2c");

QString text(const NecCheckWindow& w, const char* name)
{
    const auto* label = w.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QPushButton* button(const NecCheckWindow& w, const char* name)
{
    return w.findChild<QPushButton*>(QLatin1String(name));
}

SwrChart* chart(const NecCheckWindow& w, int band)
{
    return w.findChild<SwrChart*>(QStringLiteral("chart%1").arg(band));
}

bool waitIdle(NecCheckWindow& w, int ms = 60000)
{
    return QTest::qWaitFor([&w] { return !w.isBusy(); }, ms);
}

bool haveEngine()
{
    return !QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty();
}

Design overAverageGround()
{
    Design d = necdesigns::twentyFifteen();
    d.ground = Ground::AverageReal;
    return d;
}

} // namespace

class TestNecCheckWindow : public QObject {
    Q_OBJECT
private slots:
    void opensAsItsOwnWindow()
    {
        NecCheckWindow w;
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
        const QString message = QStringLiteral("The NEC-2 engine nec2c was not found at /nonexistent/bin/nec2c. Install "
                                               "the Debian package nec2c (sudo apt install nec2c) and try again.");
        QCOMPARE(text(w, "statusLabel"), message);
        w.setDesign(necdesigns::twentyFifteen());
        w.show();
        QVERIFY(!w.isBusy());
        QCOMPARE(text(w, "statusLabel"), message);
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("statusLabel"))->property("problem").toBool());
        // The buttons stay usable: once the engine is installed, a click runs it.
        QVERIFY(button(w, "runButton")->isEnabled());
        button(w, "refineButton")->click();
        QVERIFY(!w.isBusy());
        QCOMPARE(text(w, "statusLabel"), message);
        QCOMPARE(text(w, "resonance1Label"), QStringLiteral("—"));
        QCOMPARE(text(w, "s1RefinedLabel"), QStringLiteral("—"));
        QCOMPARE(text(w, "s1WindowLabel"), QStringLiteral("2.279 m"));
    }

    void invalidDesignNeverReachesTheEngine()
    {
        NecCheckWindow w;
        w.setEnginePath(QStringLiteral("/bin/false"));  // would fail loudly if it ran
        Design d = necdesigns::twentyFifteen();
        d.s2M = -1;
        w.setDesign(d);
        QVERIFY(!w.isBusy());
        QCOMPARE(text(w, "statusLabel"), QStringLiteral("The length S2 from the trap to the end must be above 0 m (it is -1)."));
    }

    void runShowsResonancesAndPlot()
    {
        if (!haveEngine())
            QSKIP("nec2c is not installed (Debian package nec2c).");
        NecCheckWindow w;
        QSignalSpy finished(&w, &NecCheckWindow::checkFinished);
        auto* progress = w.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(w.isBusy());
        QVERIFY(button(w, "cancelButton")->isEnabled());
        QVERIFY(!button(w, "runButton")->isEnabled());
        QVERIFY(waitIdle(w));
        QCOMPARE(finished.size(), 1);
        QVERIFY2(text(w, "resonance1Label").startsWith(QStringLiteral("13.41")), qPrintable(text(w, "resonance1Label")));
        QVERIFY2(text(w, "resonance1Label").contains(QStringLiteral("% from f1")), qPrintable(text(w, "resonance1Label")));
        QVERIFY2(text(w, "resonance2Label").startsWith(QStringLiteral("21.4")), qPrintable(text(w, "resonance2Label")));
        QVERIFY(text(w, "impedance1Label").endsWith(QStringLiteral(" Ω")));
        QVERIFY(text(w, "impedance1Label").contains(QStringLiteral(" + j")));   // inductive at f1
        QVERIFY(text(w, "impedance2Label").contains(QStringLiteral(" − j")));   // capacitive at f2
        QVERIFY(text(w, "efficiency1Label").endsWith(QStringLiteral(" %")));
        QVERIFY2(text(w, "statusLabel").startsWith(QStringLiteral("Checked in ")), qPrintable(text(w, "statusLabel")));
        QCOMPARE(chart(w, 1)->pointCount(), 41);
        QCOMPARE(chart(w, 2)->pointCount(), 41);
        QCOMPARE(progress->value(), 0);  // reset when idle

        // Another reference impedance: the SWR follows without a new run.
        const QString swr50 = text(w, "swr2Label");
        const QList<QPointF> plot50 = chart(w, 2)->swrPoints();
        bool ok = false;
        swr50.toDouble(&ok);
        QVERIFY2(ok, qPrintable(swr50));
        w.setReferenceImpedance(75);
        QVERIFY(!w.isBusy());
        QVERIFY(text(w, "swr2Label") != swr50);
        QVERIFY(chart(w, 2)->swrPoints() != plot50);
        QCOMPARE(finished.size(), 1);
    }

    void cancelStopsTheEngine()
    {
        if (!haveEngine())
            QSKIP("nec2c is not installed (Debian package nec2c).");
        NecCheckWindow w;
        auto* progress = w.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        w.setDesign(overAverageGround());  // seconds of work
        QVERIFY(w.isBusy());
        QVERIFY(QTest::qWaitFor([progress] { return progress->value() > 0; }, 10000));  // it moves while the engine runs
        QVERIFY(progress->value() < progress->maximum());
        button(w, "cancelButton")->click();
        QVERIFY(waitIdle(w, 10000));
        QCOMPARE(text(w, "statusLabel"), QStringLiteral("Cancelled."));
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("statusLabel"))->property("problem").toBool());
        QCOMPARE(text(w, "resonance1Label"), QStringLiteral("—"));
        QCOMPARE(chart(w, 1)->pointCount(), 0);
        QVERIFY(button(w, "runButton")->isEnabled());
    }

    void refineShowsLengthsBesideTheWindows()
    {
        if (!haveEngine())
            QSKIP("nec2c is not installed (Debian package nec2c).");
        NecCheckWindow w;
        QSignalSpy refined(&w, &NecCheckWindow::lengthsRefined);
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        const QString resonance = text(w, "resonance1Label");
        button(w, "refineButton")->click();
        QVERIFY(w.isBusy());
        QVERIFY(waitIdle(w));
        QCOMPARE(refined.size(), 1);
        const double s1 = refined.first().at(0).toDouble();
        const double s2 = refined.first().at(1).toDouble();
        QCOMPARE(text(w, "s1RefinedLabel"), QString::number(s1, 'f', 3) + QStringLiteral(" m"));
        QCOMPARE(text(w, "s2RefinedLabel"), QString::number(s2, 'f', 3) + QStringLiteral(" m"));
        QCOMPARE(text(w, "s1WindowLabel"), QStringLiteral("2.279 m"));
        QVERIFY(s1 > 2.45 && s1 < 2.62 && s2 > 1.42 && s2 < 1.56);
        QVERIFY2(text(w, "refineStatsLabel").contains(QStringLiteral(" runs of nec2c, ")), qPrintable(text(w, "refineStatsLabel")));
        QVERIFY(text(w, "refineStatsLabel").startsWith(QStringLiteral("Resonates at 14.1")));
        QCOMPARE(text(w, "resonance1Label"), resonance);  // the check still shows the window's lengths
    }

    void aNewDesignDropsTheOldResults()
    {
        if (!haveEngine())
            QSKIP("nec2c is not installed (Debian package nec2c).");
        NecCheckWindow w;
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(w.isBusy());
        Design shorter = necdesigns::twentyFifteen();
        shorter.s1M = 2.5354;
        shorter.s2M = 1.4897;
        w.setDesign(shorter);  // while the first check runs
        QVERIFY(waitIdle(w));
        QCOMPARE(text(w, "s1WindowLabel"), QStringLiteral("2.535 m"));
        QVERIFY2(text(w, "resonance1Label").startsWith(QStringLiteral("14.14")), qPrintable(text(w, "resonance1Label")));
    }

    void groundChoiceRunsAgain()
    {
        if (!haveEngine())
            QSKIP("nec2c is not installed (Debian package nec2c).");
        NecCheckWindow w;
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(waitIdle(w));
        auto* ground = w.findChild<QComboBox*>(QStringLiteral("groundCombo"));
        QCOMPARE(ground->currentText(), QStringLiteral("free space"));
        const QString free = text(w, "resonance2Label");
        ground->setCurrentIndex(1);
        emit ground->activated(1);
        QCOMPARE(w.design().ground, Ground::Perfect);
        QVERIFY(w.isBusy());
        QCOMPARE(text(w, "resonance2Label"), QStringLiteral("—"));  // nothing stale while it runs
        QVERIFY(waitIdle(w));
        QVERIFY(text(w, "resonance2Label") != free);
        QVERIFY(text(w, "statusLabel").endsWith(QStringLiteral("(perfect ground).")));
    }

    void escapeClosesTheWindow()
    {
        NecCheckWindow w;
        w.setEnginePath(missingEngine);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        QTRY_VERIFY(!w.isVisible());
    }

    void runsAreCounted_data()
    {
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
        QVERIFY(!stale->isVisibleTo(&w));
        QVERIFY(results->isEnabled());
        const QString oldResonance = text(w, "resonance1Label");

        Design shorter = necdesigns::twentyFifteen();
        shorter.s1M = 2.5354;
        shorter.s2M = 1.4897;
        w.followDesign(shorter);
        // The design line and the window column follow at once; the results
        // stay, greyed, with a line that says whose they are.
        QVERIFY(!w.isBusy());
        QVERIFY(text(w, "designLabel").contains(QStringLiteral("S1 2.535 m, S2 1.490 m")));
        QCOMPARE(text(w, "s1WindowLabel"), QStringLiteral("2.535 m"));
        QCOMPARE(text(w, "resonance1Label"), oldResonance);
        QVERIFY(stale->isVisibleTo(&w));
        QVERIFY(stale->text().contains(QStringLiteral("earlier design")));
        QVERIFY(!results->isEnabled());

        // "Run check" simulates the design shown.
        button(w, "runButton")->click();
        QVERIFY(waitIdle(w));
        QCOMPARE(w.design().s1M, 2.5354);
        QVERIFY2(text(w, "resonance1Label").startsWith(QStringLiteral("14.14")), qPrintable(text(w, "resonance1Label")));
        QVERIFY(!stale->isVisibleTo(&w));
        QVERIFY(results->isEnabled());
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
        QVERIFY(waitIdle(w, 10000));
        QCOMPARE(text(w, "resonance1Label"), QStringLiteral("—")); // nothing of the old design is shown as current
        QCOMPARE(w.design().s1M, 2.5354);
        QCOMPARE(w.design().ground, Ground::AverageReal);          // the user's ground stays
    }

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
        auto* reference = w.findChild<QDoubleSpinBox*>(QStringLiteral("referenceSpin"));
        reference->setFocus(Qt::TabFocusReason);
        reference->selectAll();
        QTest::keyClick(reference, Qt::Key_Backspace);
        QCOMPARE(text(w, "swr1Label"), QStringLiteral("—"));
        QCOMPARE(chart(w, 1)->pointCount(), 0);
        QTest::keyClick(reference, Qt::Key_Return); // Enter leaves it, as Tab does
        QVERIFY(!reference->hasFocus());
        QCOMPARE(w.referenceImpedance(), 50.0);
        QCOMPARE(text(w, "swr1Label"), swr);
        QCOMPARE(chart(w, 1)->pointCount(), 41);
    }
};

QTEST_MAIN(TestNecCheckWindow)
#include "test_neccheckwindow.moc"
