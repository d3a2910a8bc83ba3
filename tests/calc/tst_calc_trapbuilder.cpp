#include "calc/coilloss.h"
#include "calc/trapbuilder.h"
#include "calc/turnsolver.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace kelvane::calc;

Q_DECLARE_METATYPE(kelvane::calc::CoilSettings)
Q_DECLARE_METATYPE(kelvane::calc::CoaxSettings)
Q_DECLARE_METATYPE(kelvane::calc::TrapDesign)
Q_DECLARE_METATYPE(kelvane::calc::TrapRefusal)
Q_DECLARE_METATYPE(kelvane::calc::TrapWarning)

namespace {

constexpr double pi = std::numbers::pi;

// The default design as the window shows it.
constexpr TrapDesign defaultDesign{14.15, 21.2, 17.32, 1.69, 50, 200};

TrapDesign designFor(double f0Mhz, double capacitancePf)
{
    TrapDesign design = defaultDesign;
    design.f0Mhz = f0Mhz;
    design.capacitancePf = capacitancePf;
    design.inductanceUh = 1 / (4 * pi * pi * f0Mhz * f0Mhz * capacitancePf) * 1e6;
    return design;
}

double resonanceMhz(double henries, double farads)
{
    return 1 / (2 * pi * std::sqrt(henries * farads)) / 1e6;
}

CoilSettings closeWound(double formMm, double bareMm, double outerMm)
{
    CoilSettings coil;
    coil.wirePreset.clear();
    coil.formDiameterMm = formMm;
    coil.wireBareMm = bareMm;
    coil.wireOuterMm = outerMm;
    coil.closeWound = true;
    return coil;
}

CoaxSettings customCable(double pfPerMetre, double outerMm, double formMm)
{
    CoaxSettings coax;
    coax.cablePreset.clear();
    coax.picofaradsPerMetre = pfPerMetre;
    coax.cableOuterMm = outerMm;
    coax.formDiameterMm = formMm;
    return coax;
}

bool has(const std::vector<TrapWarning>& warnings, TrapWarning warning)
{
    return std::find(warnings.begin(), warnings.end(), warning) != warnings.end();
}

} // namespace

// The trap builder: the coil and the coax trap solved for the design.
class TestCalcTrapBuilder : public QObject {
    Q_OBJECT

private slots:
    void coilRoundTrip_data();
    void coilRoundTrip();
    void turnsRoundTrip_data();
    void turnsRoundTrip();
    void defaultDesignGivesAQuietCoil();
    void coilLengthsAndQuarterTurns();
    void qEstimate();
    void qEstimateStaysUnderMedhurstsBound_data();
    void qEstimateStaysUnderMedhurstsBound();
    void aluminiumLosesMore();
    void coilWarnings_data();
    void coilWarnings();
    void coilRefusals_data();
    void coilRefusals();
    void pitchEqualToTheWireIsCloseWinding();
    void measuredCoaxTrap_data();
    void measuredCoaxTrap();
    void coaxTrapSolvedForTheDesign_data();
    void coaxTrapSolvedForTheDesign();
    void coaxWarnings_data();
    void coaxWarnings();
    void coaxRefusals_data();
    void coaxRefusals();
    void solverSaysWhichSideIsOutOfReach();
};

// f0 and C from the window give turns; the coil at those turns, with the
// capacitor and its own capacitance, resonates at f0 again.
void TestCalcTrapBuilder::coilRoundTrip_data()
{
    QTest::addColumn<CoilSettings>("coil");
    QTest::addColumn<TrapDesign>("design");
    QTest::newRow("defaults") << CoilSettings{} << defaultDesign;
    QTest::newRow("close-wound AWG 12 on 25 mm") << closeWound(25, 2.053, 2.12) << designFor(17.32, 50);
    CoilSettings ptfe;
    ptfe.form = FormMaterial::Ptfe;
    ptfe.pitchMm = 6;
    QTest::newRow("PTFE form, 6 mm pitch, 40 m / 80 m") << ptfe << designFor(5.3, 100);
    CoilSettings air = closeWound(60, 3, 3.1);
    air.form = FormMaterial::Air;
    QTest::newRow("air, 3 mm wire, 10 m / 15 m") << air << designFor(24.5, 25);
    QTest::newRow("thin wire, small C") << closeWound(20, 0.8, 0.85) << designFor(10.1, 10);
}

