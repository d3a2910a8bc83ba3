/*
 * Tests the robust refinement of an antenna's two section lengths, first against artificial
 * response models and finally with the real nec2c engine. A study hands out one deck at a time
 * through nextRun() and takes the answer through takeRun(), so a test can play the engine itself.
 * The models lead Newton's steps to succeed, to give up and hand over to a search, or to end in a
 * search without a solution. With the real engine, a separate band check confirms the refined
 * lengths.
 */
#include "nec/studies/bandcheck.h"
#include "nec/studies/check.h"
#include "nec/methodlengths.h"
#include "nec/studies/robustrefinement.h"
#include "necdesigns.h"
#include "necsentence.h"
#include "responsemodels.h"

#include <QStandardPaths>
#include <QTest>

#include <cmath>

using namespace kelvane::nec;
using responsemodels::LegModel;
using responsemodels::runWith;

// Qt Test carries table values in QVariant, so both types must be declared as meta-types before
// addColumn() and QFETCH can use them.
Q_DECLARE_METATYPE(kelvane::nec::Design)
Q_DECLARE_METATYPE(LegModel)

namespace {

// A design over the given bands and capacitor, started from the window's method.
Design fromMethod(double f1, double f2, double cPf, Ground ground = Ground::FreeSpace)
{
    Design d = necdesigns::twentyFifteen();
    d.f1Mhz = f1;
    d.f2Mhz = f2;
    d.heightM = 10;
    d.ground = ground;
    d = withCapacitor(d, cPf);
    // Bands, ground and capacitor are set first because the lengths are worked out from the whole
    // design. Where the method has no answer, the lengths of the 14.15/21.2 MHz design stay.
    if (const auto lengths = methodLengths(d)) {
        d.s1M = lengths->s1M;
        d.s2M = lengths->s2M;
    }
    return d;
}

bool withinTolerance(double found, double target)
{
    // A relative limit of 0.1 %: for a target of 14.15 MHz the result may be off by about 0.014
    // MHz either way.
    return std::abs(found / target - 1) <= 0.001;
}

} // namespace

class TestRobustRefinement : public QObject {
    Q_OBJECT
private slots:
    void methodGivesTheWindowsLengths()
    {
        // 14.15/21.2 MHz, 50 pF, 2 mm wire 6 m up: the angles 58.02 and 49.33
        // degrees the window's help leads to, unrounded.
        Design d = necdesigns::twentyFifteen();
        const auto lengths = methodLengths(d);
        QVERIFY(lengths);
        QVERIFY(std::abs(lengths->s1M - d.s1M) < 0.01);
        QVERIFY(std::abs(lengths->s2M - d.s2M) < 0.01);
        d.f2Mhz = 0;
        QVERIFY(!methodLengths(d));
    }

    void newtonAloneWhereItWorks()
    {
        LegModel model;
        Design d = necdesigns::twentyFifteen();
        RobustRefineStudy refine(d);
        const int runs = runWith(refine, model);
        QVERIFY2(refine.converged(), qPrintable(sentence(refine.error())));
        QVERIFY(!refine.result().searched);
        QCOMPARE(refine.result().runs, runs);
        QVERIFY(std::abs(refine.result().s1M - model.s1) < 0.01);
        QVERIFY(std::abs(refine.result().s2M - model.s2) < 0.01);
    }

    void searchTakesOver_data()
    {
        QTest::addColumn<LegModel>("model");
        QTest::addColumn<double>("startS1");
        QTest::addColumn<double>("startS2");
        // This column holds only the beginning of the expected sentence, so text after it is not
        // checked.
        QTest::addColumn<QString>("newtonStopped");
        LegModel crawl;
        crawl.crawl = 100;
        QTest::newRow("Newton stalls") << crawl << 2.279 << 1.938 << "Newton steps stopped making progress";
        // A leg may be at most 5.297 m long at f1 = 14.15 MHz. Here 3.5 + 2.0 = 5.5 m, so the
        // start itself is refused and the search has to do all the work.
        QTest::newRow("start outside the bounds")
            << LegModel() << 3.5 << 2.0 << "the starting lengths S1 3.500 m and S2 2.000 m lie outside the bounds";
        // The slopes measured far from the answer send the first step past the
        // shortest inner section.
        LegModel astray;
        astray.lure = 5;
        // The start lies inside the bounds, but the step lands at S1 0.100 m, below the shortest
        // allowed section of 0.106 m.
        QTest::newRow("Newton leaves the region") << astray << 0.2 << 2.0
                                                  << "Newton steps led to S1 0.100 m and S2 1.860 m, outside the bounds";
        LegModel circling;
        circling.lure = 50;
        QTest::newRow("Newton runs out of steps") << circling << 1.0 << 0.5 << "Refinement did not converge in 8 steps.";
    }

