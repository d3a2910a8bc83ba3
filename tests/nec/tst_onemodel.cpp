#include "nec/studies/bandcheck.h"
#include "nec/studies/capacitorsweep.h"
#include "nec/studies/robustrefinement.h"
#include "nec/engine/runner.h"
#include "nec/studies/trimming.h"
#include "necdesigns.h"
#include "necsentence.h"
#include "needengine.h"

#include <QTest>

using namespace kelvane::nec;

Q_DECLARE_METATYPE(kelvane::nec::Design)

// The refinement, the trim table and Choose C describe the antenna the check
// describes: once refined, the check finds the lengths resonant where the
// refinement says, and the trim table starts from the check's resonances. They
// once simulated other structures (the traps sharing the feed wire, the loss
// of f0 on both bands) and the build sheet printed two resonances, kHz apart,
// for the same lengths.

namespace {

// The check pins its resonances to 1 kHz; the others pin theirs closer.
constexpr double agreeKhz = 1.0;

Design over(Design d, Ground ground)
{
    d.ground = ground;
    return d;
}

CheckReport checked(const Design& d)
{
    const Outcome<CheckReport> report = runCheck(d);
    if (!report.ok())
        qFatal("%s", qPrintable(sentence(report.error())));
    return report.value();
}

} // namespace

class TestOneModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KELVANE_REQUIRE_NEC2C(); }

    void theCheckFindsWhatTheOthersFound_data()
    {
        QTest::addColumn<Design>("design");
        QTest::newRow("20/15 m, free space") << over(necdesigns::twentyFifteen(), Ground::FreeSpace);
        QTest::newRow("40/20 m, perfect ground") << over(necdesigns::fortyTwenty(), Ground::Perfect);
        QTest::newRow("40/20 m, average ground") << over(necdesigns::fortyTwenty(), Ground::AverageReal);
    }

    void theCheckFindsWhatTheOthersFound()
    {
        QFETCH(Design, design);
        EngineRunner engine;

        RobustRefineStudy refine(design);
        runStudy(refine, engine);
        QVERIFY2(refine.converged(), qPrintable(sentence(refine.error())));
        Design refined = design;
        refined.s1M = refine.result().s1M;
        refined.s2M = refine.result().s2M;

        TrimStudy trim(refined);
        runStudy(trim, engine);
        QVERIFY2(trim.finished(), qPrintable(sentence(trim.error())));

        const CheckReport check = checked(refined);
        for (int b = 0; b < 2; ++b) {
            const BandReport& band = check.bands[b];
            QVERIFY(band.resonanceMhz);
            const double checkKhz = *band.resonanceMhz * 1000;
            QVERIFY2(std::abs(refine.result().resonanceMhz[b] * 1000 - checkKhz) <= agreeKhz,
                     qPrintable(QStringLiteral("band %1: refined for %2 kHz, the check finds %3 kHz")
                                    .arg(b + 1).arg(refine.result().resonanceMhz[b] * 1000).arg(checkKhz)));
            QVERIFY2(std::abs(trim.table().resonanceMhz[b] * 1000 - checkKhz) <= agreeKhz,
                     qPrintable(QStringLiteral("band %1: the trim table starts at %2 kHz, the check finds %3 kHz")
                                    .arg(b + 1).arg(trim.table().resonanceMhz[b] * 1000).arg(checkKhz)));
        }
    }

    void chooseCSweepsTheCheckedAntenna()
    {
        // Choose C's SWR at f1 and f2 is the check's at the lengths it found.
        const Design design = over(necdesigns::twentyFifteen(), Ground::FreeSpace);
        CapacitorStudy study(design, design.capacitancePf);
        EngineRunner engine;
        runStudy(study, engine);
        const CapacitorPoint& point = study.point();
        QVERIFY2(point.converged, qPrintable(sentence(point.reason)));
        Design refined = study.start();
        refined.s1M = point.s1M;
        refined.s2M = point.s2M;
        const CheckReport check = checked(refined);
        for (int b = 0; b < 2; ++b) {
            const double checkSwr = check.bands[b].swrAtTarget;
            QVERIFY2(std::abs(point.swr[b] - checkSwr) <= 0.01 * checkSwr,
                     qPrintable(QStringLiteral("band %1: Choose C says SWR %2, the check %3").arg(b + 1).arg(point.swr[b]).arg(checkSwr)));
        }
    }
};

QTEST_GUILESS_MAIN(TestOneModel)
#include "tst_onemodel.moc"
