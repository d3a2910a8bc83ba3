#include "nec/studies/bandcheck.h"
#include "nec/studies/bandcheckplan.h"
#include "nec/studies/check.h"
#include "nec/swr.h"
#include "necdesigns.h"
#include "necsentence.h"
#include "needengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace kelvane::nec;

Q_DECLARE_METATYPE(kelvane::nec::Design)

namespace {

QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(NEC_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// The engine's sweep of a plain dipole, 12 to 16.8 MHz in 0.2 MHz steps.
QList<FeedPoint> dipoleSweep()
{
    QList<double> frequencies;
    for (int i = 0; i < 25; ++i)
        frequencies << 12.0 + 0.2 * i;
    const auto points = readOutput(fixture(QStringLiteral("dipole_sweep.out")), {1, 11, frequencies, {}});
    if (!points.ok())
        qFatal("%s", qPrintable(sentence(points.error())));
    return points.value();
}

Design over(Design d, Ground g)
{
    d.ground = g;
    return d;
}

// The engine processes this test has started and not yet reaped.
int engineChildren()
{
    int n = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        // pid (name) state ppid ...
        const qsizetype close = s.lastIndexOf(')');
        const QList<QByteArray> rest = s.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest[1] == self.toLatin1() && s.contains("(nec2c)"))
            ++n;
    }
    return n;
}

bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Everything two reports say, compared number by number.
QString difference(const CheckReport& a, const CheckReport& b)
{
    for (int k = 0; k < 2; ++k) {
        const BandReport& x = a.bands[k];
        const BandReport& y = b.bands[k];
        if (x.sweep.size() != y.sweep.size())
            return QStringLiteral("band %1: %2 and %3 points").arg(k).arg(x.sweep.size()).arg(y.sweep.size());
        for (qsizetype i = 0; i < x.sweep.size(); ++i)
            if (x.sweep[i].frequencyMhz != y.sweep[i].frequencyMhz || x.sweep[i].impedanceOhm != y.sweep[i].impedanceOhm)
                return QStringLiteral("band %1: point %2").arg(k).arg(i);
        auto same = [](const std::optional<double>& p, const std::optional<double>& q) {
            return p.has_value() == q.has_value() && (!p || sameNumber(*p, *q));
        };
        if (!same(x.resonanceMhz, y.resonanceMhz) || !same(x.swr2.lowMhz, y.swr2.lowMhz) || !same(x.swr2.highMhz, y.swr2.highMhz)
            || !same(x.swr15.lowMhz, y.swr15.lowMhz) || !same(x.swr15.highMhz, y.swr15.highMhz)
            || !same(x.takeOffDeg, y.takeOffDeg) || !same(x.peakGainDbi, y.peakGainDbi)
            || !same(x.efficiencyPercent, y.efficiencyPercent) || !same(x.trapLossPercent, y.trapLossPercent)
            || x.atTarget.impedanceOhm != y.atTarget.impedanceOhm || x.legCurrents.size() != y.legCurrents.size()
            || x.elevation.points.size() != y.elevation.points.size() || x.azimuth.points.size() != y.azimuth.points.size())
            return QStringLiteral("band %1: results differ").arg(k);
        for (qsizetype i = 0; i < x.azimuth.points.size(); ++i)
            if (x.azimuth.points[i].gainDbi != y.azimuth.points[i].gainDbi)
                return QStringLiteral("band %1: azimuth point %2").arg(k).arg(i);
    }
    return {};
}

} // namespace