    void searchTakesOver()
    {
        QFETCH(LegModel, model);
        QFETCH(double, startS1);
        QFETCH(double, startS2);
        QFETCH(QString, newtonStopped);
        Design d = necdesigns::twentyFifteen();
        d.s1M = startS1;
        d.s2M = startS2;
        RobustRefineStudy refine(d);
        const int runs = runWith(refine, model);
        const RobustRefineResult& r = refine.result();
        QVERIFY2(refine.converged(), qPrintable(sentence(refine.error())));
        QVERIFY(r.searched);
        QVERIFY2(sentence(r.newtonStopped).startsWith(newtonStopped), qPrintable(sentence(r.newtonStopped)));
        QCOMPARE(r.runs, runs);
        QVERIFY(!r.scan.isEmpty());
        // The lengths go back into the model instead of comparing frequencies the study reports,
        // so a wrong result cannot confirm itself.
        Design refined = d;
        refined.s1M = r.s1M;
        refined.s2M = r.s2M;
        QVERIFY2(withinTolerance(model.resonance(refined, 0), d.f1Mhz), qPrintable(QString::number(r.s1M)));
        QVERIFY(withinTolerance(model.resonance(refined, 1), d.f2Mhz));
        QVERIFY(refine.result().s1M + refine.result().s2M <= r.longestLegM);
    }

    void noSolutionSaysWhy_data()
    {
        QTest::addColumn<LegModel>("model");
        QTest::addColumn<QString>("reason");
        // The f2 resonance wants a longer inner section than a leg can be.
        QTest::newRow("the resonances would meet at too short an outer section")
            << LegModel{4.0, 0.03, 1.0, 1.5}
            << "Wherever the antenna resonates at 14.150 MHz with 50 pF (S1 from ";
        LegModel anti;
        anti.sign = -1;
        // A half-wave dipole's leg is a quarter wave: 299.792 / (4 * 14.150) = 5.297 m. Another f1
        // in the design would therefore change the figures in this text.
        QTest::newRow("only anti-resonances")
            << anti << "No length of the outer section makes the antenna resonate at 14.150 MHz with 50 pF, whatever the "
                       "inner section (each leg at most 5.297 m, a plain half-wave dipole's leg at 14.150 MHz, and each section "
                       "at least 0.106 m); try a ";
    }

    void noSolutionSaysWhy()
    {
        QFETCH(LegModel, model);
        QFETCH(QString, reason);
        const Design d = necdesigns::twentyFifteen();
        RobustRefineStudy refine(d);
        runWith(refine, model);
        const RobustRefineResult& r = refine.result();
        QVERIFY(!refine.converged());
        QVERIFY(r.noSolution);
        QVERIFY2(sentence(refine.error()).startsWith(reason), qPrintable(sentence(refine.error())));
        QVERIFY(sentence(refine.error()).contains(QStringLiteral("try a ")));
        // No half-finished result: the lengths are the ones it started from.
        QCOMPARE(r.s1M, d.s1M);
        QCOMPARE(r.s2M, d.s2M);
        // The scan covers the whole range of S1 inside the bounds.
        QVERIFY(r.scan.size() >= RobustRefineOptions().innerGrid);
        QCOMPARE(r.scan.first().s1M, r.shortestSectionM);
        // S1 cannot reach the full leg because the outer section needs at least 0.106 m: 5.297 -
        // 0.106 = 5.191 m is about 98 % of the leg, so 95 % leaves a little room for the grid.
        QVERIFY(r.scan.last().s1M > 0.95 * r.longestLegM);
        QVERIFY(!refine.nextRun());
    }

