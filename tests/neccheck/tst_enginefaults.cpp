#include "app/neccheck/choosecview.h"
#include "app/neccheck/neccheckwindow.h"
#include "app/neccheckviews/swrchart.h"
#include "app/neccheck/trimview.h"
#include "app/neccheckviews/lineplot.h"
#include "app/neccheckviews/polarplot.h"
#include "nec/studies/capacitorsweep.h"
#include "tests/nec/necdesigns.h"
#include "tests/nec/needengine.h"
#include "tests/neccheck/childprocesses.h"
#include "tests/settingsfolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using kelvane::neccheck::ChooseCView;
using kelvane::neccheck::NecCheckWindow;
using kelvane::neccheck::TrimView;
using kelvane::neccheckviews::LinePlot;
using kelvane::neccheckviews::PolarPlot;
using kelvane::neccheckviews::SwrChart;

using namespace kelvane::nec;
using namespace std::chrono_literals;

// Every study of the check window with the engine failing part-way through it:
// each ends with a sentence that says what happened, leaves no half result on
// show, and leaves the window ready to run again. The real nec2c cannot be made
// to fail on cue, so faulty_nec2c.sh runs it and spoils the runs from a given
// one on.

namespace {

enum class WindowStudy { Check, Refine, ChooseC, Trim };

const QString faultyEngine = QStringLiteral(NEC_ENGINES "/faulty_nec2c.sh");
constexpr auto hangLimit = 2s;
const QList<double> sweptCapacitors{50, 68};

QPushButton* button(const QWidget& w, const char* name)
{
    return w.findChild<QPushButton*>(QLatin1String(name));
}

QLabel* label(const QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QLatin1String(name));
}

// The default design in free space, with the window's lengths: the refinement
// needs several runs to move them.
Design windowLengths()
{
    return necdesigns::twentyFifteen();
}

// The same with the lengths "Refine lengths" gives it: the trim assistant
// looks for the resonances only close to the targets.
Design refinedLengths()
{
    Design d = necdesigns::twentyFifteen();
    d.s1M = 2.535;
    d.s2M = 1.490;
    return d;
}

// The engine the test names, failing from run `from` on as `fault` says; read
// by every engine the window starts from now on.
void useFaultyEngine(const QString& countFile, const QByteArray& fault, int from)
{
    qputenv("FAULTY_NEC2C_COUNT", countFile.toLocal8Bit());
    qputenv("FAULTY_NEC2C_FROM", QByteArray::number(from));
    qputenv("FAULTY_NEC2C_MODE", fault);
}

} // namespace

Q_DECLARE_METATYPE(WindowStudy)

