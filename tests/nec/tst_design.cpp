#include "necsentence.h"
#include "nec/design.h"

#include <QTest>

#include <cmath>
#include <limits>

using kelvane::nec::Design;
using kelvane::nec::Ground;

namespace {

Design defaultDesign()
{
    Design d;
    d.f1Mhz = 14.15;
    d.f2Mhz = 21.2;
    d.s1M = 2.28;
    d.s2M = 1.94;
    d.wireDiameterMm = 2;
    d.heightM = 6;
    d.capacitancePf = 50;
    d.q = 200;
    d.inductanceUh = 1.6888;
    return d;
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinite = std::numeric_limits<double>::infinity();

} // namespace

class TestDesign : public QObject {
    Q_OBJECT
private slots:
    void trapFigures()
    {
        Design d = defaultDesign();
        d.inductanceUh = 1e6 / (d.capacitancePf * 39.47841760435743 * 14.15 * 21.2);
        QCOMPARE(d.trapResonanceMhz(), std::sqrt(14.15 * 21.2));
        // Q = R / (2 pi f0 L) for a parallel circuit.
        QVERIFY(std::abs(d.trapLossResistanceOhm() - 36756.4849) < 1e-3);
        QCOMPARE(d.wireRadiusM(), 0.001);
    }

    void defaultDesignIsValid()
    {
        for (Ground g : {Ground::FreeSpace, Ground::Perfect, Ground::AverageReal}) {
            Design d = defaultDesign();
            d.ground = g;
            QVERIFY2(kelvane::nec::validate(d).isEmpty(), qPrintable(sentences(kelvane::nec::validate(d)).join(' ')));
        }
    }

    void refused_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<Ground>("ground");
        QTest::addColumn<QString>("message");
        // field: 0 f1, 1 f2, 2 S1, 3 S2, 4 d, 5 h, 6 L, 7 C, 8 Q, 9 conductivity
        QTest::newRow("f1 zero") << 0 << 0.0 << Ground::FreeSpace << "The lowest frequency f1 must be above 0 MHz (it is 0).";
        QTest::newRow("f1 notANumber") << 0 << notANumber << Ground::FreeSpace << "The lowest frequency f1 is not a number.";
        QTest::newRow("f2 infinite") << 1 << infinite << Ground::FreeSpace << "The highest frequency f2 is not a number.";
        QTest::newRow("f2 below f1") << 1 << 14.0 << Ground::FreeSpace
                                     << "The lowest frequency f1 (14.15 MHz) must be below the highest frequency f2 (14 MHz).";
        QTest::newRow("f2 equal f1") << 1 << 14.15 << Ground::FreeSpace
                                     << "The lowest frequency f1 (14.15 MHz) must be below the highest frequency f2 (14.15 MHz).";
        QTest::newRow("S1 negative") << 2 << -1.0 << Ground::FreeSpace
                                     << "The length S1 from the feed point to the trap must be above 0 m (it is -1).";
        QTest::newRow("S2 notANumber") << 3 << notANumber << Ground::FreeSpace << "The length S2 from the trap to the end is not a number.";
        QTest::newRow("d zero") << 4 << 0.0 << Ground::FreeSpace << "The wire diameter must be above 0 mm (it is 0).";
        QTest::newRow("h zero over ground") << 5 << 0.0 << Ground::Perfect << "The height above ground must be above 0 m (it is 0).";
        QTest::newRow("h notANumber in free space") << 5 << notANumber << Ground::FreeSpace << "The height is not a number.";
        QTest::newRow("wire touches ground") << 5 << 0.0009 << Ground::AverageReal
                                             << "The wire (2 mm thick) must hang above the ground, not touch it (height 0.0009 m).";
        QTest::newRow("L zero") << 6 << 0.0 << Ground::FreeSpace << "The trap inductance L must be above 0 µH (it is 0).";
        QTest::newRow("C negative") << 7 << -50.0 << Ground::FreeSpace << "The trap capacitor C must be above 0 pF (it is -50).";
        QTest::newRow("Q infinite") << 8 << -infinite << Ground::FreeSpace << "The trap's Q is not a number.";
        QTest::newRow("conductivity zero") << 9 << 0.0 << Ground::FreeSpace << "The wire's conductivity must be above 0 S/m (it is 0).";
    }

    void refused()
    {
        QFETCH(int, field);
        QFETCH(double, value);
        QFETCH(Ground, ground);
        QFETCH(QString, message);
        Design d = defaultDesign();
        d.ground = ground;
        double* fields[] = {&d.f1Mhz, &d.f2Mhz, &d.s1M, &d.s2M, &d.wireDiameterMm, &d.heightM,
                            &d.inductanceUh, &d.capacitancePf, &d.q, &*d.wireConductivity};
        *fields[field] = value;
        QCOMPARE(sentences(kelvane::nec::validate(d)), QStringList{message});
    }

    void heightIgnoredInFreeSpace()
    {
        Design d = defaultDesign();
        d.heightM = 0;
        QVERIFY(kelvane::nec::validate(d).isEmpty());
        d.wireConductivity.reset();  // a perfect conductor
        QVERIFY(kelvane::nec::validate(d).isEmpty());
    }

    void everyProblemIsListed()
    {
        Design d;  // all zero
        QCOMPARE(kelvane::nec::validate(d).size(), 8);
    }
};

QTEST_APPLESS_MAIN(TestDesign)
#include "tst_design.moc"
