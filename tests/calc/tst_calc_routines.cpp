#include "recordingio.h"

#include "calc/floatingpointerror.h"
#include "calc/trapdipole.h"

#include <QTest>

#include <cmath>

using kelvane::calc::CalculationState;
using kelvane::calc::FloatingPointError;
using kelvane::calc::Quantity;
using kelvane::calc::TrapDipole;

namespace {

const QString divisionByZero = QStringLiteral("Floating point division by zero");
const QString invalidOperation = QStringLiteral("Invalid floating point operation");

// Runs a routine by name, the way the window's handlers call them.
void runRoutine(TrapDipole& dipole, const QString& routine)
{
    if (routine == u"CalculateTrap")
        dipole.CalculateTrap();
    else if (routine == u"CalculateZ0")
        dipole.CalculateZ0();
    else if (routine == u"CalculateDimensions")
        dipole.CalculateDimensions();
    else if (routine == u"ReactanceAtTrap")
        dipole.ReactanceAtTrap();
    else
        QFAIL(qPrintable(QStringLiteral("unknown routine ") + routine));
}

// The start-up order without the window: trap, wire, dimensions.
void runAll(TrapDipole& dipole)
{
    dipole.CalculateTrap();
    dipole.CalculateZ0();
    dipole.CalculateDimensions();
}

// The window's fields on writes: a value whose text differs is kept as shown,
// one whose text is unchanged is kept unrounded. Exactly the behaviour that
// made a reduced length depend on what S1 had shown before.
class FieldLikeIo : public RecordingIo {
public:
    void write(Quantity q, double value) override
    {
        const QString before = shown(q);
        RecordingIo::write(q, value);
        if (shown(q) != before)
            set(q, shown(q).toDouble());
    }
};

} // namespace

class TestCalcRoutines : public QObject {
    Q_OBJECT

private slots:
    void readsAndWritesInOrder_data();
    void readsAndWritesInOrder();
    void shownResults_data();
    void shownResults();
    void hugeTangentsAreFinite_data();
    void hugeTangentsAreFinite();
    void failures_data();
    void failures();
    void wireImpedanceIsKeptBeforeItsFieldIsWritten();
    void failingTrapCalculationInsideTheZ0WriteLeavesTheNewImpedance();
    void reductionsDoNotDependOnWhatTheFieldsShowedBefore();
    void reactanceDifferenceUsesTheLastTrapCalculation();
    void unknownStateComesOutUnknown();
};

void TestCalcRoutines::readsAndWritesInOrder_data()
{
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("trap") << "CalculateTrap"
                          << QStringList{"read dneF1", "read dneF2", "read fseC", "read dneQ",
                                         "write dneL", "write dneRs2", "write dneRs3", "write dneXs2",
                                         "write dneXs4", "write dneXs3", "write dneF0"};
    QTest::newRow("wire") << "CalculateZ0" << QStringList{"read dneH", "read dneWD", "write dneZ0"};
    QTest::newRow("dimensions") << "CalculateDimensions"
                                << QStringList{"read dneF2", "read fseA", "read fseB",
                                               "write dneS1m", "write dneS1m1", "write dneS2m", "write dneS2m1",
                                               "read dneF1", "read dneF2", "write dneT",
                                               "read dneF1", "write dneXsS1", "write dneXsDiff"};
    QTest::newRow("reactance at trap") << "ReactanceAtTrap" << QStringList{"read dneF1"};
}

// Results are never read back: what a field shows cannot feed the next step.
void TestCalcRoutines::readsAndWritesInOrder()
{
    QFETCH(QString, routine);
    QFETCH(QStringList, log);

    RecordingIo io;
    TrapDipole dipole(io);
    runRoutine(dipole, routine);
    QCOMPARE(io.log, log);
}

