#include "app/neccheck/trimview.h"
#include "controls/decimalseparator.h"
#include "controls/numberformatting.h"
#include "nec/studies/bandcheck.h"
#include "tests/nec/necdesigns.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using kelvane::neccheck::TrimJob;
using kelvane::neccheck::TrimView;

using namespace kelvane::nec;

class TestTrimView : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("nec2c is missing");
            QSKIP("nec2c is not installed");
        }
    }

    void tableAndAdviceForTheRefinedDefault()
    {
        // The default design with the lengths "Refine lengths" gives it in free space.
        Design d = necdesigns::twentyFifteen();
        d.s1M = 2.535;
        d.s2M = 1.490;
        TrimJob job;
        TrimView view(job);
        view.setDesign(d);
        QSignalSpy ready(&view, &TrimView::tableReady);
        view.findChild<QPushButton*>(QStringLiteral("trimMeasureButton"))->click();
        QVERIFY(ready.wait(30000));
        QVERIFY(view.table());
        const TrimTable& t = *view.table();
        for (int b = 0; b < 2; ++b)
            QVERIFY(std::abs(t.resonanceMhz[b] / t.targetMhz[b] - 1) < 0.002);
        // More wire, lower resonances; S2 counts little at f2, behind the trap.
        for (int b = 0; b < 2; ++b)
            for (int j = 0; j < 2; ++j)
                QVERIFY2(t.khzPerCm[b][j] < 0, qPrintable(QString::number(t.khzPerCm[b][j])));
        QVERIFY(std::abs(t.khzPerCm[1][1]) < std::abs(t.khzPerCm[1][0]));
        auto* grid = view.findChild<QTableWidget*>(QStringLiteral("trimTable"));
        QCOMPARE(grid->item(0, 0)->text(),
                 kelvane::formatFixed(t.khzPerCm[0][0], 1, kelvane::decimalSeparator()) + QStringLiteral(" kHz"));

        // Both measured low: the antenna came out long; wire comes off.
        view.setMeasured(14.05, 21.05);
        view.findChild<QPushButton*>(QStringLiteral("trimSolveButton"))->click();
        const Outcome<TrimAdvice> advice = solveTrim(t, {14.05, 21.05});
        QVERIFY(advice.ok());
        const QString s1 = kelvane::formatFixed(-advice->changeCm[0], 1, kelvane::decimalSeparator());
        QVERIFY2(view.advice().startsWith(QStringLiteral("On both legs, take %1 cm off S1").arg(s1)), qPrintable(view.advice()));

        // Far off: trimming alone cannot do it.
        view.setMeasured(12.0, 21.2);
        view.findChild<QPushButton*>(QStringLiteral("trimSolveButton"))->click();
        QVERIFY2(view.advice().startsWith(QStringLiteral("The measured pair cannot be reached by trimming alone")),
                 qPrintable(view.advice()));
    }

    // "Learn from it": the model fitted to the resonances of an antenna built
    // 5 cm long on S1 and 8 cm short on S2, shown with its cuts; the numbers
    // are the fit's own, as the command line gets them for the same input.
    void learnsFromTheMeasuredResonances_data()
    {
        QTest::addColumn<bool>("bench");
        QTest::newRow("end effects") << false;
        QTest::newRow("traps from the bench") << true;
    }
    void learnsFromTheMeasuredResonances()
    {
        QFETCH(bool, bench);
        Design d = necdesigns::twentyFifteen();
        d.s1M = 2.535;
        d.s2M = 1.490;
        Design built = d;
        built.s1M += 0.05;
        built.s2M -= 0.08;
        const Outcome<CheckReport> measured = runCheck(built);
        QVERIFY(measured.ok());
        const double f1 = std::round(*measured->bands[0].resonanceMhz * 1000) / 1000;
        const double f2 = std::round(*measured->bands[1].resonanceMhz * 1000) / 1000;
        const std::optional<double> benchMhz = bench ? std::optional<double>(17.3) : std::nullopt;

        TrimJob job;
        TrimView view(job);
        view.setDesign(d);
        view.setMeasured(f1, f2);
        view.setBenchTrap(benchMhz);
        QSignalSpy fitted(&view, &TrimView::fitFinished);
        view.findChild<QPushButton*>(QStringLiteral("trimFitButton"))->click();
        QVERIFY(fitted.wait(60000));
        QVERIFY2(job.fit(), qPrintable(view.fitText()));
        const ModelFit& fit = *job.fit();
        QCOMPARE(fit.kind, bench ? FitKind::Traps : FitKind::EndEffects);

        const std::unique_ptr<ModelFitStudy> same = fitTwoBands(d, f1, f2, benchMhz);
        EngineRunner engine;
        runStudy(*same, engine);
        QVERIFY(same->finished());
        QCOMPARE(fit.changeCm, same->fit().changeCm);
        QCOMPARE(fit.endEffectM, same->fit().endEffectM);

        const auto cm = [](double v) { return kelvane::formatFixed(std::abs(v), 1, kelvane::decimalSeparator()); };
        if (!bench) {
            // The builder's errors, learnt back to a few millimetres.
            QVERIFY(std::abs(fit.endEffectM[0] - 0.05) < 0.005);
            QVERIFY(std::abs(fit.endEffectM[1] + 0.08) < 0.005);
            QVERIFY2(view.fitText().contains(QStringLiteral("S1 acts %1 cm longer than it was cut").arg(cm(fit.endEffectM[0] * 100))),
                     qPrintable(view.fitText()));
        } else {
            QVERIFY2(view.fitText().contains(QStringLiteral("the traps resonate at %1 MHz in the antenna")
                                                 .arg(kelvane::formatFixed(fit.trapMhz[0], 3, kelvane::decimalSeparator()))),
                     qPrintable(view.fitText()));
        }
        QVERIFY2(view.fitText().contains(QStringLiteral("take %1 cm off S1").arg(cm(fit.changeCm[0]))), qPrintable(view.fitText()));
        QVERIFY2(view.fitText().contains(QStringLiteral("add %1 cm to S2").arg(cm(fit.changeCm[1]))), qPrintable(view.fitText()));

        // Another design: the fit goes with the table.
        d.capacitancePf = 60;
        view.setDesign(d);
        QVERIFY(!job.fit());
        QVERIFY(view.fitText().isEmpty());
    }

    void anotherDesignForgetsTheTable()
    {
        Design d = necdesigns::twentyFifteen();
        d.s1M = 2.535;
        d.s2M = 1.490;
        TrimJob job;
        TrimView view(job);
        view.setDesign(d);
        QSignalSpy ready(&view, &TrimView::tableReady);
        view.measureTable();
        QVERIFY(ready.wait(30000));
        d.capacitancePf = 60;
        view.setDesign(d);
        QVERIFY(!view.table());
        QVERIFY(!view.findChild<QPushButton*>(QStringLiteral("trimSolveButton"))->isEnabled());
        QVERIFY(view.findChild<QTableWidget*>(QStringLiteral("trimTable"))->item(0, 0)->text().isEmpty());
    }
};

QTEST_MAIN(TestTrimView)
#include "tst_trimview.moc"

