#include "calc/aircoil.h"
#include "calc/coilloss.h"
#include "calc/roundwire.h"
#include "calc/selfcapacitance.h"
#include "calc/solenoid.h"
#include "calc/wiregauge.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace kelvane::calc;

// The single-layer coil formulas against the published tables they come from.
class TestCalcCoilFormulas : public QObject {
    Q_OBJECT

private slots:
    void nagaokaAgainstExactValues_data();
    void nagaokaAgainstExactValues();
    void nagaokaBranchesMeetAtASquareCoil();
    void longCurrentSheetIsTheIdealSolenoid();
    void mutualCorrection_data();
    void mutualCorrection();
    void selfCorrectionOfCloseWoundWire();
    void roundWireCorrectionIsRosas();
    void knightAgainstMedhurst_data();
    void knightAgainstMedhurst();
    void pitchAngleRaisesSelfCapacitance();
    void awgDiameter_data();
    void awgDiameter();
    void presetsRunFromAwg10ToMetric3mm();
    void cablePresetFigures_data();
    void cablePresetFigures();
    void proximityFromMedhurstsTable_data();
    void proximityFromMedhurstsTable();
    void skinDepthOfCopper();
    void thinWireCarriesCurrentInItsWholeSection();
};

void TestCalcCoilFormulas::nagaokaAgainstExactValues_data()
{
    QTest::addColumn<double>("diameterOverLength");
    QTest::addColumn<double>("expected");
    QTest::newRow("long, D/l 0.1") << 0.1 << 0.958807;
    QTest::newRow("D/l 0.5") << 0.5 << 0.818136;
    QTest::newRow("square, D/l 1") << 1.0 << 0.688423;
    QTest::newRow("short, D/l 2") << 2.0 << 0.525510;
    QTest::newRow("flat, D/l 10") << 10.0 << 0.203324;
}

void TestCalcCoilFormulas::nagaokaAgainstExactValues()
{
    QFETCH(double, diameterOverLength);
    QFETCH(double, expected);
    const double K = nagaokaCoefficient(diameterOverLength);
    QVERIFY2(std::fabs(K / expected - 1) < 5e-6, qPrintable(QString::number(K, 'f', 8)));
}

// Lundin's two expressions hand over at D = l without a step.
void TestCalcCoilFormulas::nagaokaBranchesMeetAtASquareCoil()
{
    const double below = nagaokaCoefficient(std::nextafter(1.0, 0.0));
    const double above = nagaokaCoefficient(std::nextafter(1.0, 2.0));
    QVERIFY2(std::fabs(above / below - 1) < 5e-6, qPrintable(QString::number(above - below)));
}

void TestCalcCoilFormulas::longCurrentSheetIsTheIdealSolenoid()
{
    // 1000 turns, 10 mm across, 10 m long: mu0 N^2 A / l, less the end effect.
    const double D = 0.01, N = 1000, l = 10;
    const double ideal = mu0 * N * N * std::numbers::pi * D * D / 4 / l;
    const double L = currentSheetInductance(D, N, l);
    QVERIFY(L < ideal);
    QVERIFY(std::fabs(L / ideal - 1) < 1e-3);
}

void TestCalcCoilFormulas::mutualCorrection_data()
{
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("grover");
    QTest::newRow("1 turn") << 1.0 << 0.0;
    QTest::newRow("2 turns") << 2.0 << 0.1137;
    QTest::newRow("10 turns") << 10.0 << 0.2664;
    QTest::newRow("50 turns") << 50.0 << 0.3182;
    QTest::newRow("100 turns") << 100.0 << 0.3269;
}

void TestCalcCoilFormulas::mutualCorrection()
{
    QFETCH(double, turns);
    QFETCH(double, grover);
    const double km = mutualInductanceCorrection(turns);
    // Grover gives four decimals.
    QVERIFY2(std::fabs(km - grover) <= 0.00005, qPrintable(QString::number(km, 'f', 6)));
}

void TestCalcCoilFormulas::selfCorrectionOfCloseWoundWire()
{
    // Bare wire touching bare wire: 3/2 - ln 2.
    QVERIFY(std::fabs(selfInductanceCorrection(1.5e-3, 1.5e-3) - (1.5 - std::log(2.0))) < 1e-15);
    // Turns far apart add inductance instead of removing it.
    QVERIFY(selfInductanceCorrection(10e-3, 1e-3) < 0);
}

