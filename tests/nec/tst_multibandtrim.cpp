#include "calc/multiband.h"
#include "nec/engine/runner.h"
#include "nec/engine/study.h"
#include "nec/linearsolve.h"
#include "nec/studies/bandcheck.h"
#include "nec/studies/multibandrefiner.h"
#include "nec/studies/multibandtrimming.h"
#include "necsentence.h"
#include "needengine.h"

#include <QTest>

#include <cmath>

using namespace kelvane::nec;

using Numbers = QList<double>;

// Trimming every section of a dipole of several bands: the table measured with
// nec2c at the refined lengths, and cuts from the resonances of an antenna
// built with every section off, which bring every band home when the antenna
// is cut so and checked again.

namespace {

constexpr double withinShare = 0.001;

MultibandDesign threeBands()
{
    kelvane::calc::MultibandInputs in;
    in.bandsMhz = {7.1, 14.2, 21.2};
    in.wireDiameterMm = 2;
    in.heightM = 10;
    const std::vector<double> f0 = kelvane::calc::defaultTrapResonances(in.bandsMhz);
    in.traps = {{47, f0[0], 200}, {100, f0[1], 200}};
    const kelvane::calc::MultibandResult r = kelvane::calc::designMultiband(in);
    if (!r.ok())
        qFatal("the line model gives no lengths");
    return multibandOf(in, r, Ground::FreeSpace);
}

QString listed(const Numbers& xs, int decimals)
{
    QStringList s;
    for (double x : xs)
        s << QString::number(x, 'f', decimals);
    return s.join(QStringLiteral(" / "));
}

MultibandTrimTable twoByTwo(const Matrix& khzPerCm)
{
    MultibandTrimTable t;
    t.sectionsM = {3.0, 2.0};
    t.targetMhz = {14.0, 21.0};
    t.resonanceMhz = t.targetMhz;
    t.khzPerCm = khzPerCm;
    t.shortestSectionM = 0.1;
    return t;
}

} // namespace

class TestMultibandTrim : public QObject {
    Q_OBJECT

private slots:
    void solvesOrSaysWhyNot_data();
    void solvesOrSaysWhyNot();
    void cutsBringEveryBandHome_data();
    void cutsBringEveryBandHome();
};

void TestMultibandTrim::solvesOrSaysWhyNot_data()
{
    QTest::addColumn<Matrix>("khzPerCm");
    QTest::addColumn<Numbers>("measuredMhz");
    QTest::addColumn<int>("reason");  // ReasonCode; None: solved
    QTest::addColumn<Numbers>("changeCm");

    const Matrix table{{-20, -30}, {-5, -60}};
    QTest::newRow("on target: nothing to cut") << table << Numbers{14.0, 21.0} << int(ReasonCode::None) << Numbers{0, 0};
    // 200 kHz high on both: -20 a - 30 b = -200 and -5 a - 60 b = -200 give
    // a = 40/7 and b = 20/7 cm of wire added.
    QTest::newRow("both high: wire added") << table << Numbers{14.2, 21.2} << int(ReasonCode::None)
                                           << Numbers{40.0 / 7, 20.0 / 7};
    QTest::newRow("a resonance missing") << table << Numbers{14.0, 0.0} << int(ReasonCode::MeasuredResonancesMissing)
                                         << Numbers{};
    QTest::newRow("one resonance for two bands") << table << Numbers{14.0} << int(ReasonCode::MeasuredResonancesMissing)
                                                 << Numbers{};
    QTest::newRow("out of order") << table << Numbers{21.0, 14.0} << int(ReasonCode::MeasuredResonancesOutOfOrder)
                                  << Numbers{};
    QTest::newRow("sections alike") << Matrix{{-20, -40}, {-10, -20}} << Numbers{14.1, 21.1}
                                    << int(ReasonCode::TrimSectionsAlike) << Numbers{};
    QTest::newRow("more than trimming mends") << table << Numbers{12.0, 21.0} << int(ReasonCode::TrimSectionTooLarge)
                                              << Numbers{};
}

