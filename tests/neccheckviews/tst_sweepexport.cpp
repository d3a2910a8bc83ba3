#include "app/neccheckviews/sweepexport.h"

#include "touchstonereader.h"

#include <QTest>

using kelvane::nec::FeedPoint;

namespace {

FeedPoint point(double mhz, double r, double x)
{
    FeedPoint p;
    p.frequencyMhz = mhz;
    p.impedanceOhm = {r, x};
    return p;
}

} // namespace

class TestSweepExport : public QObject {
    Q_OBJECT
private slots:
    void touchstoneReadsBackAsTheImpedance_data()
    {
        QTest::addColumn<double>("reference");
        QTest::newRow("50 ohms") << 50.0;
        QTest::newRow("75 ohms") << 75.0;
        QTest::newRow("fractional reference") << 37.5;
    }

    void touchstoneReadsBackAsTheImpedance()
    {
        QFETCH(double, reference);
        const QList<FeedPoint> sweep = {point(13.9, 61.2, -35.0), point(14.15, 72.5, 12.25), point(14.4, 90.0, 61.0),
                                        point(14.65, 2000.0, -1500.0)};
        const QByteArray text = kelvane::neccheckviews::touchstoneS1p(sweep, reference, {QStringLiteral("first"), QStringLiteral("two\nlines")});
        const TouchstoneFile file = readTouchstone(text);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QCOMPARE(file.comments, QStringList({QStringLiteral("first"), QStringLiteral("two lines")}));
        QCOMPARE(file.frequencyUnit, QStringLiteral("MHZ"));
        QCOMPARE(file.parameter, QStringLiteral("S"));
        QCOMPARE(file.format, QStringLiteral("RI"));
        QCOMPARE(file.referenceOhm, reference);
        QCOMPARE(file.rows.size(), sweep.size());
        for (int i = 0; i < sweep.size(); ++i) {
            QCOMPARE(file.rows[i].frequencyHz, sweep[i].frequencyMhz * 1e6);
            const std::complex<double> z = file.rows[i].impedance(file.referenceOhm);
            QVERIFY2(std::abs(z - sweep[i].impedanceOhm) < 1e-4 * std::abs(sweep[i].impedanceOhm),
                     qPrintable(QStringLiteral("%1 %2").arg(z.real()).arg(z.imag())));
        }
    }

    void numbersIgnoreTheUsersSeparator()
    {
        const QByteArray s1p = kelvane::neccheckviews::touchstoneS1p({point(14.15, 72.5, 12.25)}, 50, {});
        QVERIFY(!s1p.contains(','));
        QVERIFY(s1p.startsWith("# MHz S RI R 50.000000\n14.150000 "));
    }

    void csvHasOneRowAFrequency()
    {
        const QList<FeedPoint> sweep = {point(14.0, 50.0, 0.0), point(14.1, 25.0, 0.0), point(14.2, 50.0, 50.0)};
        const QList<QByteArray> lines = kelvane::neccheckviews::sweepCsv(sweep, 50).split('\n');
        QCOMPARE(lines.size(), 5);  // header, three rows, and the end of the last line
        QCOMPARE(lines[0], QByteArray("frequency_MHz,R_ohm,X_ohm,SWR"));
        QCOMPARE(lines[1], QByteArray("14.000000,50.000,0.000,1.0000"));
        QCOMPARE(lines[2], QByteArray("14.100000,25.000,0.000,2.0000"));
        QCOMPARE(lines[3], QByteArray("14.200000,50.000,50.000,2.6180"));
        QCOMPARE(lines[4], QByteArray());
    }

    void anOpenFeedHasNoSwr()
    {
        // All the power comes back: no number rather than "inf".
        const QByteArray csv = kelvane::neccheckviews::sweepCsv({point(14.0, 0.0, 80.0)}, 50);
        QVERIFY2(csv.endsWith("14.000000,0.000,80.000,\n"), csv.constData());
    }

    void bandsJoinAscendingEachFrequencyOnce()
    {
        const auto joined = kelvane::neccheckviews::joinedSweep({{point(14.0, 1, 0), point(14.2, 2, 0), point(14.4, 3, 0)},
                                                  {point(14.3, 4, 0), point(14.4, 5, 0), point(21.0, 6, 0)}});
        QList<double> f;
        for (const auto& p : joined)
            f << p.frequencyMhz;
        QCOMPARE(f, QList<double>({14.0, 14.2, 14.3, 14.4, 21.0}));
    }
};

QTEST_APPLESS_MAIN(TestSweepExport)
#include "tst_sweepexport.moc"