void TestCalcRoutines::shownResults_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("shown");

    const QStringList defaultTrap{"dneF0=17.320", "dneL=1.69", "dneRs2=5.545", "dneRs3=5.545",
                                  "dneXs2=-451.435", "dneXs4=451.435", "dneXs3=451.435"};
    QTest::newRow("defaults")
        << QStringList{}
        << defaultTrap + QStringList{"dneZ0=562.9", "dneS1m=2.55", "dneS1m1=2.47", "dneS2m=1.37",
                                     "dneS2m1=1.33", "dneT=-0.65370536", "dneXsS1=532.044",
                                     "dneXsDiff=80.609"};
    QTest::newRow("A 58.02, B 49.33")
        << QStringList{"fseA=58.02", "fseB=49.33"}
        << defaultTrap + QStringList{"dneS1m=2.28", "dneS1m1=2.21", "dneS2m=1.94", "dneS2m1=1.88",
                                     "dneT=-0.00002184", "dneXsS1=451.403", "dneXsDiff=-0.032"};
    QTest::newRow("7.05/14.2")
        << QStringList{"dneF1=7.05", "dneF2=14.2", "dneWD=1.5", "dneH=10", "fseC=75", "dneQ=150",
                       "fseA=70", "fseB=40"}
        << QStringList{"dneF0=10.005", "dneL=3.37", "dneRs2=2.769", "dneRs3=2.769", "dneXs2=-296.767",
                       "dneXs4=296.767", "dneXs3=296.767", "dneZ0=610.8", "dneS1m=4.11",
                       "dneS1m1=3.99", "dneS2m=2.35", "dneS2m1=2.28", "dneT=-0.51909514",
                       "dneXsS1=423.771", "dneXsDiff=127.004"};
    QTest::newRow("f1 above f2")
        << QStringList{"dneF1=21.2", "dneF2=14.15"}
        << QStringList{"dneF0=17.320", "dneL=1.69", "dneRs2=5.545", "dneRs3=5.545",
                       "dneXs2=451.435", "dneXs4=451.435", "dneXs3=-451.435", "dneS1m=3.83",
                       "dneS1m1=3.72", "dneS2m=2.06", "dneS2m1=2.00", "dneT=-7.76790379",
                       "dneXsS1=-4343.105", "dneXsDiff=3891.670"};
    QTest::newRow("A 90") << QStringList{"fseA=90"}
                          << QStringList{"dneS1m=3.54", "dneXsS1=977.805", "dneXsDiff=526.370"};
    // Rs above 99.999 is written all the same; the field refuses it.
    QTest::newRow("Q 10") << QStringList{"dneQ=10"}
                          << QStringList{"dneF0=17.320", "dneL=1.69", "dneRs2=104.608", "dneRs3=104.608",
                                         "dneXs2=-425.804", "dneXs4=425.804", "dneXs3=425.804"};
    QTest::newRow("f1 = f2") << QStringList{"dneF1=14.15", "dneF2=14.15"}
                             << QStringList{"dneF0=14.150", "dneL=2.53", "dneRs2=44990.797",
                                            "dneRs3=44990.797", "dneXs2=0.000", "dneXs4=0.000",
                                            "dneXs3=0.000"};
    // Everything past the trap fields' limits; the difference uses the trap
    // reactance as computed, not whatever its field kept.
    QTest::newRow("C 1") << QStringList{"fseC=1"}
                         << QStringList{"dneL=84.44", "dneRs2=277.263", "dneRs3=277.263",
                                        "dneXs2=-22571.763", "dneXs4=22571.763", "dneXs3=22571.763",
                                        "dneXsDiff=-22039.719"};
    QTest::newRow("Q 0") << QStringList{"dneQ=0"}
                         << QStringList{"dneF0=17.320", "dneL=1.69", "dneRs2=0.000", "dneRs3=0.000",
                                        "dneXs4=0.000", "dneXs3=0.000", "dneXsDiff=532.044"};
}

void TestCalcRoutines::shownResults()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, shown);

    RecordingIo io;
    setInputs(io, inputs);
    TrapDipole dipole(io);
    runAll(dipole);

    for (const QString& expectation : shown) {
        const QStringList parts = expectation.split(u'=');
        QCOMPARE(parts[0] + u'=' + io.shown(quantityOf(parts[0])), expectation);
    }
}

