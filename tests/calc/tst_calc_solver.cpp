#include "recordingio.h"

#include "calc/anglesolver.h"
#include "calc/trapdipole.h"

#include <QTest>

#include <cmath>
#include <limits>

using kelvane::calc::afterRounding;
using kelvane::calc::AngleProblem;
using kelvane::calc::NoAngles;
using kelvane::calc::Quantity;
using kelvane::calc::solveAngles;
using kelvane::calc::TrapDipole;

namespace {

// No neighbouring double of B leaves a smaller residual.
bool bestDouble(const AngleProblem& p, double A, double B)
{
    const auto residual = [&](double b) { return std::fabs(TrapDipole::MatchResidual(A, b, p.f1, p.f2)); };
    return residual(B) <= residual(std::nextafter(B, 0.0)) && residual(B) <= residual(std::nextafter(B, 360.0));
}

} // namespace

class TestCalcSolver : public QObject {
    Q_OBJECT

private slots:
    void solvesDesigns_data();
    void solvesDesigns();
    void smallestRootLiesPastAPole();
    void noSolution_data();
    void noSolution();
    void defaultsAfterRounding();
};

void TestCalcSolver::solvesDesigns_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("B");

    QTest::newRow("defaults") << QStringList{} << "58.02300480" << "49.32680883";
    QTest::newRow("7.05/14.2")
        << QStringList{"dneF1=7.05", "dneF2=14.2", "dneWD=1.5", "dneH=10", "fseC=75", "dneQ=150"}
        << "52.19580844" << "70.65895592";
    QTest::newRow("3.6/7.1") << QStringList{"dneF1=3.6", "dneF2=7.1", "dneH=10", "fseC=100", "dneQ=150"}
                             << "73.86784818" << "37.36071001";
    QTest::newRow("10.1/18.1") << QStringList{"dneF1=10.1", "dneF2=18.1", "dneH=8"} << "61.72089702"
                               << "52.57373991";
    QTest::newRow("f1 above f2") << QStringList{"dneF1=21.2", "dneF2=14.15"} << "25.84885875"
                                 << "47.02982980";
    QTest::newRow("Q 10") << QStringList{"dneQ=10"} << "55.59081408" << "52.13600030";
}

// The exact angles, checked through the routines themselves: at them the
// residual and the reactance difference vanish.
void TestCalcSolver::solvesDesigns()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, A);
    QFETCH(QString, B);

    RecordingIo io;
    setInputs(io, inputs);
    TrapDipole dipole(io);
    dipole.CalculateTrap();
    dipole.CalculateZ0();
    const AngleProblem problem{io.value(Quantity::F1), io.value(Quantity::F2), dipole.state().WireZ0,
                               dipole.state().TrapReactance};

    const auto solution = solveAngles(problem);
    QVERIFY(solution.found);
    QCOMPARE(roundedLike(solution.A, A), A);
    QCOMPARE(roundedLike(solution.B, B), B);
    QVERIFY(std::fabs(TrapDipole::MatchResidual(solution.A, solution.B, problem.f1, problem.f2)) < 1e-12);
    QVERIFY(bestDouble(problem, solution.A, solution.B));

    io.set(Quantity::AngleA, solution.A);
    io.set(Quantity::AngleB, solution.B);
    dipole.CalculateDimensions();
    QVERIFY(std::fabs(io.value(Quantity::Residual)) < 1e-9);
    QVERIFY(std::fabs(io.value(Quantity::ReactanceDifference)) < 1e-9);
    QVERIFY(std::fabs(std::fabs(dipole.ReactanceAtTrap()) - dipole.state().TrapReactance) < 1e-9);

    // What the window shows once the spin edits have rounded the angles.
    const auto rounded = afterRounding(problem, solution.A, solution.B);
    io.set(Quantity::AngleA, rounded.A);
    io.set(Quantity::AngleB, rounded.B);
    dipole.CalculateDimensions();
    QCOMPARE(rounded.A, QString::number(solution.A, 'f', 2).toDouble());
    QCOMPARE(rounded.B, QString::number(solution.B, 'f', 2).toDouble());
    QCOMPARE(rounded.residual, io.value(Quantity::Residual));
    QCOMPARE(rounded.reactanceDifference, io.value(Quantity::ReactanceDifference));
}

