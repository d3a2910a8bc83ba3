#include "recordingio.h"

#include "calc/floatingpointerror.h"
#include "calc/legs.h"
#include "calc/matching.h"
#include "calc/trapdipole.h"
#include "calc/trapmodel.h"
#include "calc/wire.h"

#include <QTest>

#include <cmath>

using namespace kelvane::calc;

namespace {

double s1Feet(double A, double f2)
{
    return legFeet(A, wavelengthFeet(f2));
}

} // namespace

class TestCalcFormulas : public QObject {
    Q_OBJECT

private slots:
    void unroundedFigures_data();
    void unroundedFigures();
    void reactanceSignFollowsTheDetuning_data();
    void reactanceSignFollowsTheDetuning();
    void residualFails_data();
    void residualFails();
};

void TestCalcFormulas::unroundedFigures_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("given");

    const TrapValues defaults = trapValues(14.15, 21.2, 50, 200);
    QTest::newRow("f0") << defaults.f0 << "17.3199307";
    QTest::newRow("Rp") << defaults.Rp << "36756.485";
    QTest::newRow("x1") << defaults.x1 << "-81.409102";
    QTest::newRow("x2") << defaults.x2 << "81.409102";
    QTest::newRow("L") << defaults.L << "1.6887990";
    QTest::newRow("Xs(f1)") << defaults.XsF1 << "-451.4352686";
    QTest::newRow("Xs(f2)") << defaults.XsF2 << "451.4352686";
    QTest::newRow("Rs(f1)") << defaults.RsF1 << "5.545";
    QTest::newRow("Rs, Q 10") << trapValues(14.15, 21.2, 50, 10).RsF1 << "104.608";
    QTest::newRow("Rs, f1 = f2") << trapValues(14.15, 14.15, 50, 200).RsF1 << "44990.8";
    QTest::newRow("L, C 1") << trapValues(14.15, 21.2, 1, 200).L << "84.44";
    QTest::newRow("Rs, C 1") << trapValues(14.15, 21.2, 1, 200).RsF1 << "277.263";

    QTest::newRow("WireZ0") << wireImpedance(6, 2) << "562.9270120";
    QTest::newRow("S1Feet") << s1Feet(65, 21.2) << "8.3770964";
    QTest::newRow("S2Feet") << s1Feet(35, 21.2) << "4.5107442";
    QTest::newRow("S1 in metres") << feetToMetres(s1Feet(65, 21.2)) << "2.5533390";
    QTest::newRow("S1 of the 7.05/14.2 design") << feetToMetres(s1Feet(70, 14.2)) << "4.1052601";
    QTest::newRow("theta1") << trapAngle(s1Feet(65, 21.2), 14.15) << "43.384434";
    QTest::newRow("theta1, A 58.02") << trapAngle(s1Feet(58.02, 21.2), 14.15) << "38.725613";
    QTest::newRow("theta1, f1 above f2") << trapAngle(s1Feet(65, 14.15), 21.2) << "97.385159";
    QTest::newRow("MatchResidual(65, 35)") << matchResidual(65, 35, 14.15, 21.2) << "-0.6537053647";
    QTest::newRow("MatchResidual(58.02, 49.33)") << matchResidual(58.02, 49.33, 14.15, 21.2)
                                                 << "-0.0000218397";
    QTest::newRow("MatchResidual, f1 above f2") << TrapDipole::MatchResidual(65, 35, 21.2, 14.15)
                                                << "-7.76790379";
    QTest::newRow("reactance at trap")
        << reactanceAtTrap(s1Feet(65, 21.2), wireImpedance(6, 2), 14.15) << "532.044";
    QTest::newRow("reactance at trap, f1 above f2")
        << reactanceAtTrap(s1Feet(65, 14.15), wireImpedance(6, 2), 21.2) << "-4343.105";
}

// Each figure is given rounded in its last place.
void TestCalcFormulas::unroundedFigures()
{
    QFETCH(double, value);
    QFETCH(QString, given);

    QCOMPARE(roundedLike(value, given), given);
}

void TestCalcFormulas::reactanceSignFollowsTheDetuning_data()
{
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<double>("Q");
    QTest::addColumn<int>("signAtF1");
    QTest::addColumn<int>("signAtF2");

    QTest::newRow("f1 below f2") << 14.15 << 21.2 << 200.0 << -1 << 1;
    QTest::newRow("f1 above f2") << 21.2 << 14.15 << 200.0 << 1 << -1;
    QTest::newRow("f1 = f2") << 14.15 << 14.15 << 200.0 << 0 << 0;
    QTest::newRow("Q 0") << 14.15 << 21.2 << 0.0 << 0 << 0;
}

// Xs keeps the sign of the detuning; only the trap reactance is made positive.
void TestCalcFormulas::reactanceSignFollowsTheDetuning()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(double, Q);
    QFETCH(int, signAtF1);
    QFETCH(int, signAtF2);

    const TrapValues t = trapValues(f1, f2, 50, Q);
    const auto sign = [](double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; };
    QCOMPARE(sign(t.XsF1), signAtF1);
    QCOMPARE(sign(t.XsF2), signAtF2);
    QCOMPARE(sign(t.x1), signAtF1);
    QVERIFY(std::fabs(t.XsF1 + t.XsF2) < 1e-9);
    QVERIFY(std::fabs(t.RsF1 - t.RsF2) < 1e-9);
}

void TestCalcFormulas::residualFails_data()
{
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<QString>("message");

    // The window also calls MatchResidual on its own, where f2 = 0 reaches it.
    QTest::newRow("f1 0: cotangent of a zero angle") << 0.0 << 21.2 << "Floating point division by zero";
    QTest::newRow("f2 0") << 14.15 << 0.0 << "Floating point division by zero";
    QTest::newRow("both 0") << 0.0 << 0.0 << "Invalid floating point operation";
}

void TestCalcFormulas::residualFails()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(QString, message);

    QString thrown;
    try {
        TrapDipole::MatchResidual(65, 35, f1, f2);
    } catch (const FloatingPointError& error) {
        thrown = QString::fromUtf8(error.what());
    }
    QCOMPARE(thrown, message);
}

QTEST_GUILESS_MAIN(TestCalcFormulas)
#include "tst_calc_formulas.moc"