void TestCalcRoutines::hugeTangentsAreFinite_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("residual");

    QTest::newRow("A 90") << 90.0 << 35.0 << 1.63e16;
    QTest::newRow("B 180") << 65.0 << 180.0 << 8.2e15;
}

// A tangent at 90 degrees (or a cotangent at 180) is no error: the residual is
// merely far too large for its field, and the run goes on to the last write.
void TestCalcRoutines::hugeTangentsAreFinite()
{
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, residual);

    RecordingIo io;
    io.set(Quantity::AngleA, A);
    io.set(Quantity::AngleB, B);
    TrapDipole dipole(io);
    runAll(dipole);

    const double written = io.value(Quantity::Residual);
    QVERIFY(std::isfinite(written));
    QVERIFY2(std::fabs(written / residual - 1) < 0.01, qPrintable(QString::number(written)));
    QVERIFY(io.written(Quantity::ReactanceDifference));
}

void TestCalcRoutines::failures_data()
{
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<bool>("legsChange");

    QTest::newRow("trap, f1 0") << "CalculateTrap" << QStringList{"dneF1=0"} << divisionByZero
                                << QStringList{} << false;
    QTest::newRow("trap, f2 0") << "CalculateTrap" << QStringList{"dneF2=0"} << divisionByZero
                                << QStringList{} << false;
    QTest::newRow("trap, f1 0 and Q 0") << "CalculateTrap" << QStringList{"dneF1=0", "dneQ=0"}
                                        << invalidOperation << QStringList{} << false;
    QTest::newRow("wire, d 0") << "CalculateZ0" << QStringList{"dneWD=0"} << divisionByZero
                               << QStringList{} << false;
    QTest::newRow("wire, h 0") << "CalculateZ0" << QStringList{"dneH=0"} << divisionByZero
                               << QStringList{} << false;
    QTest::newRow("wire, d 0 and h 0") << "CalculateZ0" << QStringList{"dneWD=0", "dneH=0"}
                                       << invalidOperation << QStringList{} << false;
    QTest::newRow("dimensions, f2 0") << "CalculateDimensions" << QStringList{"dneF2=0"}
                                      << divisionByZero << QStringList{} << false;
    QTest::newRow("dimensions, f1 0")
        << "CalculateDimensions" << QStringList{"dneF1=0"} << divisionByZero
        << QStringList{"write dneS1m", "write dneS1m1", "write dneS2m", "write dneS2m1"} << true;
    QTest::newRow("reactance at trap, f1 0") << "ReactanceAtTrap" << QStringList{"dneF1=0"}
                                             << divisionByZero << QStringList{} << false;
}

// The failing step throws with the message the error dialog shows; what was
// written before it stays, and so do the kept numbers that no completed step set.
void TestCalcRoutines::failures()
{
    QFETCH(QString, routine);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QFETCH(QStringList, writes);
    QFETCH(bool, legsChange);

    RecordingIo io;
    setInputs(io, inputs);
    TrapDipole dipole(io);
    const CalculationState before{1, 2, 3, 4};
    dipole.state() = before;

    QString thrown;
    try {
        runRoutine(dipole, routine);
    } catch (const FloatingPointError& error) {
        thrown = QString::fromUtf8(error.what());
    }
    QCOMPARE(thrown, message);
    QCOMPARE(io.log.filter(QStringLiteral("write ")), writes);

    const CalculationState& after = dipole.state();
    QCOMPARE(after.WireZ0, before.WireZ0);
    QCOMPARE(after.TrapReactance, before.TrapReactance);
    if (legsChange) {
        QCOMPARE(roundedLike(after.S1Feet, "8.3770964"), "8.3770964");
        QCOMPARE(roundedLike(after.S2Feet, "4.5107442"), "4.5107442");
    } else {
        QCOMPARE(after.S1Feet, before.S1Feet);
        QCOMPARE(after.S2Feet, before.S2Feet);
    }
}