// f1 above f2: the residual has a pole inside the range. A large trap
// reactance on a low impedance puts the first root below 1 degree, so the
// answer is the root beyond the pole at 180 f2/f1.
void TestCalcSolver::smallestRootLiesPastAPole()
{
    const AngleProblem problem{21.2, 14.15, 100, 10000};
    const auto solution = solveAngles(problem);
    QVERIFY(solution.found);
    QCOMPARE(roundedLike(solution.A, "59.68834516"), "59.68834516");
    QCOMPARE(roundedLike(solution.B, "120.51532223"), "120.51532223");
    QVERIFY(solution.B > 180 * 14.15 / 21.2);
    // Near the pole the residual is steep: no double does better than this B.
    QVERIFY(bestDouble(problem, solution.A, solution.B));
}

void TestCalcSolver::noSolution_data()
{
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<double>("wireZ0");
    QTest::addColumn<double>("trapReactance");
    QTest::addColumn<NoAngles>("reason");

    const double unknown = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("f1 0") << 0.0 << 21.2 << 562.9 << 451.4 << NoAngles::FrequencyMissing;
    QTest::newRow("f2 unknown") << 14.15 << unknown << 562.9 << 451.4 << NoAngles::FrequencyMissing;
    QTest::newRow("f1 = f2") << 14.15 << 14.15 << 562.9 << 451.4 << NoAngles::SameFrequencies;
    QTest::newRow("no trap reactance") << 14.15 << 21.2 << 562.9 << 0.0 << NoAngles::TrapReactanceMissing;
    QTest::newRow("trap reactance unknown") << 14.15 << 21.2 << 562.9 << unknown
                                            << NoAngles::TrapReactanceMissing;
    QTest::newRow("no wire impedance") << 14.15 << 21.2 << 0.0 << 451.4 << NoAngles::WireImpedanceMissing;
    QTest::newRow("wire impedance unknown") << 14.15 << 21.2 << unknown << 451.4
                                            << NoAngles::WireImpedanceMissing;
    QTest::newRow("A above 180") << 3.5 << 7.3 << 221.0 << 9999.0 << NoAngles::AOutOfRange;
    QTest::newRow("A below 1") << 14.15 << 21.2 << 600.0 << 1.0 << NoAngles::AOutOfRange;
    // A just below 90: tan(A) is so large that B would have to be below 1 degree.
    QTest::newRow("B below 1") << 14.15 << 21.2 << 562.927 << 975.0 << NoAngles::BOutOfRange;
}

void TestCalcSolver::noSolution()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(double, wireZ0);
    QFETCH(double, trapReactance);
    QFETCH(NoAngles, reason);

    const auto solution = solveAngles({f1, f2, wireZ0, trapReactance});
    QVERIFY(!solution.found);
    QCOMPARE(solution.reason, reason);
}

// The best result the help text promises: A 58.02 and B 49.33.
void TestCalcSolver::defaultsAfterRounding()
{
    const AngleProblem problem{14.15, 21.2, 562.92701195457221, 451.43526859132714};
    const auto solution = solveAngles(problem);
    const auto rounded = afterRounding(problem, solution.A, solution.B);
    QCOMPARE(rounded.A, 58.02);
    QCOMPARE(rounded.B, 49.33);
    QCOMPARE(roundedLike(rounded.residual, "-0.0000218397"), "-0.0000218397");
    QCOMPARE(QString::number(rounded.residual, 'f', 8), "-0.00002184");
    QCOMPARE(QString::number(rounded.reactanceDifference, 'f', 3), "-0.032");
}

QTEST_GUILESS_MAIN(TestCalcSolver)
#include "tst_calc_solver.moc"