// The straight-line solution, and each refusal with its code.
void TestMultibandTrim::solvesOrSaysWhyNot()
{
    QFETCH(Matrix, khzPerCm);
    QFETCH(Numbers, measuredMhz);
    QFETCH(int, reason);
    QFETCH(Numbers, changeCm);
    const MultibandTrimTable table = twoByTwo(khzPerCm);
    const Outcome<MultibandTrimAdvice> advice = solveTrim(table, measuredMhz);
    QCOMPARE(int(advice.error().code), reason);
    if (reason != int(ReasonCode::None))
        return;
    // Whatever the cuts, they move each resonance from the measured to the target.
    for (qsizetype b = 0; b < 2; ++b) {
        double moved = 0;
        for (qsizetype k = 0; k < 2; ++k)
            moved += khzPerCm[b][k] * advice->changeCm[k];
        QVERIFY(std::abs(measuredMhz[b] + moved / 1000 - table.targetMhz[b]) < 1e-9);
        QVERIFY(std::abs(advice->newLengthM[b] - table.sectionsM[b] - advice->changeCm[b] / 100) < 1e-12);
    }
    for (qsizetype k = 0; k < 2; ++k)
        QVERIFY2(std::abs(advice->changeCm[k] - changeCm[k]) < 1e-9, qPrintable(listed(advice->changeCm, 6)));
}

void TestMultibandTrim::cutsBringEveryBandHome_data()
{
    QTest::addColumn<Numbers>("errorM");  // per section, how the antenna was built off
    QTest::newRow("40/20/15 m: +4, -6, +5 cm") << Numbers{0.04, -0.06, 0.05};
    QTest::newRow("40/20/15 m: -3, +3, -7 cm") << Numbers{-0.03, 0.03, -0.07};
}

// A three-band antenna refined in free space, built with every section off:
// its resonances as the band check finds them, the table's cuts, and the
// antenna cut so, checked again.
void TestMultibandTrim::cutsBringEveryBandHome()
{
    KELVANE_REQUIRE_NEC2C();
    QFETCH(Numbers, errorM);
    EngineRunner engine;
    MultibandRefineStudy refine(threeBands());
    runStudy(refine, engine);
    QVERIFY2(refine.converged(), qPrintable(sentence(refine.error())));
    const MultibandDesign refined = refine.refinedDesign();

    MultibandTrimStudy trim(refined);
    runStudy(trim, engine);
    QVERIFY2(trim.finished(), qPrintable(sentence(trim.error())));
    const MultibandTrimTable& table = trim.table();
    QCOMPARE(table.khzPerCm.size(), qsizetype(3));
    qInfo("sections %s m resonate at %s MHz; kHz per cm: %s | %s | %s", qPrintable(listed(table.sectionsM, 3)),
          qPrintable(listed(table.resonanceMhz, 4)), qPrintable(listed(table.khzPerCm[0], 1)),
          qPrintable(listed(table.khzPerCm[1], 1)), qPrintable(listed(table.khzPerCm[2], 1)));
    // More wire, lower resonance: the section at the feed carries every band;
    // the lowest band ends at the tips and moves with every section.
    for (int k = 0; k < 3; ++k) {
        QVERIFY2(table.khzPerCm[k][0] < 0, qPrintable(listed(table.khzPerCm[k], 1)));
        QVERIFY2(table.khzPerCm[0][k] < 0, qPrintable(listed(table.khzPerCm[0], 1)));
    }

    MultibandDesign built = refined;
    for (int k = 0; k < 3; ++k)
        built.sectionsM[k] += errorM[k];
    const Outcome<MultibandCheckReport> measured = runCheck(built);
    QVERIFY2(measured.ok(), qPrintable(sentence(measured.error())));
    Numbers measuredMhz;
    for (const auto& band : measured->bands) {
        QVERIFY(band.resonanceMhz);
        measuredMhz << *band.resonanceMhz;
    }
    const Outcome<MultibandTrimAdvice> advice = solveTrim(table, measuredMhz);
    QVERIFY2(advice.ok(), qPrintable(sentence(advice.error())));
    MultibandDesign cut = built;
    for (int k = 0; k < 3; ++k)
        cut.sectionsM[k] += advice->changeCm[k] / 100;
    const Outcome<MultibandCheckReport> again = runCheck(cut);
    QVERIFY2(again.ok(), qPrintable(sentence(again.error())));
    for (int b = 0; b < 3; ++b) {
        const auto& resonance = again->bands[b].resonanceMhz;
        QVERIFY(resonance);
        QVERIFY2(std::abs(*resonance / refined.bandsMhz[b] - 1) <= withinShare,
                 qPrintable(QStringLiteral("measured %1 MHz, cut by %2 cm, now band %3 at %4 MHz")
                                .arg(listed(measuredMhz, 4), listed(advice->changeCm, 1))
                                .arg(b + 1)
                                .arg(*resonance, 0, 'f', 4)));
    }
}

QTEST_GUILESS_MAIN(TestMultibandTrim)
#include "tst_multibandtrim.moc"