// The Z0 field's change handler runs the trap calculation inside the write.
void TestCalcRoutines::wireImpedanceIsKeptBeforeItsFieldIsWritten()
{
    RecordingIo io;
    TrapDipole dipole(io);
    double keptDuringWrite = 0;
    io.onWrite = [&](Quantity q, double) {
        if (q == Quantity::Z0) {
            keptDuringWrite = dipole.state().WireZ0;
            dipole.CalculateTrap();
        }
    };
    dipole.CalculateZ0();

    QCOMPARE(keptDuringWrite, io.value(Quantity::Z0));
    QCOMPARE(roundedLike(keptDuringWrite, "562.9270120"), "562.9270120");
    QCOMPARE(io.log.last(), "write dneF0");
}

// The window reports an error of that nested run within the write; the write
// returns and the impedance stays new.
void TestCalcRoutines::failingTrapCalculationInsideTheZ0WriteLeavesTheNewImpedance()
{
    RecordingIo io;
    io.set(Quantity::F1, 0);
    TrapDipole dipole(io);
    QString reported;
    io.onWrite = [&](Quantity q, double) {
        if (q != Quantity::Z0)
            return;
        try {
            dipole.CalculateTrap();
        } catch (const FloatingPointError& error) {
            reported = QString::fromUtf8(error.what());
        }
    };
    dipole.CalculateZ0();

    QCOMPARE(reported, divisionByZero);
    QCOMPARE(dipole.state().WireZ0, io.value(Quantity::Z0));
    QCOMPARE(io.shown(Quantity::Z0), "562.9");
}

// With fields that keep an unrounded value when the text does not change, a
// second identical run used to turn S1 reduced from 2.47 into 2.48.
void TestCalcRoutines::reductionsDoNotDependOnWhatTheFieldsShowedBefore()
{
    FieldLikeIo io;
    TrapDipole dipole(io);
    runAll(dipole);
    const QStringList first{io.shown(Quantity::S1Reduced), io.shown(Quantity::S2Reduced),
                            io.shown(Quantity::ReactanceDifference)};
    QCOMPARE(first, (QStringList{"2.47", "1.33", "80.609"}));

    dipole.CalculateTrap();
    dipole.CalculateDimensions();
    const QStringList second{io.shown(Quantity::S1Reduced), io.shown(Quantity::S2Reduced),
                             io.shown(Quantity::ReactanceDifference)};
    QCOMPARE(second, first);
}

void TestCalcRoutines::reactanceDifferenceUsesTheLastTrapCalculation()
{
    RecordingIo io;
    TrapDipole dipole(io);
    dipole.CalculateZ0();
    dipole.CalculateDimensions();
    QCOMPARE(io.shown(Quantity::ReactanceDifference), "532.044");

    dipole.CalculateTrap();
    QCOMPARE(roundedLike(dipole.state().TrapReactance, "451.4352686"), "451.4352686");
    dipole.CalculateDimensions();
    QCOMPARE(io.shown(Quantity::ReactanceDifference), "80.609");

    io.set(Quantity::Q, 10);
    dipole.CalculateTrap();
    dipole.CalculateDimensions();
    QCOMPARE(io.shown(Quantity::ReactanceDifference), "106.240");
}

// The window marks a kept number it can no longer trust with NaN; whatever
// depends on it comes out NaN too (an empty field), without an error.
void TestCalcRoutines::unknownStateComesOutUnknown()
{
    RecordingIo io;
    TrapDipole dipole(io);
    runAll(dipole);

    dipole.state().TrapReactance = NAN;
    dipole.CalculateDimensions();
    QVERIFY(std::isnan(io.value(Quantity::ReactanceDifference)));
    QCOMPARE(io.shown(Quantity::ReactanceAtTrap), "532.044");

    dipole.state().WireZ0 = NAN;
    dipole.CalculateDimensions();
    QVERIFY(std::isnan(io.value(Quantity::ReactanceAtTrap)));
    QCOMPARE(io.shown(Quantity::S1Reduced), "2.47");
    QCOMPARE(io.shown(Quantity::Residual), "-0.65370536");
}

QTEST_GUILESS_MAIN(TestCalcRoutines)
#include "tst_calc_routines.moc"
