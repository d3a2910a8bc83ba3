#include "nec/studies/check.h"
#include "nec/studies/refiner.h"
#include "necdesigns.h"
#include "necsentence.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using namespace kelvane::nec;

Q_DECLARE_METATYPE(kelvane::nec::Design)

namespace {

Design over(Design d, Ground g)
{
    d.ground = g;
    return d;
}

} // namespace

// The whole road with the real engine: deck, process, output, resonances, refinement.
class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty())
            QSKIP("nec2c is not installed: install the Debian package nec2c to run the simulations end to end.");
    }

    void defaultDesignResonatesBelowF1()
    {
        // The window's lengths for 14.15/21.2 MHz: the wire resonates well below f1
        // and a little above f2.
        EngineRunner engine;
        CheckStudy check(necdesigns::twentyFifteen());
        runStudy(check, engine);
        QVERIFY2(check.finished(), qPrintable(sentence(check.error())));
        const auto& bands = check.result().bands;
        QVERIFY(bands[0].resonanceMhz && bands[1].resonanceMhz);
        qInfo("free space: resonances at %.4f and %.4f MHz", *bands[0].resonanceMhz, *bands[1].resonanceMhz);
        QVERIFY(std::abs(*bands[0].resonanceMhz - 13.41) < 0.07);
        QVERIFY(std::abs(*bands[1].resonanceMhz - 21.48) < 0.1);
        // Inductive at f1 (too long there), capacitive at f2.
        QVERIFY(bands[0].atTarget().impedanceOhm.imag() > 100);
        QVERIFY(bands[1].atTarget().impedanceOhm.imag() < 0);
        for (const BandCheck& b : bands) {
            QVERIFY(b.atTarget().efficiencyPercent);
            QVERIFY(*b.atTarget().efficiencyPercent > 50 && *b.atTarget().efficiencyPercent < 100);
        }
    }

    void refinementTunesBothBands_data()
    {
        QTest::addColumn<Design>("design");
        QTest::newRow("14.15/21.2 MHz in free space") << necdesigns::twentyFifteen();
        QTest::newRow("7.05/14.2 MHz over average ground") << over(necdesigns::fortyTwenty(), Ground::AverageReal);
    }

    void refinementTunesBothBands()
    {
        QFETCH(Design, design);
        EngineRunner engine;
        RefineStudy refine(design);
        const StudyStats stats = runStudy(refine, engine);
        QVERIFY2(refine.converged(), qPrintable(sentence(refine.error())));
        const RefineResult& r = refine.result();
        qInfo("S1 %.4f -> %.4f m, S2 %.4f -> %.4f m in %d steps, %d runs, %lld ms", design.s1M, r.s1M, design.s2M,
              r.s2M, r.steps, stats.runs, static_cast<long long>(stats.elapsedMs));
        QCOMPARE(stats.runs, 3 * r.steps + 1);

        // An independent check of the refined lengths finds both resonances within 0.1%.
        Design refined = design;
        refined.s1M = r.s1M;
        refined.s2M = r.s2M;
        CheckStudy check(refined);
        runStudy(check, engine);
        QVERIFY2(check.finished(), qPrintable(sentence(check.error())));
        for (const BandCheck& b : check.result().bands) {
            QVERIFY(b.resonanceMhz);
            qInfo("  resonance %.5f MHz for %.3f MHz", *b.resonanceMhz, b.targetMhz);
            QVERIFY(std::abs(*b.resonanceMhz / b.targetMhz - 1) <= 0.001);
        }
    }

    void refinementWithoutSolution()
    {
        // Bands this close leave the trap nothing to separate.
        Design d = necdesigns::twentyFifteen();
        d.f1Mhz = 14.0;
        d.f2Mhz = 14.35;
        d.inductanceUh = necdesigns::inductanceUh(d.f1Mhz, d.f2Mhz, d.capacitancePf);
        d.s1M = necdesigns::legM(58.02, d.f2Mhz);
        d.s2M = necdesigns::legM(49.33, d.f2Mhz);
        EngineRunner engine;
        RefineStudy refine(d);
        runStudy(refine, engine);
        QVERIFY(!refine.converged());
        QVERIFY2(sentence(refine.error()).startsWith(QStringLiteral("Refinement did not converge in 12 steps. At S1 ")),
                 qPrintable(sentence(refine.error())));
    }

    void inTheBackground()
    {
        const Design d = necdesigns::twentyFifteen();
        EngineRunner engine;
        CheckStudy blocking(d);
        runStudy(blocking, engine);

        StudyRunner runner;
        QSignalSpy progress(&runner, &StudyRunner::progress);
        QSignalSpy finished(&runner, &StudyRunner::finished);
        CheckStudy check(d);
        runner.start(&check);
        QVERIFY(runner.isRunning());
        QVERIFY(finished.wait(30000));
        QVERIFY(!runner.isRunning());
        const auto stats = finished.first().at(0).value<StudyStats>();
        QVERIFY2(check.finished(), qPrintable(sentence(check.error())));
        QCOMPARE(stats.lastStatus, RunResult::Status::Ok);
        QVERIFY(stats.runs >= 2);
        for (int b = 0; b < 2; ++b)
            QCOMPARE(*check.result().bands[b].resonanceMhz, *blocking.result().bands[b].resonanceMhz);
        QVERIFY(progress.size() >= 2);
        QCOMPARE(progress.first().at(0).toInt(), 0);
        QCOMPARE(progress.last().at(0).toInt(), stats.frequencies);
    }

    void cancelInTheBackground()
    {
        StudyRunner runner;
        QSignalSpy finished(&runner, &StudyRunner::finished);
        CheckStudy check(over(necdesigns::twentyFifteen(), Ground::AverageReal));  // a few seconds of work
        QSignalSpy started(&runner.engine(), &EngineRunner::started);
        runner.start(&check);
        QVERIFY(started.wait(10000));
        runner.cancel();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).value<StudyStats>().lastStatus, RunResult::Status::Cancelled);
        QVERIFY(!check.finished());
        QCOMPARE(sentence(check.error()), QStringLiteral("Cancelled."));
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
