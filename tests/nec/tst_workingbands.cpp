#include "nec/engine/runner.h"
#include "nec/methodlengths.h"
#include "nec/studies/robustrefinement.h"
#include "nec/studies/workingbands.h"
#include "necsentence.h"
#include "needengine.h"

#include <QTest>

using namespace kelvane::nec;

namespace {

// A two-band design of 2 mm wire, Q 200, refined in free space.
Design refinedDesign(double f1, double f2, double capacitancePf)
{
    Design d;
    d.f1Mhz = f1;
    d.f2Mhz = f2;
    d.wireDiameterMm = 2;
    d.heightM = 10;
    d.q = 200;
    d = withCapacitor(d, capacitancePf);
    if (const auto method = methodLengths(d)) {
        d.s1M = method->s1M;
        d.s2M = method->s2M;
    }
    RobustRefineStudy study(d);
    EngineRunner engine;
    runStudy(study, engine);
    if (!study.converged())
        qFatal("the refinement found no lengths");
    d.s1M = study.result().s1M;
    d.s2M = study.result().s2M;
    return d;
}

} // namespace

class TestWorkingBands : public QObject {
    Q_OBJECT

private slots:
    void listsEveryBandItWorksOn_data()
    {
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<double>("capacitor");
        QTest::addColumn<QStringList>("bands");      // every band with an SWR of 3 or less, lowest first
        QTest::addColumn<QStringList>("underTwo");   // those of them with an SWR of 2 or less
        // The design the calculator opens with: its own two bands, nothing else.
        QTest::newRow("14.15/21.2 MHz, 50 pF") << 14.15 << 21.2 << 50.0 << QStringList{"20 m", "15 m"}
                                               << QStringList{"20 m", "15 m"};
        // The 80/40 m dipole whose traps resonate at 5.06 MHz, between its
        // bands: its outer sections make the whole leg about three half-waves
        // long on 10 m, a bonus band under 3:1.
        QTest::newRow("3.6/7.1 MHz, 60 pF: 10 m as a bonus") << 3.6 << 7.1 << 60.0
                                                             << QStringList{"80 m", "40 m", "10 m"}
                                                             << QStringList{"80 m", "40 m"};
    }
    void listsEveryBandItWorksOn()
    {
        KELVANE_REQUIRE_NEC2C();
        QFETCH(double, f1);
        QFETCH(double, f2);
        QFETCH(double, capacitor);
        QFETCH(QStringList, bands);
        QFETCH(QStringList, underTwo);

        const Design design = refinedDesign(f1, f2, capacitor);
        const Outcome<WorkingBandsReport> report = findWorkingBands(multibandOf(design));
        QVERIFY2(report.ok(), qPrintable(sentence(report.error())));
        QStringList found;
        QStringList foundUnderTwo;
        for (const WorkingBand& band : report->bands) {
            found << band.band.name;
            if (band.swr2)
                foundUnderTwo << band.band.name;
            // The lowest SWR lies in the band, within its 3:1 span (and its 2:1 span when there is one).
            QVERIFY(band.lowestSwrMhz >= band.band.lowMhz && band.lowestSwrMhz <= band.band.highMhz);
            QVERIFY(band.swr3);
            QVERIFY(band.lowestSwrMhz >= band.swr3->fromMhz && band.lowestSwrMhz <= band.swr3->toMhz);
            QCOMPARE(band.swr2.has_value(), band.lowestSwr <= 2);
        }
        QCOMPARE(found, bands);
        QCOMPARE(foundUnderTwo, underTwo);
        // Every band from 160 m to 6 m in one coarse and one fine run.
        QVERIFY2(report->frequencies > 100 && report->frequencies < 250, qPrintable(QString::number(report->frequencies)));
    }

    // The region decides where a band ends: 40 m runs to 7.3 MHz in region 2 only.
    void theRegionsBandEdges()
    {
        KELVANE_REQUIRE_NEC2C();
        const MultibandDesign design = multibandOf(refinedDesign(7.05, 14.2, 75));
        WorkingBandsOptions options;
        for (IaruRegion region : {IaruRegion::One, IaruRegion::Two}) {
            options.region = region;
            const Outcome<WorkingBandsReport> report = findWorkingBands(design, options);
            QVERIFY2(report.ok(), qPrintable(sentence(report.error())));
            QVERIFY(!report->bands.isEmpty());
            QCOMPARE(report->bands.constFirst().band.name, QStringLiteral("40 m"));
            QCOMPARE(report->bands.constFirst().band.highMhz, region == IaruRegion::Two ? 7.3 : 7.2);
        }
    }
};

QTEST_GUILESS_MAIN(TestWorkingBands)
#include "tst_workingbands.moc"