void TestCalcCoilFormulas::roundWireCorrectionIsRosas()
{
    const double D = 0.034, N = 8, p = 4e-3, d = 1.628e-3;
    const double sheet = currentSheetInductance(D, N, N * p);
    const double expected =
        sheet - mu0 * D * N * (selfInductanceCorrection(p, d) + mutualInductanceCorrection(N)) / 2;
    QCOMPARE(roundWireInductance(D, N, p, d), expected);
    // Close-wound the wire holds less than the sheet.
    QVERIFY(roundWireInductance(D, N, 1.7e-3, d) < currentSheetInductance(D, N, N * 1.7e-3));
}

// Medhurst measured coils wound on polystyrene (relative permittivity 2.5) in
// air and gave C (pF) = H x D (cm); his turns were many and fine, so the
// pitch angle plays no part.
void TestCalcCoilFormulas::knightAgainstMedhurst_data()
{
    QTest::addColumn<double>("lengthOverDiameter");
    QTest::addColumn<double>("H");
    QTest::newRow("l/D 0.5") << 0.5 << 0.50;
    QTest::newRow("l/D 1") << 1.0 << 0.46;
    QTest::newRow("l/D 2") << 2.0 << 0.50;
    QTest::newRow("l/D 4") << 4.0 << 0.72;
}

void TestCalcCoilFormulas::knightAgainstMedhurst()
{
    QFETCH(double, lengthOverDiameter);
    QFETCH(double, H);
    const double D = 0.05; // 5 cm
    const double pF = selfCapacitance(D, lengthOverDiameter * D, 1e-6, 2.5) * 1e12;
    const double medhurst = H * 5;
    QVERIFY2(std::fabs(pF / medhurst - 1) <= 0.05, qPrintable(QString::number(pF, 'f', 4)));
}

void TestCalcCoilFormulas::pitchAngleRaisesSelfCapacitance()
{
    const double D = 0.03, l = 0.03;
    const double p = std::numbers::pi * D; // 45 degrees: cos^2 = 1/2
    QVERIFY(std::fabs(selfCapacitance(D, l, p, 1) / selfCapacitance(D, l, 0, 1) - 2) < 1e-12);
    // What fills the coil counts half as much as what surrounds it.
    QVERIFY(selfCapacitance(D, l, 0, 3) > selfCapacitance(D, l, 0, 1));
}

void TestCalcCoilFormulas::awgDiameter_data()
{
    QTest::addColumn<int>("gauge");
    QTest::addColumn<double>("millimetres");
    QTest::newRow("AWG 10") << 10 << 2.588;
    QTest::newRow("AWG 12") << 12 << 2.053;
    QTest::newRow("AWG 14") << 14 << 1.628;
    QTest::newRow("AWG 18") << 18 << 1.024;
    QTest::newRow("AWG 22") << 22 << 0.644;
    QTest::newRow("AWG 36 is the base") << 36 << 0.127;
}

void TestCalcCoilFormulas::awgDiameter()
{
    QFETCH(int, gauge);
    QFETCH(double, millimetres);
    const double d = awgDiameterMm(gauge);
    QVERIFY2(std::fabs(d - millimetres) < 0.0005, qPrintable(QString::number(d, 'f', 5)));
}

void TestCalcCoilFormulas::presetsRunFromAwg10ToMetric3mm()
{
    const auto& presets = wirePresets();
    QCOMPARE(presets.front().name, std::string("AWG 10"));
    QCOMPARE(presets[12].name, std::string("AWG 22"));
    QCOMPARE(presets[13].name, std::string("0.8 mm"));
    QCOMPARE(presets.back().name, std::string("3.0 mm"));
    QCOMPARE(presets[4].bareMm, 1.628);
    QCOMPARE(presets[4].outerMm, 1.691);
    QCOMPARE(presets[2].bareMm, 2.053);
    // A new coil starts on the AWG 14 preset.
    const CoilSettings coil;
    QCOMPARE(coil.wirePreset, presets[4].name);
    QCOMPARE(coil.wireBareMm, presets[4].bareMm);
    QCOMPARE(coil.wireOuterMm, presets[4].outerMm);
    for (const WirePreset& wire : presets) {
        QVERIFY(wire.outerMm > wire.bareMm);
        QVERIFY(wire.outerMm < wire.bareMm * 1.1);
    }
}

