#include "app/neccheck/choosecview.h"
#include "app/neccheck/neccheckwindow.h"
#include "nec/studies/capacitorsweep.h"
#include "nec/methodlengths.h"
#include "tests/nec/necdesigns.h"
#include "tests/nec/needengine.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using kelvane::neccheck::ChooseCSweep;
using kelvane::neccheck::ChooseCView;
using kelvane::neccheck::NecCheckWindow;

using namespace kelvane::nec;

class TestChooseC : public QObject {
    Q_OBJECT
private slots:
    void plotsWhatTheRefinementFinds()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("nec2c is missing");
            QSKIP("nec2c is not installed");
        }
        const Design d = necdesigns::twentyFifteen();
        const QList<double> capacitors{27, 50, 100};
        ChooseCSweep sweep;
        ChooseCView view(sweep);
        view.setDesign(d);
        view.setCapacitors(capacitors);
        QSignalSpy finished(&view, &ChooseCView::finished);
        view.findChild<QPushButton*>(QStringLiteral("chooseCStartButton"))->click();
        QVERIFY(view.isRunning());
        QVERIFY(finished.wait(120000));
        QCOMPARE(view.points().size(), capacitors.size());

        // Each capacitor refined on its own, one engine after the other.
        EngineRunner engine;
        QList<QPointF> s1, s2, leg, eff1, eff2, bw1, bw2, none;
        for (const double c : capacitors) {
            Design start = withCapacitor(d, c);
            const auto method = methodLengths(start);
            QVERIFY(method);
            start.s1M = method->s1M;
            start.s2M = method->s2M;
            RobustRefineStudy refine(start);
            runStudy(refine, engine);
            CapacitorStudy alone(d, c);
            runStudy(alone, engine);
            QCOMPARE(alone.point().converged, refine.converged());
            if (!refine.converged()) {
                none << QPointF(c, 0);
                continue;
            }
            QCOMPARE(alone.point().s1M, refine.result().s1M);
            QCOMPARE(alone.point().s2M, refine.result().s2M);
            s1 << QPointF(c, refine.result().s1M);
            s2 << QPointF(c, refine.result().s2M);
            leg << QPointF(c, refine.result().s1M + refine.result().s2M);
            eff1 << QPointF(c, alone.point().efficiencyPercent[0]);
            eff2 << QPointF(c, alone.point().efficiencyPercent[1]);
            bw1 << QPointF(c, alone.point().bandwidthKhz[0]);
            bw2 << QPointF(c, alone.point().bandwidthKhz[1]);
        }
        QVERIFY2(s1.size() >= 2, "the default design should refine for most of these capacitors");
        QCOMPARE(view.plotted(ChooseCView::Curve::S1), s1);
        QCOMPARE(view.plotted(ChooseCView::Curve::S2), s2);
        QCOMPARE(view.plotted(ChooseCView::Curve::Leg), leg);
        QCOMPARE(view.plotted(ChooseCView::Curve::EfficiencyF1), eff1);
        QCOMPARE(view.plotted(ChooseCView::Curve::EfficiencyF2), eff2);
        QCOMPARE(view.plotted(ChooseCView::Curve::BandwidthF1), bw1);
        QCOMPARE(view.plotted(ChooseCView::Curve::BandwidthF2), bw2);
        QCOMPARE(view.plotted(ChooseCView::Curve::NoSolution), none);
        for (const QPointF& p : eff1 + eff2)
            QVERIFY(p.y() > 50 && p.y() < 100);
        for (const QPointF& p : bw1 + bw2)
            QVERIFY(p.y() > 0);

        // A click on a row offers its capacitor.
        QSignalSpy chosen(&view, &ChooseCView::capacitorChosen);
        auto* table = view.findChild<QTableWidget*>(QStringLiteral("chooseCTable"));
        QCOMPARE(table->rowCount(), 3);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 0)).center());
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).toDouble(), 50.0);

        // Each row gives the SWR at f1 and f2 and whether both are within 2:1.
        const auto column = [table](const QString& header) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->horizontalHeaderItem(c)->text() == header)
                    return c;
            return -1;
        };
        const QList<CapacitorPoint> points = view.points();
        for (int row = 0; row < 3; ++row) {
            const CapacitorPoint& p = points[row];
            QVERIFY(p.converged && p.swr[0] >= 1 && p.swr[1] >= 1);
            QCOMPARE(table->item(row, column(QStringLiteral("SWR f1")))->text(), QString::number(p.swr[0], 'f', 2));
            QCOMPARE(table->item(row, column(QStringLiteral("SWR f2")))->text(), QString::number(p.swr[1], 'f', 2));
            QCOMPARE(table->item(row, column(QStringLiteral("2:1 on both")))->text(),
                     p.matchesBoth() ? QStringLiteral("yes") : QStringLiteral("no"));
        }
    }

    // A capacitor without lengths says why across its row, whole in the
    // tooltip, and leaves the number columns as narrow as their numbers.
    void aCapacitorWithoutLengthsSaysWhy()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("nec2c is missing");
            QSKIP("nec2c is not installed");
        }
        ChooseCSweep sweep;
        ChooseCView view(sweep);
        view.setDesign(necdesigns::twentyFifteen());
        view.setCapacitors({50, 200});
        view.resize(1100, 800);
        view.show();
        QSignalSpy finished(&view, &ChooseCView::finished);
        view.start();
        QVERIFY(finished.wait(120000));
        auto* table = view.findChild<QTableWidget*>(QStringLiteral("chooseCTable"));
        const QTableWidgetItem* why = table->item(1, 1);
        QVERIFY(why->text().startsWith(QStringLiteral("Wherever the antenna resonates at 14.150 MHz with 200 pF")));
        QCOMPARE(why->toolTip(), why->text());
        QVERIFY(table->columnSpan(1, 1) > 1);
        QVERIFY2(table->columnWidth(1) < 2 * table->horizontalHeader()->sectionSizeHint(1),
                 qPrintable(QString::number(table->columnWidth(1))));
        QCOMPARE(view.plotted(ChooseCView::Curve::NoSolution), QList<QPointF>{QPointF(200, 0)});
    }

    void cancelStopsEveryEngine()
    {
        qputenv("FAKE_NEC2C_MODE", "slow");  // each run takes 30 s
        ChooseCSweep sweep;
        ChooseCView view(sweep);
        view.setEnginePath(QStringLiteral(NEC_ENGINES "/fake_nec2c.sh"));
        view.setParallelRuns(3);
        view.setDesign(necdesigns::twentyFifteen());
        view.setCapacitors({22, 33, 47, 68, 100, 150});
        QSignalSpy finished(&view, &ChooseCView::finished);
        view.start();
        QTRY_COMPARE(view.engines().runningEngines(), 3);
        view.findChild<QPushButton*>(QStringLiteral("chooseCCancelButton"))->click();
        QVERIFY(finished.wait(10000));
        QCOMPARE(view.engines().runningEngines(), 0);
        QVERIFY(!view.isRunning());
        QCOMPARE(view.findChild<QLabel*>(QStringLiteral("chooseCStatus"))->text(), QStringLiteral("Cancelled."));
        QVERIFY(view.points().isEmpty());
        QVERIFY(view.plotted(ChooseCView::Curve::S1).isEmpty());
        QVERIFY(view.findChild<QPushButton*>(QStringLiteral("chooseCStartButton"))->isEnabled());
        qunsetenv("FAKE_NEC2C_MODE");
    }

    // Closing Choose C stops its sweep and every engine of it, as closing the
    // check window stops the check, and takes what it showed of the sweep
    // along. Opened again from the check, at once or once the engines have
    // stopped, it sweeps afresh; and a Cancel of that sweep leaves the bar
    // where the work got to.
    void closingStopsTheSweep_data()
    {
        QTest::addColumn<bool>("reopenAtOnce");
        QTest::newRow("reopened once the engines have stopped") << false;
        QTest::newRow("reopened at once") << true;
    }
    void closingStopsTheSweep()
    {
        QFETCH(bool, reopenAtOnce);
        qputenv("FAKE_NEC2C_MODE", "slow");  // each run takes 30 s
        const auto slowEngineGoes = qScopeGuard([] { qunsetenv("FAKE_NEC2C_MODE"); });
        NecCheckWindow check;
        check.setEnginePath(QStringLiteral(NEC_ENGINES "/fake_nec2c.sh"));
        check.setDesign(necdesigns::twentyFifteen());
        check.cancel();  // the check's own run, which is not what this is about
        QTRY_VERIFY(!check.isBusy());
        check.openChooseC();
        auto* view = check.findChild<ChooseCView*>(QStringLiteral("chooseCView"));
        QVERIFY(view && view->isVisible() && view->isRunning());
        QTRY_VERIFY(view->engines().runningEngines() > 0);
        auto* table = view->findChild<QTableWidget*>(QStringLiteral("chooseCTable"));
        auto* progress = view->findChild<QProgressBar*>(QStringLiteral("chooseCProgress"));
        auto* status = view->findChild<QLabel*>(QStringLiteral("chooseCStatus"));
        QSignalSpy finished(view, &ChooseCView::finished);

        QVERIFY(view->close());
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(status->text().isEmpty());
        if (!reopenAtOnce) {
            // Long before the first run would have ended by itself.
            QTRY_COMPARE_WITH_TIMEOUT(view->engines().runningEngines(), 0, 10000);
            QVERIFY(!view->isRunning());
            QCOMPARE(finished.size(), 1);
        }

        check.openChooseC();
        QVERIFY(view->isVisible());
        // The sweep closed has ended; the one running is new, with every
        // capacitor still to come.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QTRY_VERIFY(view->engines().runningEngines() > 0);
        QVERIFY(view->isRunning());
        QCOMPARE(table->rowCount(), int(choiceCapacitors().size()));
        for (int row = 0; row < table->rowCount(); ++row)
            QCOMPARE(table->item(row, 1)->text(), QStringLiteral("..."));
        QCOMPARE(progress->value(), 0);
        QVERIFY2(status->text().startsWith(QStringLiteral("Refining for")), qPrintable(status->text()));

        view->findChild<QPushButton*>(QStringLiteral("chooseCCancelButton"))->click();
        QVERIFY(finished.wait(10000));
        QCOMPARE(view->engines().runningEngines(), 0);
        QCOMPARE(status->text(), QStringLiteral("Cancelled."));
        QCOMPARE(progress->value(), 0);
        QVERIFY(progress->maximum() > 0);
    }

    // A Cancel that lands once the last capacitor has ended, before the sweep
    // has told its end, cut nothing short: the sweep says what it found.
    void aCancelAfterTheLastCapacitorClaimsNothing_data()
    {
        QTest::addColumn<QList<double>>("capacitors");
        QTest::addColumn<int>("engines");
        QTest::newRow("one capacitor") << QList<double>{50} << 1;
        QTest::newRow("three capacitors on two engines") << QList<double>{27, 50, 100} << 2;
    }
    void aCancelAfterTheLastCapacitorClaimsNothing()
    {
        QFETCH(QList<double>, capacitors);
        QFETCH(int, engines);
        KELVANE_REQUIRE_NEC2C();
        ChooseCSweep sweep;
        ChooseCView view(sweep);
        view.setDesign(necdesigns::twentyFifteen());
        view.setCapacitors(capacitors);
        view.setParallelRuns(engines);
        auto* cancel = view.findChild<QPushButton*>(QStringLiteral("chooseCCancelButton"));
        int ended = 0;
        bool cancelClicked = false;
        connect(&view.engines(), &ParallelStudies::studyFinished, &view, [&] {
            if (++ended == capacitors.size() && cancel->isEnabled()) {
                cancel->click();
                cancelClicked = true;
            }
        });
        QSignalSpy finished(&view, &ChooseCView::finished);
        view.start();
        QVERIFY(finished.wait(120000));
        QVERIFY(cancelClicked);
        const QString said = view.findChild<QLabel*>(QStringLiteral("chooseCStatus"))->text();
        QVERIFY2(said.startsWith(QStringLiteral("Lengths found for")), qPrintable(said));
        QCOMPARE(view.points().size(), capacitors.size());
        auto* progress = view.findChild<QProgressBar*>(QStringLiteral("chooseCProgress"));
        QCOMPARE(progress->value(), progress->maximum());
        QCOMPARE(progress->maximum(), int(capacitors.size()));
    }

    void aNewDesignLeavesNoOldResults()
    {
        qputenv("FAKE_NEC2C_MODE", "slow");
        ChooseCSweep sweep;
        ChooseCView view(sweep);
        view.setEnginePath(QStringLiteral(NEC_ENGINES "/fake_nec2c.sh"));
        view.setParallelRuns(2);
        view.setDesign(necdesigns::twentyFifteen());
        view.setCapacitors({22, 47, 100});
        QSignalSpy finished(&view, &ChooseCView::finished);
        view.start();
        QTRY_COMPARE(view.engines().runningEngines(), 2);
        view.setDesign(necdesigns::fortyTwenty());
        QVERIFY(finished.wait(10000));
        QCOMPARE(view.engines().runningEngines(), 0);
        QCOMPARE(view.findChild<QTableWidget*>(QStringLiteral("chooseCTable"))->rowCount(), 0);
        QVERIFY(view.points().isEmpty());
        QVERIFY(view.findChild<QLabel*>(QStringLiteral("chooseCStatus"))->text().isEmpty());
        qunsetenv("FAKE_NEC2C_MODE");
    }

    // A sweep stopped for another design takes a moment to end; what it found
    // leaves the screen at once, not when its engines have stopped.
    void theRowsOfAnEarlierDesignGoAtOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a new design") << "design";
        QTest::newRow("the design followed, another Q") << "follow";
        QTest::newRow("other capacitors") << "capacitors";
    }
    void theRowsOfAnEarlierDesignGoAtOnce()
    {
        QFETCH(QString, change);
        if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("nec2c is missing");
            QSKIP("nec2c is not installed");
        }
        ChooseCSweep sweep;
        ChooseCView view(sweep);
        view.setParallelRuns(1);
        const Design d = necdesigns::twentyFifteen();
        view.setDesign(d);
        view.setCapacitors({27, 50, 100});
        QSignalSpy finished(&view, &ChooseCView::finished);
        view.start();
        QTRY_VERIFY_WITH_TIMEOUT(!view.points().isEmpty(), 60000);
        QVERIFY(view.isRunning());
        auto* table = view.findChild<QTableWidget*>(QStringLiteral("chooseCTable"));
        QCOMPARE(table->rowCount(), 3);
        QVERIFY(!view.plotted(ChooseCView::Curve::S1).isEmpty() || !view.plotted(ChooseCView::Curve::NoSolution).isEmpty());

        Design other = d;
        other.q = 150;
        if (change == QLatin1String("design"))
            view.setDesign(other);
        else if (change == QLatin1String("follow"))
            view.followDesign(other, 50);
        else
            view.setCapacitors({33, 68});
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(view.points().isEmpty());
        for (auto curve : {ChooseCView::Curve::S1, ChooseCView::Curve::S2, ChooseCView::Curve::Leg,
                           ChooseCView::Curve::EfficiencyF1, ChooseCView::Curve::BandwidthF2, ChooseCView::Curve::NoSolution})
            QVERIFY(view.plotted(curve).isEmpty());
        QVERIFY(finished.wait(10000));
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(view.points().isEmpty());
    }

    void bandwidthOfASweep_data()
    {
        QTest::addColumn<QList<double>>("resistances");
        QTest::addColumn<double>("expectedKhz");
        // 1 MHz steps from 10 to 14 MHz, target 12, 50 ohm reference: SWR 2 at 25 and 100 ohm.
        QTest::newRow("inside the sweep") << QList<double>{200, 100, 50, 100, 200} << 2000.0;
        // SWR 3, 1, 1, 1, 3: 2:1 halfway between the outer neighbours.
        QTest::newRow("edges between points") << QList<double>{150, 50, 50, 50, 150} << 3000.0;
        QTest::newRow("the target above 2:1") << QList<double>{50, 50, 150, 50, 50} << 0.0;
        QTest::newRow("to the ends of the sweep") << QList<double>{50, 50, 50, 50, 50} << 4000.0;
    }

    void bandwidthOfASweep()
    {
        QFETCH(QList<double>, resistances);
        QFETCH(double, expectedKhz);
        QList<FeedPoint> sweep;
        for (int i = 0; i < resistances.size(); ++i)
            sweep << FeedPoint{10.0 + i, {resistances[i], 0}, 90.0};
        QVERIFY2(std::abs(bandwidthKhz(sweep, 12, 50) - expectedKhz) < 1e-6, qPrintable(QString::number(bandwidthKhz(sweep, 12, 50))));
    }
};

QTEST_MAIN(TestChooseC)
#include "tst_choosecview.moc"