void TestCalcTrapBuilder::coilRoundTrip()
{
    QFETCH(CoilSettings, coil);
    QFETCH(TrapDesign, design);
    const CoilResult result = solveCoil(coil, design);
    QCOMPARE(result.refusal, TrapRefusal::None);
    const CoilAt at = coilAt(coil, result.turns);
    const double f = resonanceMhz(at.inductance, design.capacitancePf * 1e-12 + at.selfCapacitance);
    QVERIFY2(std::fabs(f / design.f0Mhz - 1) < 1e-9, qPrintable(QString::number(f, 'f', 9)));
    QVERIFY(std::fabs(result.resonanceMhz / design.f0Mhz - 1) < 1e-9);
    QCOMPARE(result.inductanceUh, at.inductance * 1e6);
    // The coil's own capacitance adds to C, so it needs less than the window's L.
    QVERIFY(result.inductanceUh < design.inductanceUh);
    QVERIFY(result.inductanceUh > 0.8 * design.inductanceUh);
    QCOMPARE(result.windowInductanceUh, design.inductanceUh);
}

// Wind N turns, work out where that coil resonates, and ask the builder for
// that frequency: it comes back with N.
void TestCalcTrapBuilder::turnsRoundTrip_data()
{
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("capacitancePf");
    QTest::newRow("a few turns") << 3.5 << 50.0;
    QTest::newRow("a fraction of a turn") << 7.37 << 75.0;
    QTest::newRow("many turns, small C") << 40.0 << 10.0;
    QTest::newRow("large C") << 12.0 << 200.0;
}

void TestCalcTrapBuilder::turnsRoundTrip()
{
    QFETCH(double, turns);
    QFETCH(double, capacitancePf);
    const CoilSettings coil;
    const CoilAt at = coilAt(coil, turns);
    const double f0 = resonanceMhz(at.inductance, capacitancePf * 1e-12 + at.selfCapacitance);
    const CoilResult result = solveCoil(coil, designFor(f0, capacitancePf));
    QCOMPARE(result.refusal, TrapRefusal::None);
    QVERIFY2(std::fabs(result.turns / turns - 1) < 1e-9, qPrintable(QString::number(result.turns, 'f', 12)));
    QVERIFY(std::fabs(result.inductanceUh / (at.inductance * 1e6) - 1) < 1e-9);
}

void TestCalcTrapBuilder::defaultDesignGivesAQuietCoil()
{
    const TrapBuilderResults results = buildTrap(TrapBuilderSettings{}, defaultDesign);
    QCOMPARE(results.coil.refusal, TrapRefusal::None);
    QVERIFY(results.coil.warnings.empty());
    QVERIFY(results.coil.turns > 3);
    // The Q field holds whole numbers up to 999.
    QVERIFY(results.coil.qF0 > 100 && results.coil.qF0 < 999);
    QCOMPARE(results.coax.refusal, TrapRefusal::None);
    QCOMPARE(results.coax.warnings, std::vector<TrapWarning>{TrapWarning::CoaxLoss});
}

void TestCalcTrapBuilder::coilLengthsAndQuarterTurns()
{
    CoilSettings coil;
    coil.leadLengthMm = 40;
    const CoilResult result = solveCoil(coil, defaultDesign);
    QCOMPARE(result.pitchMm, 4.0);
    QCOMPARE(result.diameterMm, coil.formDiameterMm + coil.wireOuterMm);
    QCOMPARE(result.windingLengthMm, result.turns * 4);
    const double helix = result.turns * std::hypot(pi * result.diameterMm, 4.0);
    QVERIFY(std::fabs(result.wireLengthMm - (helix + 80)) < 1e-9);
    QCOMPARE(result.lengthOverDiameter, result.windingLengthMm / result.diameterMm);
    QCOMPARE(result.quarterTurns, std::round(result.turns * 4) / 4);
    QVERIFY(std::fabs(result.quarterTurns - result.turns) <= 0.125);
    const CoilAt built = coilAt(coil, result.quarterTurns);
    QCOMPARE(result.builtResonanceMhz, resonanceMhz(built.inductance, 50e-12 + built.selfCapacitance));
    QCOMPARE(result.selfResonanceMhz, resonanceMhz(result.inductanceUh * 1e-6, result.selfCapacitancePf * 1e-12));
}