    void anEngineFailureEndsIt()
    {
        Design d = necdesigns::twentyFifteen();
        d.s1M = 4;  // outside the bounds: the search runs at once
        RobustRefineStudy refine(d);
        int runs = 0;
        while (const auto deck = refine.nextRun()) {
            // The fifth run is counted but gets stop() in place of an answer. The loop then asks
            // once more and must get nothing, otherwise the count would pass 5 and the comparison
            // below would fail.
            if (++runs == 5) {
                refine.stop(because(ReasonCode::EngineCrashed));
                continue;
            }
            refine.takeRun(LegModel()(*deck));
        }
        QCOMPARE(runs, 5);
        QCOMPARE(sentence(refine.error()), QStringLiteral("nec2c crashed."));
        QVERIFY(!refine.converged());
    }

    // With the real engine.
    void realDesigns_data()
    {
        QTest::addColumn<Design>("design");
        QTest::addColumn<bool>("solvable");
        QTest::newRow("14.15/21.2 MHz 50 pF, free space") << fromMethod(14.15, 21.2, 50) << true;
        QTest::newRow("7.05/14.2 MHz 75 pF, free space") << fromMethod(7.05, 14.2, 75) << true;
        QTest::newRow("3.6/7.1 MHz 50 pF, free space") << fromMethod(3.6, 7.1, 50) << true;
        // The same bands as the 75 pF row, but with a larger capacitor that leaves no solution;
        // hence the advice to try a smaller one.
        QTest::newRow("7.05/14.2 MHz 100 pF, free space") << fromMethod(7.05, 14.2, 100) << false;
        // Over real ground the search runs in free space, then Newton over the ground.
        QTest::newRow("3.6/7.1 MHz 50 pF, average ground") << fromMethod(3.6, 7.1, 50, Ground::AverageReal) << true;
        QTest::newRow("7.05/14.2 MHz 100 pF, average ground") << fromMethod(7.05, 14.2, 100, Ground::AverageReal) << false;
    }

    void realDesigns()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
            // A skipped test is easily overlooked in an automated build, so there a missing engine
            // counts as a failure.
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("nec2c is missing");
            QSKIP("nec2c is not installed");
        }
        QFETCH(Design, design);
        QFETCH(bool, solvable);
        EngineRunner engine;
        RobustRefineStudy refine(design);
        const StudyStats stats = runStudy(refine, engine);
        const RobustRefineResult& r = refine.result();
        // Printed before the results are checked, so the lengths and run count reach the log even
        // when a check fails.
        qInfo("%s: S1 %.3f -> %.3f m, S2 %.3f -> %.3f m, %d runs, %lld ms%s%s", solvable ? "solvable" : "none",
              design.s1M, r.s1M, design.s2M, r.s2M, r.runs, static_cast<long long>(stats.elapsedMs),
              r.searched ? ", searched after: " : "", qPrintable(sentence(r.newtonStopped)));
        QCOMPARE(refine.converged(), solvable);
        if (!solvable) {
            QVERIFY(r.noSolution);
            // Frequency and capacitor are written out here, which fits both unsolvable rows. An
            // unsolvable row with other values needs this text adapted.
            QVERIFY2(sentence(refine.error()).startsWith(QStringLiteral("Wherever the antenna resonates at 7.050 MHz with 100 pF")),
                     qPrintable(sentence(refine.error())));
            QVERIFY(sentence(refine.error()).contains(QStringLiteral("try a smaller capacitor.")));
            // Where the search ran in free space, the sentence says so.
            QCOMPARE(sentence(refine.error()).contains(QStringLiteral("The search ran in free space")),
                     design.ground == Ground::AverageReal);
            return;
        }
        QVERIFY2(refine.converged(), qPrintable(sentence(refine.error())));
        QVERIFY(r.s1M + r.s2M <= r.longestLegM);
        // The band check, as the window runs it, of the refined lengths.
        Design refined = design;
        refined.s1M = r.s1M;
        refined.s2M = r.s2M;
        const Outcome<CheckReport> check = runCheck(refined);
        QVERIFY2(check.ok(), qPrintable(sentence(check.error())));
        for (const BandReport& b : check.value().bands) {
            // QVERIFY leaves the function on failure, so an empty resonance is not dereferenced in
            // the next line.
            QVERIFY(b.resonanceMhz);
            QVERIFY2(withinTolerance(*b.resonanceMhz, b.targetMhz), qPrintable(QString::number(*b.resonanceMhz)));
        }
    }
};

// No window is opened, so a QCoreApplication is enough. The .moc include supplies the generated
// code of a Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(TestRobustRefinement)
#include "tst_robustrefinement.moc"
