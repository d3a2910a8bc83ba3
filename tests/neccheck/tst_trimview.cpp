#include "app/neccheck/trimview.h"
#include "controls/decimalseparator.h"
#include "controls/numberformatting.h"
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