void TestCalcTrapBuilder::qEstimate()
{
    const CoilSettings coil;
    const CoilResult result = solveCoil(coil, defaultDesign);
    const CoilAt at = coilAt(coil, result.turns);
    // Q = w L / R_ac with Medhurst's factor for this shape and spacing.
    const double f = 17.32e6;
    const double phi = proximityFactor(result.lengthOverDiameter, 4 / coil.wireBareMm);
    const double r =
        acResistance(phi, copperResistivity, at.wireLength, coil.wireBareMm * 1e-3, skinDepth(copperResistivity, f));
    QVERIFY(std::fabs(result.qF0 / (2 * pi * f * at.inductance / r) - 1) < 1e-12);
    QVERIFY(std::fabs(result.rpF0 / (result.qF0 * 2 * pi * f * at.inductance) - 1) < 1e-12);
    // Reactance grows with f, resistance as the skin ring thins.
    const auto ring = [&](double fMhz) {
        const double delta = skinDepth(copperResistivity, fMhz * 1e6);
        return coil.wireBareMm * 1e-3 * delta - delta * delta;
    };
    QVERIFY(std::fabs(result.qF2 / result.qF1 - 21.2 / 14.15 * ring(21.2) / ring(14.15)) < 1e-9);
    QVERIFY(result.qF1 < result.qF0 && result.qF0 < result.qF2);
}

void TestCalcTrapBuilder::qEstimateStaysUnderMedhurstsBound_data()
{
    QTest::addColumn<CoilSettings>("coil");
    QTest::newRow("defaults") << CoilSettings{};
    QTest::newRow("close-wound") << closeWound(32, 1.628, 1.69);
    CoilSettings wide;
    wide.pitchMm = 3.3;
    wide.formDiameterMm = 25;
    QTest::newRow("pitch twice the wire") << wide;
    CoilSettings sparse;
    sparse.pitchMm = 12;
    QTest::newRow("turns far apart") << sparse;
}

void TestCalcTrapBuilder::qEstimateStaysUnderMedhurstsBound()
{
    QFETCH(CoilSettings, coil);
    const CoilResult result = solveCoil(coil, defaultDesign);
    QCOMPARE(result.refusal, TrapRefusal::None);
    QVERIFY2(result.qF0 < result.medhurstQBound,
             qPrintable(QStringLiteral("%1 / %2").arg(result.qF0).arg(result.medhurstQBound)));
    // The bound is a property of the diameter: it grows with it.
    QVERIFY(medhurstQBound(0.05, 17.32e6, copperResistivity) > medhurstQBound(0.025, 17.32e6, copperResistivity));
}

void TestCalcTrapBuilder::aluminiumLosesMore()
{
    CoilSettings copper;
    CoilSettings aluminium;
    aluminium.conductor = Conductor::Aluminium;
    const CoilResult cu = solveCoil(copper, defaultDesign);
    const CoilResult al = solveCoil(aluminium, defaultDesign);
    // Same coil; the resistance follows the resistivity over the skin ring.
    QCOMPARE(al.turns, cu.turns);
    const auto ring = [&](double rho) {
        const double delta = skinDepth(rho, 17.32e6);
        return copper.wireBareMm * 1e-3 * delta - delta * delta;
    };
    QVERIFY(std::fabs(cu.qF0 / al.qF0 - 28.24 / 17.241 * ring(17.241e-9) / ring(28.24e-9)) < 1e-9);
    QVERIFY(cu.qF0 / al.qF0 > 1.25);
}

void TestCalcTrapBuilder::coilWarnings_data()
{
    QTest::addColumn<CoilSettings>("coil");
    QTest::addColumn<TrapDesign>("design");
    QTest::addColumn<TrapWarning>("warning");
    CoilSettings flat = closeWound(60, 1.628, 1.69);
    QTest::newRow("flat coil: l/D below 0.2") << flat << designFor(17.32, 200) << TrapWarning::ShapeOutsideRange;
    CoilSettings thin = closeWound(10, 0.5, 0.53);
    thin.closeWound = false;
    thin.pitchMm = 1.7;
    QTest::newRow("long coil: l/D above 10") << thin << designFor(17.32, 5) << TrapWarning::ShapeOutsideRange;
    CoilSettings wide;
    wide.formDiameterMm = 60;
    QTest::newRow("self-resonance below 3 f0") << wide << designFor(17.32, 1) << TrapWarning::LowSelfResonance;
    QTest::newRow("fewer than 3 turns") << wide << designFor(17.32, 200) << TrapWarning::FewTurns;
}

