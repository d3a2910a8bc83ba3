#include "nec/output/averagegain.h"
#include "nec/studies/adequacy.h"
#include "necdesigns.h"
#include "necsentence.h"
#include "needengine.h"

#include <QTest>

#include <cmath>

using namespace kelvane::nec;

Q_DECLARE_METATYPE(kelvane::nec::Design)

namespace {

// 2 mm wire, Q 200, the coil for the capacitor, at the lengths the refinement
// gives in free space (docs/refinement-survey.md).
Design refined(double f1, double f2, double c, double s1, double s2, Ground ground)
{
    Design d;
    d.f1Mhz = f1;
    d.f2Mhz = f2;
    d.s1M = s1;
    d.s2M = s2;
    d.wireDiameterMm = 2;
    d.heightM = 10;
    d.capacitancePf = c;
    d.q = 200;
    d.inductanceUh = necdesigns::inductanceUh(f1, f2, c);
    d.ground = ground;
    return d;
}

} // namespace

class TestAdequacy : public QObject {
    Q_OBJECT
private slots:
    void halvingEverySegmentKeepsTheResonances_data()
    {
        QTest::addColumn<Design>("design");
        QTest::newRow("14.15/21.2 MHz, 50 pF (the calculator's own), free space")
            << refined(14.15, 21.2, 50, 2.537, 1.488, Ground::FreeSpace);
        QTest::newRow("14.15/21.2 MHz, 50 pF, average ground")
            << refined(14.15, 21.2, 50, 2.537, 1.488, Ground::AverageReal);
        QTest::newRow("3.6/7.1 MHz, 50 pF, free space") << refined(3.6, 7.1, 50, 8.163, 4.807, Ground::FreeSpace);
    }

    void halvingEverySegmentKeepsTheResonances()
    {
        KELVANE_REQUIRE_NEC2C();
        QFETCH(Design, design);
        EngineRunner engine;
        const Adequacy a = runAdequacy(design, engine);
        QCOMPARE(a.bands.size(), 2);
        for (const BandAdequacy& b : a.bands) {
            QVERIFY2(b.changePercent(), qPrintable(sentence(b.note)));
            QVERIFY2(b.converged(), qPrintable(QStringLiteral("%1 MHz moves by %2 %").arg(b.targetMhz).arg(*b.changePercent())));
            QVERIFY(!b.note.isSet());
            // The resonance is the band's, not another one.
            QVERIFY(std::abs(*b.resonanceMhz / b.targetMhz - 1) < 0.04);
        }
    }

    void aLosslessAntennaRadiatesAllItIsFed_data()
    {
        QTest::addColumn<Design>("design");
        QTest::addColumn<int>("band");
        const Design overGround = refined(14.15, 21.2, 50, 2.537, 1.488, Ground::AverageReal);
        Design copper = refined(3.6, 7.1, 50, 8.163, 4.807, Ground::FreeSpace);
        copper.wireConductivity = 5.8e7;
        QTest::newRow("the calculator's design at f1, its ground left out") << overGround << 0;
        QTest::newRow("the calculator's design at f2") << overGround << 1;
        QTest::newRow("80/40 m of copper wire, the copper left out") << copper << 0;
    }

    void aLosslessAntennaRadiatesAllItIsFed()
    {
        KELVANE_REQUIRE_NEC2C();
        QFETCH(Design, design);
        QFETCH(int, band);
        EngineRunner engine;
        const Outcome<double> gain = averageGainDb(design, band, engine);
        QVERIFY2(gain.ok(), qPrintable(sentence(gain.error())));
        QVERIFY2(std::abs(gain.value()) <= 0.05, qPrintable(QStringLiteral("%1 dB").arg(gain.value())));
    }

    void averageGainIsReadFromTheEnginesWords_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<double>("gain");  // NaN: refused
        QTest::newRow("as nec2c prints it")
            << QByteArray("\n  AVERAGE POWER GAIN:  1.0015E+00 - SOLID ANGLE USED IN AVERAGING: (+4.0000)*PI STERADIANS\n")
            << 1.0015;
        QTest::newRow("a lossy antenna") << QByteArray("AVERAGE POWER GAIN: 8.8123E-01 - SOLID") << 0.88123;
        QTest::newRow("no average asked for") << QByteArray("RADIATION PATTERNS\n") << qQNaN();
        QTest::newRow("garbled") << QByteArray("AVERAGE POWER GAIN: ****** - SOLID") << qQNaN();
        QTest::newRow("zero") << QByteArray("AVERAGE POWER GAIN: 0.0000E+00 - SOLID") << qQNaN();
        QTest::newRow("cut short") << QByteArray("AVERAGE POWER GAIN:") << qQNaN();
        QTest::newRow("control bytes") << QByteArray("AVERAGE POWER GAIN: 1.0\x01\x7f\xff" "2 - SOLID") << qQNaN();
    }

    void averageGainIsReadFromTheEnginesWords()
    {
        QFETCH(QByteArray, output);
        QFETCH(double, gain);
        const Outcome<double> read = readAverageGain(output);
        if (std::isnan(gain)) {
            QVERIFY(!read.ok());
            const QString words = sentence(read.error());
            QVERIFY(!words.isEmpty());
            for (const QChar c : words)
                QVERIFY2(c.isPrint(), qPrintable(words));
        } else {
            QVERIFY2(read.ok(), qPrintable(sentence(read.error())));
            QCOMPARE(read.value(), gain);
        }
    }
};

QTEST_GUILESS_MAIN(TestAdequacy)
#include "tst_adequacy.moc"
