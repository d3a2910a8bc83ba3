#include "app/design/simulatednote.h"
#include "controls/decimalseparator.h"

#include <QTest>

#include <optional>

using kelvane::design::SimulatedResonances;
using kelvane::design::simulatedLengthsNote;

// The main window's word on what NEC-2 found for the method's lengths: how
// far, in which direction, and what to build instead.
class TestSimulatedNote : public QObject {
    Q_OBJECT

private slots:
    void init() { kelvane::setDecimalSeparator(QLatin1Char('.')); }
    void cleanup() { kelvane::setDecimalSeparator(QLatin1Char('.')); }

    void saysHowFarTheResonancesAre_data()
    {
        // Resonances near 7.05 and 14.2 MHz; 0: none found; a negative one: the
        // band's numbers are beyond what any antenna gives.
        QTest::addColumn<double>("near1");
        QTest::addColumn<double>("near2");
        QTest::addColumn<int>("ground");
        QTest::addColumn<bool>("lengthsToBuild");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("note");  // empty: nothing worth saying

        const int free = int(kelvane::nec::Ground::FreeSpace);
        const int average = int(kelvane::nec::Ground::AverageReal);
        const QString refine = QStringLiteral("; \"Refine lengths\" in the NEC-2 check finds the lengths to build.");
        QTest::newRow("above f1, below f2")
            << 7.5294 << 13.0356 << free << false << QChar('.')
            << QStringLiteral("In NEC-2 (free space) these lengths resonate 6.8\u00a0% above f1 and 8.2\u00a0% below f2") + refine;
        QTest::newRow("over average ground, with lengths to build")
            << 7.5294 << 13.0356 << average << true << QChar('.')
            << QStringLiteral("In NEC-2 (average ground) these lengths resonate 6.8\u00a0% above f1 and 8.2\u00a0% below f2; "
                              "build the refined lengths.");
        QTest::newRow("no resonance near f1")
            << 0.0 << 13.0356 << free << false << QChar('.')
            << QStringLiteral("In NEC-2 (free space) these lengths have no resonance near f1 and resonate 8.2\u00a0% below f2")
                   + refine;
        QTest::newRow("one band off is enough; the other is said as well")
            << 7.05 << 14.4272 << free << false << QChar('.')
            << QStringLiteral("In NEC-2 (free space) these lengths resonate at f1 and 1.6\u00a0% above f2") + refine;
        QTest::newRow("just over 1 %")
            << 7.1219 << 14.2 << free << false << QChar('.')
            << QStringLiteral("In NEC-2 (free space) these lengths resonate 1.0\u00a0% above f1 and at f2") + refine;
        QTest::newRow("in the user's separator")
            << 7.5294 << 13.0356 << free << false << QChar(',')
            << QStringLiteral("In NEC-2 (free space) these lengths resonate 6,8\u00a0% above f1 and 8,2\u00a0% below f2") + refine;
        QTest::newRow("no resonance near either band")
            << 0.0 << 0.0 << int(kelvane::nec::Ground::Perfect) << false << QChar('.')
            << QStringLiteral("In NEC-2 (perfect ground) these lengths have no resonance near f1 or f2") + refine;
        QTest::newRow("no resonance near f2")
            << 7.5294 << 0.0 << free << true << QChar('.')
            << QStringLiteral("In NEC-2 (free space) these lengths resonate 6.8\u00a0% above f1 and have no resonance near f2; "
                              "build the refined lengths.");
        QTest::newRow("a band without numbers is left out")
            << 7.5294 << -1.0 << free << false << QChar('.')
            << QStringLiteral("In NEC-2 (free space) these lengths resonate 6.8\u00a0% above f1") + refine;
        QTest::newRow("just under 1 % on both") << 6.9801 << 14.3399 << free << false << QChar('.') << QString();
        QTest::newRow("on both bands") << 7.05 << 14.2 << free << true << QChar('.') << QString();
        QTest::newRow("the far band without numbers") << 7.06 << -1.0 << free << false << QChar('.') << QString();
    }
    void saysHowFarTheResonancesAre()
    {
        QFETCH(double, near1);
        QFETCH(double, near2);
        QFETCH(int, ground);
        QFETCH(bool, lengthsToBuild);
        QFETCH(QChar, separator);
        QFETCH(QString, note);
        kelvane::setDecimalSeparator(separator);
        SimulatedResonances simulated;
        simulated.design.f1Mhz = 7.05;
        simulated.design.f2Mhz = 14.2;
        simulated.design.s1M = 3.138;
        simulated.design.s2M = 4.047;
        simulated.design.ground = kelvane::nec::Ground(ground);
        const double near[] = {near1, near2};
        for (std::size_t band = 0; band < 2; ++band) {
            simulated.physical[band] = near[band] >= 0;
            if (near[band] > 0)
                simulated.resonanceMhz[band] = near[band];
        }
        QCOMPARE(simulatedLengthsNote(simulated, lengthsToBuild), note);
        // The tooltip gives the numbers behind it.
        const QString tip = kelvane::design::simulatedLengthsTip(simulated);
        QVERIFY2(tip.contains(QStringLiteral("S1 3") + separator + QStringLiteral("138 m")), qPrintable(tip));
        if (near1 > 0)
            QVERIFY2(tip.contains(QStringLiteral("near f1 (7") + separator + QStringLiteral("050 MHz) it resonates at ")), qPrintable(tip));
        else
            QVERIFY2(tip.contains(QStringLiteral("near f1 (7") + separator + QStringLiteral("050 MHz) it does not resonate")), qPrintable(tip));
    }
};

QTEST_GUILESS_MAIN(TestSimulatedNote)
#include "tst_simulatednote.moc"