void TestCalcTrapBuilder::coilWarnings()
{
    QFETCH(CoilSettings, coil);
    QFETCH(TrapDesign, design);
    QFETCH(TrapWarning, warning);
    const CoilResult result = solveCoil(coil, design);
    // A warning never withholds the coil.
    QCOMPARE(result.refusal, TrapRefusal::None);
    QVERIFY(result.turns > 0);
    QVERIFY(has(result.warnings, warning));
    switch (warning) {
    case TrapWarning::ShapeOutsideRange:
        QVERIFY(result.lengthOverDiameter < 0.2 || result.lengthOverDiameter > 10);
        break;
    case TrapWarning::LowSelfResonance: QVERIFY(result.selfResonanceMhz < 3 * design.f0Mhz); break;
    case TrapWarning::FewTurns: QVERIFY(result.turns < 3); break;
    default: QFAIL("not a coil warning");
    }
    QVERIFY(!has(result.warnings, TrapWarning::LongCoax));
    QVERIFY(!has(result.warnings, TrapWarning::CoaxLoss));
}

void TestCalcTrapBuilder::coilRefusals_data()
{
    QTest::addColumn<CoilSettings>("coil");
    QTest::addColumn<TrapDesign>("design");
    QTest::addColumn<TrapRefusal>("refusal");
    const CoilSettings defaults;
    CoilSettings tight;
    tight.pitchMm = 1.6; // under the 1.69 mm over the enamel
    QTest::newRow("pitch under the wire's outer diameter") << tight << defaultDesign << TrapRefusal::PitchBelowWire;
    CoilSettings noForm;
    noForm.formDiameterMm = 0;
    QTest::newRow("no form") << noForm << defaultDesign << TrapRefusal::FormDiameter;
    CoilSettings noWire;
    noWire.wireBareMm = 0;
    QTest::newRow("no wire") << noWire << defaultDesign << TrapRefusal::WireDiameter;
    CoilSettings thinEnamel;
    thinEnamel.wireOuterMm = 1.5;
    QTest::newRow("outer under bare") << thinEnamel << defaultDesign << TrapRefusal::OuterBelowBare;
    CoilSettings leads;
    leads.leadLengthMm = -1;
    QTest::newRow("negative leads") << leads << defaultDesign << TrapRefusal::LeadLength;
    CoilSettings notANumber;
    notANumber.formDiameterMm = std::nan("");
    QTest::newRow("form not a number") << notANumber << defaultDesign << TrapRefusal::FormDiameter;
    QTest::newRow("no resonance shown") << defaults << designFor(0, 50) << TrapRefusal::NoDesign;
    TrapDesign noCapacitor = defaultDesign;
    noCapacitor.capacitancePf = 0;
    QTest::newRow("no capacitor") << defaults << noCapacitor << TrapRefusal::NoDesign;
    CoilSettings hoop;
    hoop.formDiameterMm = 300;
    QTest::newRow("one turn is already too much") << hoop << designFor(60, 200) << TrapRefusal::TooFewTurns;
    CoilSettings needle = closeWound(0.5, 0.05, 0.05);
    needle.closeWound = false;
    needle.pitchMm = 50;
    QTest::newRow("more than 10000 turns") << needle << designFor(0.001, 1) << TrapRefusal::TooManyTurns;
}

void TestCalcTrapBuilder::coilRefusals()
{
    QFETCH(CoilSettings, coil);
    QFETCH(TrapDesign, design);
    QFETCH(TrapRefusal, refusal);
    const CoilResult result = solveCoil(coil, design);
    QCOMPARE(result.refusal, refusal);
    // Nothing of a coil is left to be shown.
    QCOMPARE(result.turns, 0.0);
    QCOMPARE(result.inductanceUh, 0.0);
    QCOMPARE(result.qF0, 0.0);
    QVERIFY(result.warnings.empty());
}

