#include "app/measured/sweepanalysis.h"
#include "app/measured/sweepreader.h"
#include "app/measured/sweepwords.h"
#include "nec/studies/bandcheck.h"
#include "nec/studies/modelfit.h"
#include "tests/measured/builtantenna.h"
#include "tests/nec/needengine.h"

#include <QTest>

#include <cmath>

using namespace kelvane::nec;

// Learning from the built antenna: its sweep (fixtures written by
// writefixtures.cpp from nec2c) fitted by the model it was built from, which
// recovers what was done to it, and the fitted model's cuts, which bring the
// antenna itself home when it is cut so and checked again.

namespace {

// Both resonances within 0.1 % after the cuts, as the trim is held to.
constexpr double withinShare = 0.001;
// A measured resonance is read to about a kHz from a sweep of 161 points
// (the fixtures' R and X are rounded to 0.1 mOhm); a fit moves by its spread
// per kHz (ModelFit::spreadPerKhz), a few millimetres here.
constexpr double lengthToleranceCm = 0.5;
// The traps' resonance, to 0.1 % (20 kHz at 20 MHz).
constexpr double trapToleranceShare = 0.001;

// Where a trap of the design resonates with its coil and capacitor.
double trapOf(const Design& d)
{
    return trapResonanceMhz(MultibandTrapParts{d.inductanceUh, d.capacitancePf, d.q});
}

QString sentence(const Reason& reason)
{
    return kelvane::words::necSentence(reason, QLatin1Char('.'));
}

} // namespace

class TestMeasuredFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fitRecoversWhatWasBuilt_data();
    void fitRecoversWhatWasBuilt();

private:
    Design m_refined;
};

void TestMeasuredFit::initTestCase()
{
    KELVANE_REQUIRE_NEC2C();
    QString problem;
    const std::optional<Design> refined = builtantenna::refinedDefault(&problem);
    QVERIFY2(refined, qPrintable(problem));
    m_refined = *refined;
}

void TestMeasuredFit::fitRecoversWhatWasBuilt_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("detunedTraps");  // else mis-cut
    // The share the bench reading of the traps is off from their real
    // resonance (a trap fit only): the fit finds the real one.
    QTest::addColumn<double>("benchOff");

    QTest::newRow("mis-cut, .s1p: end effects") << QStringLiteral("built-20-15.s1p") << false << qQNaN();
    QTest::newRow("mis-cut, CSV: end effects") << QStringLiteral("built-20-15.csv") << false << qQNaN();
    QTest::newRow("detuned traps, bench right") << QStringLiteral("built-20-15-traps.s1p") << true << 0.0;
    QTest::newRow("detuned traps, bench 0.3 % high") << QStringLiteral("built-20-15-traps.s1p") << true << 0.003;
}

void TestMeasuredFit::fitRecoversWhatWasBuilt()
{
    QFETCH(QString, fixture);
    QFETCH(bool, detunedTraps);
    QFETCH(double, benchOff);
    const kelvane::measured::SweepRead read =
        kelvane::measured::readSweepFile(QStringLiteral(MEASURED_FIXTURES "/") + fixture);
    QVERIFY2(read.ok(), qPrintable(kelvane::measured::sweepProblemSentence(read.problem)));
    std::array<double, 2> measuredMhz{};
    const double targets[] = {m_refined.f1Mhz, m_refined.f2Mhz};
    for (int b = 0; b < 2; ++b) {
        const std::optional<double> hz = kelvane::measured::measuredResonanceHz(*read.sweep, targets[b] * 1e6);
        QVERIFY(hz);
        measuredMhz[b] = *hz / 1e6;
    }

    // What the builder believes he built: the refined lengths, the traps as designed.
    const Design truth = detunedTraps ? builtantenna::builtWithDetunedTraps(m_refined) : builtantenna::built(m_refined);
    const std::optional<double> bench =
        detunedTraps ? std::optional<double>(trapOf(truth) * (1 + benchOff)) : std::nullopt;
    const std::unique_ptr<ModelFitStudy> study = fitTwoBands(m_refined, measuredMhz[0], measuredMhz[1], bench);
    EngineRunner engine;
    const StudyStats stats = runStudy(*study, engine);
    QVERIFY2(study->finished(), qPrintable(sentence(study->error())));
    const ModelFit& fit = study->fit();
    qInfo("%s: end effects %.2f / %.2f cm, traps %.4f MHz (truth %.4f), condition %.1f, spread %.3f / %.3f per kHz, "
          "cuts %.2f / %.2f cm, %d searches, %d runs, %lld ms",
          qPrintable(fixture), fit.endEffectM[0] * 100, fit.endEffectM[1] * 100, fit.trapMhz[0], trapOf(truth),
          fit.condition, fit.spreadPerKhz[0], fit.spreadPerKhz[1], fit.changeCm[0], fit.changeCm[1], fit.runs, stats.runs,
          stats.elapsedMs);

    // What was done to the antenna, recovered.
    QCOMPARE(fit.kind, detunedTraps ? FitKind::Traps : FitKind::EndEffects);
    // The traps' fit puts the end effect on the section at the feed.
    const double wantedCm[] = {detunedTraps ? 0.0 : builtantenna::s1ErrorM * 100,
                               detunedTraps ? 0.0 : builtantenna::s2ErrorM * 100};
    for (int k = 0; k < 2; ++k)
        QVERIFY2(std::abs(fit.endEffectM[k] * 100 - wantedCm[k]) <= lengthToleranceCm,
                 qPrintable(QStringLiteral("section %1: fitted %2 cm for %3 cm").arg(k + 1).arg(fit.endEffectM[k] * 100).arg(wantedCm[k])));
    QVERIFY2(std::abs(fit.trapMhz[0] / trapOf(truth) - 1) <= trapToleranceShare,
             qPrintable(QStringLiteral("traps fitted at %1 MHz, built at %2 MHz").arg(fit.trapMhz[0]).arg(trapOf(truth))));
    for (int b = 0; b < 2; ++b)
        QVERIFY(std::abs(fit.fittedMhz[b] / measuredMhz[b] - 1) <= 1e-4);

    // The antenna itself, cut as the fitted model says, checked again.
    Design cut = truth;
    cut.s1M += fit.changeCm[0] / 100;
    cut.s2M += fit.changeCm[1] / 100;
    const Outcome<CheckReport> check = runCheck(cut);
    QVERIFY2(check.ok(), qPrintable(sentence(check.error())));
    for (int b = 0; b < 2; ++b) {
        const std::optional<double> resonance = check->bands[b].resonanceMhz;
        QVERIFY(resonance);
        QVERIFY2(std::abs(*resonance / targets[b] - 1) <= withinShare,
                 qPrintable(QStringLiteral("band %1: cut by %2 / %3 cm, now %4 MHz for %5 MHz")
                                .arg(b + 1)
                                .arg(fit.changeCm[0], 0, 'f', 1)
                                .arg(fit.changeCm[1], 0, 'f', 1)
                                .arg(*resonance, 0, 'f', 4)
                                .arg(targets[b])));
    }
}

QTEST_GUILESS_MAIN(TestMeasuredFit)
#include "tst_measured_fit.moc"
