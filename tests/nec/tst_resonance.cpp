/*
 * Checks three calculations on feed impedances: finding the resonance nearest a wanted frequency
 * in a sweep, narrowing it down, and the standing wave ratio. Made-up reactance curves with known
 * zeros take the engine's place. nearestCrossing returns the two sweep points around a rising
 * zero, or a note saying why there is none, and ResonanceSearch starts from that pair, asking for
 * one frequency at a time and being told the reactance there.
 */
#include "necsentence.h"
#include "nec/output/resonance.h"
#include "nec/swr.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace kelvane::nec;

namespace {

QList<FeedPoint> sweep(double from, double to, int n, const std::function<double(double)>& x)
{
    QList<FeedPoint> out;
    for (int i = 0; i < n; ++i) {
        const double f = from + (to - from) * i / (n - 1);
        out << FeedPoint{f, {50, x(f)}, {}};
    }
    return out;
}

} // namespace

class TestResonance : public QObject {
    Q_OBJECT
private slots:
    void nearest_data()
    {
        QTest::addColumn<QList<FeedPoint>>("points");
        QTest::addColumn<double>("resonance");  // 0: none
        QTest::addColumn<QString>("note");
        QTest::newRow("one resonance") << sweep(12, 16, 41, [](double f) { return 300 * (f - 13.4); }) << 13.4 << QString();
        // The rising zeros are at 12.55 and 14.644 MHz, and the second is nearer to 14.15. The
        // falling one between them, at 13.597, is an anti-resonance.
        QTest::newRow("the nearer of two") << sweep(12, 16, 41, [](double f) { return 100 * std::sin(3 * (f - 12.55)); })
                                           << 12.55 + 2 * M_PI / 3 << QString();
        QTest::newRow("exactly on a sweep point") << sweep(12, 16, 41, [](double f) { return f < 14.0 - 1e-9 ? -10.0 : (f < 14.0 + 1e-9 ? 0.0 : 10.0); })
                                                  << 14.0 << QString();
        QTest::newRow("capacitive throughout") << sweep(12, 16, 41, [](double f) { return -500 + f; }) << 0.0
                                               << "No resonance between 12.000 and 16.000 MHz: the antenna is capacitive "
                                                  "throughout, so it resonates higher.";
        QTest::newRow("inductive throughout") << sweep(12, 16, 41, [](double f) { return 20 + f; }) << 0.0
                                              << "No resonance between 12.000 and 16.000 MHz: the antenna is inductive "
                                                 "throughout, so it resonates lower.";
        // The zero at 14.1 is very close to the wanted 14.15 but is falling, so nearness must not
        // make it count.
        QTest::newRow("only an anti-resonance") << sweep(12, 16, 41, [](double f) { return -300 * (f - 14.1); }) << 0.0
                                                << "No resonance between 12.000 and 16.000 MHz: the reactance passes zero "
                                                   "only going down (an anti-resonance).";
    }

    void nearest()
    {
        QFETCH(QList<FeedPoint>, points);
        QFETCH(double, resonance);
        QFETCH(QString, note);
        const NearestCrossing n = nearestCrossing(points, 14.15);
        QCOMPARE(sentence(n.note), note);
        QCOMPARE(n.crossing.has_value(), resonance > 0);
        if (resonance > 0) {
            // The lower end is strictly negative while the upper may be zero, which lets a zero
            // exactly on a sweep point belong to one bracket only.
            QVERIFY(n.crossing->belowX < 0 && n.crossing->aboveX >= 0);
            QVERIFY(n.crossing->belowMhz <= resonance && resonance <= n.crossing->aboveMhz);
            QVERIFY(std::abs(n.crossing->estimateMhz() - resonance) < 0.01);
        }
    }

    // Both bent curves have a second, falling zero inside the sweep: near 12.66 MHz for 400 and
    // near 14.61 for -250. The latter is closer to 14.15 than the resonance and must still be
    // passed over.
    void searchNarrowsDown_data()
    {
        QTest::addColumn<double>("curvature");
        QTest::newRow("straight") << 0.0;
        QTest::newRow("bent up") << 400.0;
        QTest::newRow("bent down") << -250.0;
    }

    void searchNarrowsDown()
    {
        QFETCH(double, curvature);
        const double r = 13.41347;
        auto x = [&](double f) { return 300 * (f - r) + curvature * (f - r) * (f - r); };
        // The steps are 0.106125 MHz, so the resonance lies just 0.006 MHz above the lower end of
        // its bracket, a lopsided start for the search.
        const QList<FeedPoint> s = sweep(12.0275, 16.2725, 41, x);
        const auto c = nearestCrossing(s, 14.15).crossing;
        QVERIFY(c);
        ResonanceSearch search(*c);
        while (!search.done()) {
            const double f = search.nextMhz();
            QVERIFY(f > c->belowMhz && f < c->aboveMhz);  // never leaves the bracket
            search.add(f, x(f));
        }
        QVERIFY(search.runs() <= 4);
        // The tolerance is relative: 1e-5 of 13.41347 MHz is about 134 Hz.
        QVERIFY2(std::abs(search.resonanceMhz() - r) < 1e-5 * r, qPrintable(QString::number(search.resonanceMhz(), 'g', 10)));
    }

    void searchStopsOnAnExactZero()
    {
        ResonanceSearch search(Crossing{13, -100, 14, 200});
        // The first guess is the zero of the straight line between the ends: 100 / (100 + 200) of
        // the way from 13 to 14.
        QCOMPARE(search.nextMhz(), 13 + 1.0 / 3);
        // The frequency added is not the one proposed; the search must keep what it is told and
        // return exactly that.
        search.add(13.3, 0.0);
        QVERIFY(search.done());
        QCOMPARE(search.resonanceMhz(), 13.3);
    }

    void standingWaveRatio_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("z0");
        QTest::addColumn<double>("swr");
        QTest::newRow("matched") << 50.0 << 0.0 << 50.0 << 1.0;
        QTest::newRow("twice") << 100.0 << 0.0 << 50.0 << 2.0;
        QTest::newRow("half") << 25.0 << 0.0 << 50.0 << 2.0;
        // The reflection is 50 / 111.8 = 0.4472 in size, so the ratio is 1.4472 / 0.5528 = 2.618.
        QTest::newRow("reactive") << 50.0 << 50.0 << 50.0 << 2.618033988749895;
        QTest::newRow("other reference") << 75.0 << 0.0 << 75.0 << 1.0;
        QTest::newRow("short circuit") << 0.0 << 0.0 << 50.0 << std::numeric_limits<double>::infinity();
        QTest::newRow("pure reactance") << 0.0 << 120.0 << 50.0 << std::numeric_limits<double>::infinity();
    }

    void standingWaveRatio()
    {
        QFETCH(double, r);
        QFETCH(double, x);
        QFETCH(double, z0);
        QFETCH(double, swr);
        // The full name is needed because the test of the same name hides the function inside this
        // class.
        const double got = kelvane::nec::standingWaveRatio({r, x}, z0);
        // Infinity needs its own branch: infinity minus infinity is NaN, which would fail the
        // comparison even for a right answer.
        if (std::isinf(swr))
            QVERIFY(std::isinf(got));
        else
            QVERIFY2(std::abs(got - swr) < 1e-9, qPrintable(QString::number(got, 'g', 12)));
    }
};

QTEST_APPLESS_MAIN(TestResonance)
#include "tst_resonance.moc"
