#include "calc/legs.h"
#include "calc/lengthcheck.h"

#include <QTest>

#include <cmath>

using kelvane::calc::checkLengths;
using kelvane::calc::legFeet;
using kelvane::calc::wavelengthFeet;

// Lengths that a trap leg cannot have: longer than a plain quarter wave at f1,
// or with the wire up to the trap beyond a quarter wave at f2.
class TestLengthCheck : public QObject {
    Q_OBJECT

private slots:
    void designs_data()
    {
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("B");
        QTest::addColumn<bool>("legTooLong");
        QTest::addColumn<bool>("aAbove90");
        // The angles "Find A and B" gives for these designs (50 pF, and 75 pF for 7.05/14.2).
        QTest::newRow("3.6/7.1") << 3.6 << 7.1 << 114.87 << 133.58 << true << true;
        QTest::newRow("1.85/3.6") << 1.85 << 3.6 << 141.67 << 56.87 << true << true;
        QTest::newRow("defaults") << 14.15 << 21.2 << 58.02 << 49.33 << false << false;
        QTest::newRow("7.05/14.2") << 7.05 << 14.2 << 55.99 << 65.79 << false << false;
        QTest::newRow("A at 90 is no warning") << 14.15 << 21.2 << 90.0 << 10.0 << false << false;
        QTest::newRow("A just above 90") << 14.15 << 21.2 << 90.01 << 10.0 << false << true;
        // (A + B) f1 / f2 is the leg in degrees at f1: 90 is a plain quarter wave.
        QTest::newRow("leg just below a quarter wave at f1") << 10.0 << 20.0 << 60.0 << 119.99 << false << false;
        QTest::newRow("leg just above a quarter wave at f1") << 10.0 << 20.0 << 60.0 << 120.01 << true << false;
    }

    void designs()
    {
        QFETCH(double, f1);
        QFETCH(double, f2);
        QFETCH(double, A);
        QFETCH(double, B);
        QFETCH(bool, legTooLong);
        QFETCH(bool, aAbove90);
        const double lambda2 = wavelengthFeet(f2);
        const auto check = checkLengths(A, legFeet(A, lambda2), legFeet(B, lambda2), f1);
        QCOMPARE(check.legLongerThanQuarterWave, legTooLong);
        QCOMPARE(check.angleAAbove90, aAbove90);
        QCOMPARE(check.cannotBeRight(), legTooLong || aAbove90);
        QCOMPARE(check.quarterWaveF1Feet, 983.6 / f1 / 4);
    }

    void unknownLengthsGiveNoWarning_data()
    {
        QTest::addColumn<double>("s1");
        QTest::addColumn<double>("s2");
        QTest::addColumn<double>("f1");
        const double nan = std::nan("");
        QTest::newRow("S1 unknown") << nan << 10.0 << 14.15;
        QTest::newRow("S2 unknown") << 10.0 << nan << 14.15;
        QTest::newRow("f1 0") << 100.0 << 100.0 << 0.0;
        QTest::newRow("f1 unknown") << 100.0 << 100.0 << nan;
    }

    void unknownLengthsGiveNoWarning()
    {
        QFETCH(double, s1);
        QFETCH(double, s2);
        QFETCH(double, f1);
        const auto check = checkLengths(120, s1, s2, f1);
        QCOMPARE(check.legLongerThanQuarterWave, false);
        if (std::isnan(s1) || std::isnan(s2))
            QCOMPARE(check.cannotBeRight(), false);
    }
};

QTEST_APPLESS_MAIN(TestLengthCheck)
#include "tst_calc_lengthcheck.moc"