class TestBandCheck : public QObject {
    Q_OBJECT
private slots:
    void edgesOfASweep_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");        // points of the fixture sweep used, inclusive
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<double>("low");    // 0: beyond the sweep
        QTest::addColumn<double>("high");
        // Worked out from the printed impedances: straight lines through the SWR
        // of the two points either side of each edge.
        QTest::newRow("2:1, whole sweep") << 0 << 24 << 2.0 << true << 13.991237549 << 14.673549671;
        QTest::newRow("1.5:1, whole sweep") << 0 << 24 << 1.5 << true << 14.342367904 << 14.409183741;
        QTest::newRow("2:1, beyond both ends") << 10 << 13 << 2.0 << true << 0.0 << 0.0;
        QTest::newRow("2:1, beyond the start") << 10 << 20 << 2.0 << true << 0.0 << 14.673549671;
        QTest::newRow("2:1, beyond the end") << 5 << 13 << 2.0 << true << 13.991237549 << 0.0;
        QTest::newRow("2:1, never reached") << 0 << 5 << 2.0 << false << 0.0 << 0.0;
    }

    void edgesOfASweep()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, limit);
        QFETCH(bool, reached);
        QFETCH(double, low);
        QFETCH(double, high);
        const QList<FeedPoint> sweep = dipoleSweep().mid(from, to - from + 1);
        const SwrEdges edges = swrEdges(sweep, 14.2, limit, 50);
        const SwrBandwidth& bw = edges.bandwidth;
        QCOMPARE(bw.reached, reached);
        QCOMPARE(bw.lowBeyondSweep, reached && low == 0);
        QCOMPARE(bw.highBeyondSweep, reached && high == 0);
        QCOMPARE(bw.lowMhz.has_value(), low != 0);
        QCOMPARE(bw.highMhz.has_value(), high != 0);
        QCOMPARE(edges.low.has_value(), low != 0);
        QCOMPARE(edges.high.has_value(), high != 0);
        if (low != 0)
            QVERIFY2(std::abs(*bw.lowMhz - low) < 1e-6, qPrintable(QString::number(*bw.lowMhz, 'g', 12)));
        if (high != 0)
            QVERIFY2(std::abs(*bw.highMhz - high) < 1e-6, qPrintable(QString::number(*bw.highMhz, 'g', 12)));
        if (low != 0 && high != 0)
            QVERIFY(std::abs(*bw.widthKhz() - 1000 * (high - low)) < 1e-3);
        else
            QVERIFY(!bw.widthKhz());
    }

    void edgeSearchFindsTheKilohertz_data()
    {
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("high");
        QTest::newRow("2:1 low") << 2.0 << false;
        QTest::newRow("2:1 high") << 2.0 << true;
        QTest::newRow("1.5:1 low") << 1.5 << false;
        QTest::newRow("1.5:1 high") << 1.5 << true;
    }

    void edgeSearchFindsTheKilohertz()
    {
        QFETCH(double, limit);
        QFETCH(bool, high);
        // A series resonant circuit at 14.2 MHz: 45 ohm, a Q of 12.
        auto swrAt = [](double f) {
            const double x = 45 * 12 * (f / 14.2 - 14.2 / f);
            return standingWaveRatio({45, x}, 50);
        };
        // The true edge, by bisection.
        double in = 14.2;
        double out = high ? 16.0 : 12.5;
        for (int i = 0; i < 60; ++i) {
            const double mid = (in + out) / 2;
            (swrAt(mid) <= limit ? in : out) = mid;
        }
        const double truth = (in + out) / 2;
        // Start from the coarse sweep's bracket, 0.1775 MHz wide.
        const double step = 0.1775;
        double inside = 14.2;
        while (swrAt(inside + (high ? step : -step)) <= limit)
            inside += high ? step : -step;
        const double outside = inside + (high ? step : -step);
        SwrEdgeSearch search({inside, swrAt(inside) - limit, outside, swrAt(outside) - limit}, limit, 0.001);
        int runs = 0;
        while (!search.done()) {
            const double f = search.nextMhz();
            search.add(f, swrAt(f));
            ++runs;
        }
        QVERIFY2(std::abs(search.edgeMhz() - truth) < 0.0005,
                 qPrintable(QString("%1 against %2").arg(search.edgeMhz(), 0, 'f', 6).arg(truth, 0, 'f', 6)));
        QVERIFY2(runs <= 4, qPrintable(QString::number(runs)));
    }

    void sweepSplitByWork_data()
    {
        QTest::addColumn<int>("frequencies");
        QTest::addColumn<int>("chunks");
        QTest::addColumn<double>("weight");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("one chunk") << 24 << 1 << 1.0 << QList<int>{24};
        // 24 + the band's frequency + patterns worth one more: 13 each, the first carrying 2 of it.
        QTest::newRow("two chunks") << 24 << 2 << 1.0 << QList<int>{11, 13};
        QTest::newRow("three chunks, heavy patterns") << 24 << 3 << 4.0 << QList<int>{5, 10, 9};
        QTest::newRow("more chunks than frequencies") << 2 << 5 << 1.0 << QList<int>{0, 2};
    }

    void sweepSplitByWork()
    {
        QFETCH(int, frequencies);
        QFETCH(int, chunks);
        QFETCH(double, weight);
        QFETCH(QList<int>, sizes);
        QCOMPARE(BandCheckPlan::chunkSizes(frequencies, chunks, weight), sizes);
    }

    void checkOverAverageGround()
    {
        KELVANE_REQUIRE_NEC2C();
        const Design d = over(necdesigns::twentyFifteen(), Ground::AverageReal);
        const auto report = runCheck(d);
        QVERIFY2(report.ok(), qPrintable(sentence(report.error())));
        for (const BandReport& b : report->bands) {
            qInfo("band %d: resonance %.4f MHz, Z %.1f%+.1fj, SWR %.2f, 2:1 %s-%s, 1.5:1 %s-%s, take-off %.1f deg, "
                  "gain %.2f dBi, efficiency %.1f%% (traps %.2f%%, wire %.2f%%)",
                  b.band + 1, b.resonanceMhz.value_or(0), b.atTarget.impedanceOhm.real(), b.atTarget.impedanceOhm.imag(),
                  b.swrAtTarget, qPrintable(b.swr2.lowMhz ? QString::number(*b.swr2.lowMhz) : QString("beyond")),
                  qPrintable(b.swr2.highMhz ? QString::number(*b.swr2.highMhz) : QString("beyond")),
                  qPrintable(b.swr15.lowMhz ? QString::number(*b.swr15.lowMhz) : QString("beyond")),
                  qPrintable(b.swr15.highMhz ? QString::number(*b.swr15.highMhz) : QString("beyond")),
                  b.takeOffDeg.value_or(-1), b.peakGainDbi.value_or(-99), b.efficiencyPercent.value_or(-1),
                  b.trapLossPercent.value_or(-1), b.wireLossPercent.value_or(-1));
            QCOMPARE(b.atTarget.frequencyMhz, b.targetMhz);
            QVERIFY(std::is_sorted(b.sweep.begin(), b.sweep.end(),
                                   [](const FeedPoint& p, const FeedPoint& q) { return p.frequencyMhz < q.frequencyMhz; }));
            QVERIFY(b.resonanceMhz);
            QCOMPARE(b.trapLossResistanceOhm, trapLossResistanceOhm(d.q, d.inductanceUh, b.targetMhz));
            // The patterns: the elevation cut over the sky, the azimuth cut at the take-off angle.
            QCOMPARE(b.elevation.points.size(), 361);
            QVERIFY(b.takeOffDeg && *b.takeOffDeg > 10 && *b.takeOffDeg < 90);
            QVERIFY(std::abs(b.azimuth.fixedDeg - *b.takeOffDeg) < 0.01);
            QCOMPARE(b.azimuth.points.size(), 181);
            QVERIFY(b.peakGainDbi && *b.peakGainDbi > 0);
            // Where the loss goes adds up to what the engine says is lost.
            QVERIFY(b.efficiencyPercent && b.trapLossPercent && b.wireLossPercent);
            QVERIFY(*b.trapLossPercent > 0 && *b.wireLossPercent > 0);
            QVERIFY(std::abs(100 - *b.efficiencyPercent - *b.trapLossPercent - *b.wireLossPercent) < 0.05);
            // The current along one leg, from the feed to the tip.
            QVERIFY(b.legCurrents.size() > 10);
            QCOMPARE(b.legCurrents.first().distanceM, 0.0);
            QVERIFY(std::abs(b.legCurrents.last().distanceM - (d.s1M + d.s2M)) < 0.2);
        }
        // The old check's frequencies are the most this one may use.
        EngineRunner engine;
        CheckStudy old(d);
        const StudyStats stats = runStudy(old, engine);
        qInfo("%d engine frequencies in %d runs (the one-run check: %d)", report->engineFrequencies, report->engineRuns,
              stats.frequencies);
        QVERIFY(report->engineFrequencies <= stats.frequencies);
    }

    void parallelGivesTheSerialNumbers_data()
    {
        QTest::addColumn<Design>("design");
        QTest::newRow("perfect ground") << over(necdesigns::twentyFifteen(), Ground::Perfect);
        QTest::newRow("free space") << necdesigns::fortyTwenty();
    }

    void parallelGivesTheSerialNumbers()
    {
        KELVANE_REQUIRE_NEC2C();
        QFETCH(Design, design);
        BandCheckOptions serial;
        serial.parallelRuns = 1;
        BandCheckOptions parallel;
        parallel.parallelRuns = 5;  // the sweeps in chunks, some engines waiting for work
        const auto a = runCheck(design, serial);
        const auto b = runCheck(design, parallel);
        QVERIFY2(a.ok() && b.ok(), qPrintable(sentence(a.error()) + sentence(b.error())));
        const QString diff = difference(a.value(), b.value());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(b->engineRuns > a->engineRuns);
        QCOMPARE(b->engineFrequencies, a->engineFrequencies);
    }

    void cancelEndsEveryEngine()
    {
        KELVANE_REQUIRE_NEC2C();
        NecCheck check;
        QSignalSpy finished(&check, &NecCheck::finished);
        BandCheckOptions options;
        options.parallelRuns = 3;
        check.start(over(necdesigns::twentyFifteen(), Ground::AverageReal), options);
        QVERIFY(check.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(engineChildren() >= 2, 20000);
        check.cancel();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(check.cancelled());
        QVERIFY(!check.succeeded());
        QCOMPARE(sentence(check.error()), QStringLiteral("Cancelled."));
        QCOMPARE(engineChildren(), 0);
        QVERIFY(!check.isRunning());
    }

    void missingEngine()
    {
        NecCheck check;
        QSignalSpy finished(&check, &NecCheck::finished);
        BandCheckOptions options;
        options.enginePath = QStringLiteral("/nonexistent/nec2c");
        check.start(necdesigns::twentyFifteen(), options);
        QVERIFY(finished.wait(5000));
        QVERIFY(!check.succeeded());
        QCOMPARE(sentence(check.error()), sentence(check.missingEngine()));
        QVERIFY(sentence(check.error()).contains(QStringLiteral("apt install nec2c")));
    }

    void oneFailedRunEndsTheCheck()
    {
        NecCheck check;
        QSignalSpy finished(&check, &NecCheck::finished);
        BandCheckOptions options;
        options.enginePath = QStringLiteral(NEC_ENGINES "/fake_nec2c.sh");
        options.parallelRuns = 2;
        qputenv("FAKE_NEC2C_MODE", "fail");
        check.start(necdesigns::twentyFifteen(), options);
        QVERIFY(finished.wait(20000));
        qunsetenv("FAKE_NEC2C_MODE");
        QCOMPARE(finished.count(), 1);
        QVERIFY(!check.succeeded());
        QVERIFY(!check.cancelled());
        QVERIFY2(sentence(check.error()).contains(QStringLiteral("exit code 3")), qPrintable(sentence(check.error())));
        QCOMPARE(engineChildren(), 0);
    }

    // The limit holds for every engine of the check, not for one runner only:
    // a hung engine ends the check well before the default minute.
    void aHungEngineMeetsTheTimeLimit()
    {
        NecCheck check;
        QSignalSpy finished(&check, &NecCheck::finished);
        BandCheckOptions options;
        options.enginePath = QStringLiteral(NEC_ENGINES "/fake_nec2c.sh");
        options.parallelRuns = 2;
        options.timeLimit = std::chrono::milliseconds(300);
        qputenv("FAKE_NEC2C_MODE", "slow");
        check.start(necdesigns::twentyFifteen(), options);
        QVERIFY(finished.wait(20000));
        qunsetenv("FAKE_NEC2C_MODE");
        QCOMPARE(finished.count(), 1);
        QVERIFY(!check.succeeded());
        QVERIFY(!check.cancelled());
        QCOMPARE(sentence(check.error()), QStringLiteral("nec2c did not finish within 0.3 s and was stopped."));
        QCOMPARE(engineChildren(), 0);
    }

    void invalidDesignIsRefused()
    {
        Design d = necdesigns::twentyFifteen();
        d.q = -1;
        const auto report = runCheck(d);
        QVERIFY(!report.ok());
        QCOMPARE(sentence(report.error()), QStringLiteral("The trap's Q must be above 0 (it is -1)."));
    }
};

QTEST_GUILESS_MAIN(TestBandCheck)
#include "tst_bandcheck.moc"