void TestCalcCoilFormulas::cablePresetFigures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("picofaradsPerMetre");
    QTest::addColumn<double>("outerMm");
    QTest::newRow("RG-58") << "RG-58" << 95.0 << 4.90;
    QTest::newRow("RG-58A/C") << "RG-58A/C" << 102.0 << 4.95;
    QTest::newRow("RG-174") << "RG-174" << 102.0 << 2.57;
    QTest::newRow("RG-8X") << "RG-8X" << 82.0 << 6.1;
    QTest::newRow("RG-213") << "RG-213" << 101.0 << 10.3;
}

void TestCalcCoilFormulas::cablePresetFigures()
{
    QFETCH(QString, name);
    QFETCH(double, picofaradsPerMetre);
    QFETCH(double, outerMm);
    const auto& presets = cablePresets();
    const auto cable = std::find_if(presets.begin(), presets.end(),
                                    [&](const CablePreset& c) { return c.name == name.toStdString(); });
    QVERIFY(cable != presets.end());
    QCOMPARE(cable->picofaradsPerMetre, picofaradsPerMetre);
    QCOMPARE(cable->outerMm, outerMm);
}

void TestCalcCoilFormulas::proximityFromMedhurstsTable_data()
{
    QTest::addColumn<double>("lengthOverDiameter");
    QTest::addColumn<double>("pitchOverWire");
    QTest::addColumn<double>("expected");
    QTest::newRow("a table entry") << 1.0 << 2.0 << 1.67;
    QTest::newRow("wire touching wire, flat") << 0.0 << 1.0 << 5.31;
    QTest::newRow("wire touching wire, long") << 10.0 << 1.0 << 3.23;
    QTest::newRow("between two lengths") << 3.0 << 2.0 << (1.74 + 1.78) / 2;
    QTest::newRow("between two spacings") << 1.0 << 1 / 0.55 << (1.67 + 1.94) / 2;
    QTest::newRow("between both") << 0.1 << 1 / 0.95 << (5.31 + 3.73 + 5.45 + 3.84) / 4;
    QTest::newRow("longer than the table") << 40.0 << 2.0 << 1.83;
    QTest::newRow("turns far apart") << 1.0 << 1000.0 << 1.0003;
}

void TestCalcCoilFormulas::proximityFromMedhurstsTable()
{
    QFETCH(double, lengthOverDiameter);
    QFETCH(double, pitchOverWire);
    QFETCH(double, expected);
    const double phi = proximityFactor(lengthOverDiameter, pitchOverWire);
    QVERIFY2(std::fabs(phi - expected) < 1e-9, qPrintable(QString::number(phi, 'f', 6)));
}

void TestCalcCoilFormulas::skinDepthOfCopper()
{
    // 66.1 µm at 1 MHz, and a tenth of that at 100 MHz.
    QVERIFY(std::fabs(skinDepth(copperResistivity, 1e6) - 66.09e-6) < 0.01e-6);
    QVERIFY(std::fabs(skinDepth(copperResistivity, 1e8) * 10 / skinDepth(copperResistivity, 1e6) - 1) < 1e-12);
}

void TestCalcCoilFormulas::thinWireCarriesCurrentInItsWholeSection()
{
    const double rho = copperResistivity, length = 1, d = 0.1e-3;
    const double dc = rho * length / (std::numbers::pi * d * d / 4);
    // Skin deeper than the radius: the direct-current resistance, times Phi.
    QCOMPARE(acResistance(2, rho, length, d, 0.2e-3), 2 * dc);
    // One skin depth: the ring under the surface.
    const double ring = std::numbers::pi * (1e-3 * 20e-6 - 20e-6 * 20e-6);
    QCOMPARE(acResistance(1, rho, length, 1e-3, 20e-6), rho * length / ring);
}

QTEST_APPLESS_MAIN(TestCalcCoilFormulas)
#include "tst_calc_coilformulas.moc"