class TestEngineFaults : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_settings;

    // Runs a check with the real engine at once, as a user would after a
    // failure, and sees it through to its report.
    void runCheckWorksAgain(NecCheckWindow& w)
    {
        QVERIFY(!w.isBusy());
        QVERIFY(button(w, "runButton")->isEnabled());
        w.setEnginePath(QString());
        w.setEngineTimeLimit(EngineRunner::defaultTimeLimit);
        QSignalSpy checked(&w, &NecCheckWindow::checkFinished);
        button(w, "runButton")->click();
        QVERIFY(w.isBusy());
        QVERIFY(checked.wait(120000));
        QVERIFY2(w.report(), qPrintable(label(w, "statusLabel")->text()));
        QVERIFY2(label(w, "statusLabel")->text().startsWith(QStringLiteral("Checked in ")), qPrintable(label(w, "statusLabel")->text()));
        QVERIFY(!label(w, "statusLabel")->property("problem").toBool());
        QVERIFY(!w.isBusy());
    }

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_NEC2C();
        // The band plan setting goes to a folder of the test's, never the user's.
        QVERIFY(m_settings.isValid());
        keepSettingsIn(m_settings.path());
    }

    void cleanup()
    {
        qunsetenv("FAULTY_NEC2C_COUNT");
        qunsetenv("FAULTY_NEC2C_FROM");
        qunsetenv("FAULTY_NEC2C_MODE");
    }

    void aFailingEngineEndsEveryStudyCleanly_data()
    {
        QTest::addColumn<WindowStudy>("study");
        QTest::addColumn<int>("from");  // the first run that fails: the earlier ones go well
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("says");

        const struct {
            const char* name;
            WindowStudy study;
            int from;
        } studies[] = {
            // Several engines at once from the first round on: the third run to start fails.
            {"check", WindowStudy::Check, 3},
            // Newton's first steps go well.
            {"refine", WindowStudy::Refine, 3},
            // Two capacitors on two engines: each one's first run goes well.
            {"choose C", WindowStudy::ChooseC, 3},
            // The sweep at the lengths goes well, the first run that pins its resonances fails.
            {"trim", WindowStudy::Trim, 2},
        };
        const struct {
            const char* name;
            QString says;
        } faults[] = {
            {"killed", QStringLiteral("nec2c crashed.")},
            {"hang", QStringLiteral("nec2c did not finish within 2 s and was stopped.")},
            {"truncated", QStringLiteral("nec2c's output ends early, after ")},
            {"garbled", QStringLiteral("nec2c's output is garbled: a frequency reads \"")},
        };
        for (const auto& s : studies)
            for (const auto& f : faults)
                QTest::addRow("%s, %s", s.name, f.name) << s.study << s.from << QByteArray(f.name) << f.says;
    }

    void aFailingEngineEndsEveryStudyCleanly()
    {
        QFETCH(WindowStudy, study);
        QFETCH(int, from);
        QFETCH(QByteArray, fault);
        QFETCH(QString, says);
        QTemporaryDir runs;
        QVERIFY(runs.isValid());
        const QString countFile = runs.filePath(QStringLiteral("count"));
        useFaultyEngine(countFile, fault, from);

        NecCheckWindow w;
        w.setEnginePath(faultyEngine);
        if (fault == "hang")
            w.setEngineTimeLimit(hangLimit);
        ChooseCView* chooseC = nullptr;
        if (study == WindowStudy::ChooseC) {
            // Opened before there is a design, it waits for the capacitors to try.
            w.openChooseC();
            chooseC = w.findChild<ChooseCView*>(QStringLiteral("chooseCView"));
            QVERIFY(chooseC && !chooseC->isRunning());
            chooseC->setCapacitors(sweptCapacitors);
            chooseC->setParallelRuns(2);
        }
        // The design as the main window shows it, without a check of its own.
        w.followDesign(study == WindowStudy::Trim ? refinedLengths() : windowLengths());
        QVERIFY(!w.isBusy());

        QSignalSpy lengthsRefined(&w, &NecCheckWindow::lengthsRefined);
        QLabel* status = label(w, "statusLabel");
        switch (study) {
        case WindowStudy::Check: {
            QSignalSpy ended(&w, &NecCheckWindow::checkFinished);
            button(w, "runButton")->click();
            QVERIFY(w.isBusy());
            QVERIFY(ended.wait(30000));
            break;
        }
        case WindowStudy::Refine: {
            QSignalSpy ended(&w, &NecCheckWindow::refineFinished);
            button(w, "refineButton")->click();
            QVERIFY(w.isBusy());
            QVERIFY(ended.wait(30000));
            break;
        }
        case WindowStudy::ChooseC: {
            QSignalSpy ended(chooseC, &ChooseCView::finished);
            button(w, "chooseCButton")->click();
            QVERIFY(chooseC->isRunning());
            QVERIFY(ended.wait(30000));
            status = label(*chooseC, "chooseCStatus");
            break;
        }
        case WindowStudy::Trim: {
            button(w, "trimButton")->click();
            auto* trim = w.findChild<TrimView*>(QStringLiteral("trimView"));
            QVERIFY(trim && trim->isRunning());
            QSignalSpy ended(trim, &TrimView::finished);
            QVERIFY(ended.wait(30000));
            status = label(*trim, "trimStatus");
            break;
        }
        }
        QFile count(countFile);
        QVERIFY(count.open(QIODevice::ReadOnly));
        const int runsStarted = count.readAll().trimmed().toInt();
        QVERIFY2(runsStarted >= from,
                 qPrintable(QStringLiteral("the study ended before the fault, after %1 runs: %2").arg(runsStarted).arg(status->text())));

        // The study is over and says what happened.
        QVERIFY(!w.isBusy());
        QCOMPARE(childProcesses(), 0);
        QVERIFY2(status->text().contains(says), qPrintable(status->text()));
        if (status->objectName() == QLatin1String("statusLabel"))
            QVERIFY(status->property("problem").toBool());

        // No half result on show.
        QVERIFY(!w.report());
        QCOMPARE(label(w, "resonance1Label")->text(), QStringLiteral("—"));
        for (int band : {1, 2}) {
            const SwrChart* chart = w.findChild<SwrChart*>(QStringLiteral("chart%1").arg(band));
            QCOMPARE(chart->pointCount(), 0);
            QVERIFY(!chart->showsComparison());
        }
        for (const LinePlot* plot : w.findChildren<LinePlot*>())
            QVERIFY2(!plot->emptyReason().isEmpty(), qPrintable(plot->objectName()));
        for (const PolarPlot* plot : w.findChildren<PolarPlot*>())
            QVERIFY2(!plot->emptyReason().isEmpty(), qPrintable(plot->objectName()));
        QVERIFY(!button(w, "exportCsvButton")->isEnabled());
        QCOMPARE(label(w, "s1RefinedLabel")->text(), QStringLiteral("—"));
        QCOMPARE(label(w, "s2RefinedLabel")->text(), QStringLiteral("—"));
        QVERIFY(lengthsRefined.isEmpty());
        const auto simulation = w.simulation();
        QVERIFY(!simulation.check && !simulation.refinement && !simulation.refinedCheck && !simulation.trim);
        if (chooseC) {
            // Each capacitor is refined on its own: one whose study ended well
            // before the engine failed is a whole result and may stay. No half
            // result means that a capacitor whose study the failure ended has no
            // point on any plot and says why in its row instead of numbers.
            QVERIFY(!chooseC->isRunning());
            QVERIFY(button(*chooseC, "chooseCStartButton")->isEnabled());
            QSet<double> whole;
            for (const CapacitorPoint& p : chooseC->points())
                whole << p.capacitancePf;
            QVERIFY(whole.size() < sweptCapacitors.size());
            const auto* table = chooseC->findChild<QTableWidget*>(QStringLiteral("chooseCTable"));
            QCOMPARE(table->rowCount(), sweptCapacitors.size());
            for (int row = 0; row < table->rowCount(); ++row)
                if (!whole.contains(sweptCapacitors[row]))
                    QVERIFY2(table->item(row, 1)->text().contains(says), qPrintable(table->item(row, 1)->text()));
            for (auto curve : {ChooseCView::Curve::S1, ChooseCView::Curve::S2, ChooseCView::Curve::Leg,
                               ChooseCView::Curve::EfficiencyF1, ChooseCView::Curve::EfficiencyF2,
                               ChooseCView::Curve::BandwidthF1, ChooseCView::Curve::BandwidthF2,
                               ChooseCView::Curve::NoSolution})
                for (const QPointF& p : chooseC->plotted(curve))
                    QVERIFY2(whole.contains(p.x()), qPrintable(QString::number(p.x())));
        }
        if (auto* trim = w.findChild<TrimView*>(QStringLiteral("trimView"))) {
            QVERIFY(!trim->isRunning());
            QVERIFY(!trim->table());
            const auto* grid = trim->findChild<QTableWidget*>(QStringLiteral("trimTable"));
            for (int b = 0; b < 2; ++b)
                for (int j = 0; j < 2; ++j)
                    QVERIFY(grid->item(b, j)->text().isEmpty());
            QVERIFY(!button(*trim, "trimSolveButton")->isEnabled());
            QVERIFY(button(*trim, "trimMeasureButton")->isEnabled());
        }

        runCheckWorksAgain(w);
    }

    // One engine at a time, so that the first capacitor ends well before the
    // engine fails in the second: the first stays whole on the plots, the
    // second says why it has nothing, and the status counts both.
    void chooseCKeepsTheCapacitorsThatEndedWell()
    {
        const Design design = windowLengths();
        CapacitorStudy alone(design, sweptCapacitors[0]);
        EngineRunner engine;
        const StudyStats stats = runStudy(alone, engine);
        QVERIFY(alone.point().converged);

        QTemporaryDir runs;
        QVERIFY(runs.isValid());
        useFaultyEngine(runs.filePath(QStringLiteral("count")), "killed", stats.runs + 2);
        NecCheckWindow w;
        w.setEnginePath(faultyEngine);
        w.openChooseC();
        auto* chooseC = w.findChild<ChooseCView*>(QStringLiteral("chooseCView"));
        QVERIFY(chooseC);
        chooseC->setCapacitors(sweptCapacitors);
        chooseC->setParallelRuns(1);
        w.followDesign(design);
        QSignalSpy ended(chooseC, &ChooseCView::finished);
        button(w, "chooseCButton")->click();
        QVERIFY(ended.wait(30000));

        QCOMPARE(chooseC->points().size(), 1);
        QCOMPARE(chooseC->points().first().s1M, alone.point().s1M);
        QCOMPARE(chooseC->plotted(ChooseCView::Curve::S1), QList<QPointF>{QPointF(sweptCapacitors[0], alone.point().s1M)});
        QCOMPARE(chooseC->plotted(ChooseCView::Curve::NoSolution), QList<QPointF>{});
        const auto* table = chooseC->findChild<QTableWidget*>(QStringLiteral("chooseCTable"));
        QCOMPARE(table->item(0, 1)->text(), QString::number(alone.point().s1M, 'f', 3));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("nec2c crashed."));
        QCOMPARE(label(*chooseC, "chooseCStatus")->text(),
                 QStringLiteral("The simulation failed for 1 of 2 capacitors: nec2c crashed. Lengths found for 1 of 2."));
        QCOMPARE(childProcesses(), 0);
        runCheckWorksAgain(w);
    }
};

QTEST_MAIN(TestEngineFaults)
#include "tst_enginefaults.moc"