void TestCalcTrapBuilder::pitchEqualToTheWireIsCloseWinding()
{
    CoilSettings spaced;
    spaced.pitchMm = spaced.wireOuterMm;
    CoilSettings close = spaced;
    close.closeWound = true;
    const CoilResult a = solveCoil(spaced, defaultDesign);
    QCOMPARE(a.refusal, TrapRefusal::None);
    QCOMPARE(a.turns, solveCoil(close, defaultDesign).turns);
}

// DG1MFT's trap (QEX): 10 turns of RG-58 on a 35 mm core resonated at
// 9.262 MHz. His cable had RG-58C/U's 101 pF/m and 4.95 mm.
void TestCalcTrapBuilder::measuredCoaxTrap_data()
{
    QTest::addColumn<CoaxSettings>("coax");
    QTest::addColumn<double>("model");
    QTest::newRow("101 pF/m, 4.95 mm") << customCable(101, 4.95, 35) << 9.25;
    CoaxSettings ac;
    ac.cablePreset = "RG-58A/C";
    ac.picofaradsPerMetre = 102;
    ac.cableOuterMm = 4.95;
    ac.formDiameterMm = 35;
    QTest::newRow("RG-58A/C preset") << ac << 9.20;
}

void TestCalcTrapBuilder::measuredCoaxTrap()
{
    QFETCH(CoaxSettings, coax);
    QFETCH(double, model);
    constexpr double measured = 9.262;
    const CoaxAt trap = coaxAt(coax, 10);
    const double f = resonanceMhz(trap.inductance, trap.capacitance);
    QVERIFY2(std::fabs(f - model) < 0.005, qPrintable(QString::number(f, 'f', 4)));
    QVERIFY(std::fabs(f / measured - 1) < 0.02);
    // Asked for the measured frequency, the builder winds the same 10 turns.
    const CoaxResult result = solveCoax(coax, designFor(measured, 50));
    QCOMPARE(result.refusal, TrapRefusal::None);
    QVERIFY2(std::fabs(result.turns / 10 - 1) < 0.02, qPrintable(QString::number(result.turns, 'f', 3)));
    QCOMPARE(result.quarterTurns, 10.0);
}

void TestCalcTrapBuilder::coaxTrapSolvedForTheDesign_data()
{
    QTest::addColumn<CoaxSettings>("coax");
    QTest::addColumn<TrapDesign>("design");
    QTest::newRow("defaults") << CoaxSettings{} << defaultDesign;
    QTest::newRow("RG-213 on 110 mm, 40 m / 80 m") << customCable(101, 10.3, 110) << designFor(5.3, 50);
    QTest::newRow("RG-174 on 20 mm, 10 m / 15 m") << customCable(102, 2.57, 20) << designFor(24.5, 50);
}

void TestCalcTrapBuilder::coaxTrapSolvedForTheDesign()
{
    QFETCH(CoaxSettings, coax);
    QFETCH(TrapDesign, design);
    const CoaxResult result = solveCoax(coax, design);
    QCOMPARE(result.refusal, TrapRefusal::None);
    const CoaxAt trap = coaxAt(coax, result.turns);
    const double alone = resonanceMhz(result.inductanceUh * 1e-6, result.capacitancePf * 1e-12);
    const double atTerminals = resonanceMhz(result.designInductanceUh * 1e-6, result.designCapacitancePf * 1e-12);
    QVERIFY(std::fabs(alone / design.f0Mhz - 1) < 1e-9);
    QVERIFY(std::fabs(atTerminals / alone - 1) < 1e-12);
    QCOMPARE(result.designInductanceUh, 4 * result.inductanceUh);
    QCOMPARE(result.designCapacitancePf, result.capacitancePf / 4);
    QCOMPARE(result.inductanceUh, trap.inductance * 1e6);
    QVERIFY(std::fabs(result.resonanceMhz / design.f0Mhz - 1) < 1e-9);
    QCOMPARE(result.windingLengthMm, result.turns * coax.cableOuterMm);
    QCOMPARE(result.coaxToCutMm, result.woundCoaxMm + 2 * coax.tailLengthMm);
    QVERIFY(std::fabs(result.capacitancePf - coax.picofaradsPerMetre * result.woundCoaxMm / 1000) < 1e-9);
    const CoaxAt built = coaxAt(coax, result.quarterTurns);
    QCOMPARE(result.builtResonanceMhz, resonanceMhz(built.inductance, built.capacitance));
}

