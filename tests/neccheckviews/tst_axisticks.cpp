#include "app/neccheckviews/axisticks.h"
#include "app/neccheckviews/plotranges.h"

#include <QTest>

using kelvane::neccheckviews::niceTicks;

using kelvane::neccheckviews::niceTicks;

Q_DECLARE_METATYPE(std::vector<double>)

class TestAxisTicks : public QObject {
    Q_OBJECT
private slots:
    void ticksFallOnRoundValues_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<std::vector<double>>("ticks");
        QTest::addColumn<int>("decimals");

        QTest::newRow("20 m sweep") << 12.03 << 16.27 << 9
                                    << std::vector<double>{12.5, 13.0, 13.5, 14.0, 14.5, 15.0, 15.5, 16.0} << 1;
        QTest::newRow("fewer ticks, whole MHz") << 12.03 << 16.27 << 5 << std::vector<double>{13, 14, 15, 16} << 0;
        QTest::newRow("15 m sweep") << 18.02 << 24.38 << 8 << std::vector<double>{19, 20, 21, 22, 23, 24} << 0;
        QTest::newRow("narrow, steps of 2") << 14.0 << 14.35 << 3 << std::vector<double>{14.0, 14.2} << 1;
        QTest::newRow("ends on ticks") << 0.0 << 5.0 << 6 << std::vector<double>{0, 1, 2, 3, 4, 5} << 0;
        QTest::newRow("across zero, no minus zero") << -0.3 << 0.25 << 6
                                                    << std::vector<double>{-0.3, -0.2, -0.1, 0, 0.1, 0.2} << 1;
        QTest::newRow("ohms") << -412.0 << 688.0 << 6 << std::vector<double>{-400, -200, 0, 200, 400, 600} << 0;
        QTest::newRow("reversed range") << 16.27 << 12.03 << 5 << std::vector<double>{13, 14, 15, 16} << 0;
        QTest::newRow("one value") << 7.1 << 7.1 << 5 << std::vector<double>{7.1} << 0;
    }

    void ticksFallOnRoundValues()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, maxTicks);
        QFETCH(std::vector<double>, ticks);
        QFETCH(int, decimals);
        const auto t = niceTicks(low, high, maxTicks);
        QCOMPARE(t.values.size(), ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            QVERIFY2(std::abs(t.values[i] - ticks[i]) < 1e-12, qPrintable(QString::number(t.values[i], 'g', 17)));
            QVERIFY(!std::signbit(t.values[i]) || t.values[i] != 0);
        }
        if (ticks.size() > 1)
            QCOMPARE(t.decimals, decimals);
        QVERIFY(int(t.values.size()) <= std::max(maxTicks, 1));
    }

    void noTicksForNonsense()
    {
        QVERIFY(niceTicks(0, std::numeric_limits<double>::infinity(), 5).values.empty());
        QVERIFY(niceTicks(std::numeric_limits<double>::quiet_NaN(), 1, 5).values.empty());
    }

    void rangeWidensToTicks_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("niceLow");
        QTest::addColumn<double>("niceHigh");
        QTest::newRow("ohms") << -37.0 << 81.0 << -40.0 << 100.0;
        QTest::newRow("positive") << 3.0 << 71.0 << 0.0 << 80.0;
        QTest::newRow("already round") << 0.0 << 100.0 << 0.0 << 100.0;
        QTest::newRow("flat line") << 50.0 << 50.0 << 44.0 << 56.0;
    }

    void rangeWidensToTicks()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, niceLow);
        QFETCH(double, niceHigh);
        const auto r = kelvane::neccheckviews::niceRange(low, high, 8);
        QCOMPARE(r.low, niceLow);
        QCOMPARE(r.high, niceHigh);
    }

    // A trap's anti-resonance in the sweep must not flatten the band's curves.
    void ohmAxisFollowsTheBandNotTheSpike()
    {
        QList<kelvane::nec::FeedPoint> sweep;
        for (int i = 0; i <= 40; ++i) {
            const double f = 12.0 + i * 0.1;
            kelvane::nec::FeedPoint p;
            p.frequencyMhz = f;
            // Gentle near 14 MHz, a spike of kilohms at 12 MHz.
            p.impedanceOhm = {f < 12.35 ? 1900.0 : 60 + 10 * (f - 14), f < 12.35 ? -1700.0 : 120 * (f - 14.1)};
            sweep << p;
        }
        const auto window = kelvane::neccheckviews::usefulWindow(14.15, 14.0, 14.35);
        QCOMPARE(window.lowMhz, 13.65);
        QVERIFY(std::abs(window.highMhz - 14.7) < 1e-12);
        const auto r = kelvane::neccheckviews::usefulOhmRange({sweep}, window.lowMhz, window.highMhz, 50);
        QVERIFY2(r.low < -50 && r.low >= -100, qPrintable(QString::number(r.low)));
        QVERIFY2(r.high > 72 && r.high <= 100, qPrintable(QString::number(r.high)));
        // Inductive all through the band but capacitive below it: the axis still
        // reaches below zero so that the resonance shows.
        QList<kelvane::nec::FeedPoint> inductive;
        for (int i = 0; i <= 40; ++i) {
            kelvane::nec::FeedPoint p;
            p.frequencyMhz = 12.0 + i * 0.1;
            p.impedanceOhm = {70, 300 * (p.frequencyMhz - 13.4)};
            inductive << p;
        }
        const auto above = kelvane::neccheckviews::usefulOhmRange({inductive}, window.lowMhz, window.highMhz, 50);
        QVERIFY2(above.low < 0 && above.low >= -200, qPrintable(QString::number(above.low)));
        QVERIFY2(above.high >= 390 && above.high <= 600, qPrintable(QString::number(above.high)));

        // Outside any band: 3% either side of the target.
        const auto plain = kelvane::neccheckviews::usefulWindow(12.0, 0, 0);
        QCOMPARE(plain.lowMhz, 12.0 * 0.97);
        QCOMPARE(plain.highMhz, 12.0 * 1.03);
    }
};

QTEST_APPLESS_MAIN(TestAxisTicks)
#include "tst_axisticks.moc"