void TestCalcTrapBuilder::coaxWarnings_data()
{
    QTest::addColumn<CoaxSettings>("coax");
    QTest::addColumn<TrapDesign>("design");
    QTest::addColumn<TrapWarning>("warning");
    // Little capacitance per metre and a thin form: a lot of coax for the L.
    QTest::newRow("longer than a tenth wave") << customCable(30, 10, 1) << defaultDesign << TrapWarning::LongCoax;
    QTest::newRow("always: coax loses more") << CoaxSettings{} << defaultDesign << TrapWarning::CoaxLoss;
    QTest::newRow("under a turn on a wide form") << customCable(95, 4.9, 300) << designFor(28, 50)
                                                 << TrapWarning::ShapeOutsideRange;
}

void TestCalcTrapBuilder::coaxWarnings()
{
    QFETCH(CoaxSettings, coax);
    QFETCH(TrapDesign, design);
    QFETCH(TrapWarning, warning);
    const CoaxResult result = solveCoax(coax, design);
    QCOMPARE(result.refusal, TrapRefusal::None);
    QVERIFY(has(result.warnings, warning));
    QCOMPARE(has(result.warnings, TrapWarning::LongCoax), result.wavelengths > 0.1);
    const double wavelength = 299792458 / (design.f0Mhz * 1e6);
    QVERIFY(std::fabs(result.wavelengths - result.woundCoaxMm / 1000 / wavelength) < 1e-12);
}

void TestCalcTrapBuilder::coaxRefusals_data()
{
    QTest::addColumn<CoaxSettings>("coax");
    QTest::addColumn<TrapDesign>("design");
    QTest::addColumn<TrapRefusal>("refusal");
    QTest::newRow("no capacitance per metre") << customCable(0, 4.9, 32) << defaultDesign
                                              << TrapRefusal::CableCapacitance;
    QTest::newRow("no cable diameter") << customCable(95, 0, 32) << defaultDesign << TrapRefusal::CableDiameter;
    QTest::newRow("no form") << customCable(95, 4.9, -3) << defaultDesign << TrapRefusal::FormDiameter;
    CoaxSettings tails;
    tails.tailLengthMm = -10;
    QTest::newRow("negative tails") << tails << defaultDesign << TrapRefusal::TailLength;
    QTest::newRow("no resonance shown") << CoaxSettings{} << designFor(0, 50) << TrapRefusal::NoDesign;
    QTest::newRow("a quarter turn is too much") << customCable(95, 4.9, 1000) << designFor(200, 50)
                                                << TrapRefusal::TooFewTurns;
    QTest::newRow("more than 10000 turns") << customCable(1, 100, 1) << designFor(0.01, 50)
                                           << TrapRefusal::TooManyTurns;
}

void TestCalcTrapBuilder::coaxRefusals()
{
    QFETCH(CoaxSettings, coax);
    QFETCH(TrapDesign, design);
    QFETCH(TrapRefusal, refusal);
    const CoaxResult result = solveCoax(coax, design);
    QCOMPARE(result.refusal, refusal);
    QCOMPARE(result.turns, 0.0);
    QCOMPARE(result.designCapacitancePf, 0.0);
    QVERIFY(result.warnings.empty());
}

void TestCalcTrapBuilder::solverSaysWhichSideIsOutOfReach()
{
    const auto square = [](double N) { return N * N / 100; }; // 1 at 10 turns
    const TurnSolution found = solveTurns(square, 1, 1000);
    QCOMPARE(found.outcome, TurnOutcome::Found);
    QVERIFY(std::fabs(found.turns - 10) < 1e-9);
    QCOMPARE(solveTurns(square, 20, 1000).outcome, TurnOutcome::BelowRange);
    QCOMPARE(solveTurns(square, 1, 5).outcome, TurnOutcome::AboveRange);
    QCOMPARE(solveTurns(square, 10, 20).turns, 10.0);
    // A ratio that cannot be evaluated is never taken for a resonance.
    const auto broken = [](double N) { return N < 5 ? std::nan("") : N / 10; };
    QCOMPARE(solveTurns(broken, 1, 100).outcome, TurnOutcome::BelowRange);
}

QTEST_APPLESS_MAIN(TestCalcTrapBuilder)
#include "tst_calc_trapbuilder.moc"
