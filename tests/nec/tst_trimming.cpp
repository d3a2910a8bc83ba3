#include "nec/studies/trimming.h"
#include "necdesigns.h"
#include "necsentence.h"
#include "responsemodels.h"

#include <QTest>

#include <cmath>

using namespace kelvane::nec;

using Khz = std::array<std::array<double, 2>, 2>;
Q_DECLARE_METATYPE(Khz)

namespace {

// An engine whose resonances move in straight lines with the lengths: a known
// table of kHz per centimetre around the refined lengths.
struct LinearAntenna {
    Design refined;
    Khz khzPerCm{};

    double resonance(double s1M, double s2M, int band) const
    {
        const double target = band == 0 ? refined.f1Mhz : refined.f2Mhz;
        return target + (khzPerCm[band][0] * (s1M - refined.s1M) + khzPerCm[band][1] * (s2M - refined.s2M)) * 100 / 1000;
    }
    QList<FeedPoint> operator()(const Deck& deck) const
    {
        QList<FeedPoint> out;
        const double f0 = deck.design.trapResonanceMhz();
        for (double f : deck.frequenciesMhz) {
            const double r = resonance(deck.design.s1M, deck.design.s2M, f < f0 ? 0 : 1);
            out << FeedPoint{f, {55, 400 * (f - r)}, 95.0};
        }
        return out;
    }
};

TrimTable measuredTable(const LinearAntenna& antenna)
{
    TrimStudy study(antenna.refined);
    responsemodels::runWith(study, antenna);
    if (!study.finished())
        qFatal("%s", qPrintable(sentence(study.error())));
    return study.table();
}

} // namespace

class TestTrimming : public QObject {
    Q_OBJECT
private slots:
    void tableAndTrims_data()
    {
        QTest::addColumn<Khz>("khzPerCm");
        QTest::addColumn<double>("builtS1");  // as the antenna was actually cut
        QTest::addColumn<double>("builtS2");
        // Each length mostly tunes its own band, as in a trap dipole.
        const Khz usual{{{-18.0, -22.0}, {-40.0, -6.0}}};
        QTest::newRow("both legs cut long") << usual << 2.56 << 1.53;
        QTest::newRow("both legs cut short") << usual << 2.49 << 1.46;
        QTest::newRow("one long, one short") << usual << 2.50 << 1.55;
        QTest::newRow("cut exactly") << usual << 2.535 << 1.49;
        QTest::newRow("strongly coupled") << Khz{{{-30.0, -25.0}, {-35.0, -20.0}}} << 2.55 << 1.47;
    }

    void tableAndTrims()
    {
        QFETCH(Khz, khzPerCm);
        QFETCH(double, builtS1);
        QFETCH(double, builtS2);
        Design d = necdesigns::twentyFifteen();
        d.s1M = 2.535;
        d.s2M = 1.49;
        const LinearAntenna antenna{d, khzPerCm};
        const TrimTable table = measuredTable(antenna);
        for (int b = 0; b < 2; ++b) {
            QVERIFY(std::abs(table.resonanceMhz[b] - table.targetMhz[b]) < 1e-6);
            for (int j = 0; j < 2; ++j)
                QVERIFY2(std::abs(table.khzPerCm[b][j] - khzPerCm[b][j]) < 1e-3,
                         qPrintable(QString::number(table.khzPerCm[b][j])));
        }

        // The built antenna resonates off the targets; the trims bring both back.
        const std::array<double, 2> measured{antenna.resonance(builtS1, builtS2, 0), antenna.resonance(builtS1, builtS2, 1)};
        const Outcome<TrimAdvice> advice = solveTrim(table, measured);
        QVERIFY2(advice.ok(), qPrintable(sentence(advice.error())));
        const double s1 = builtS1 + advice->changeCm[0] / 100;
        const double s2 = builtS2 + advice->changeCm[1] / 100;
        QVERIFY(std::abs(antenna.resonance(s1, s2, 0) - d.f1Mhz) < 1e-6);
        QVERIFY(std::abs(antenna.resonance(s1, s2, 1) - d.f2Mhz) < 1e-6);
        QVERIFY(std::abs(advice->changeCm[0] - (d.s1M - builtS1) * 100) < 1e-6);
        QVERIFY(std::abs(advice->changeCm[1] - (d.s2M - builtS2) * 100) < 1e-6);
    }

    void unreachablePairs_data()
    {
        QTest::addColumn<Khz>("khzPerCm");
        QTest::addColumn<double>("measured1");
        QTest::addColumn<double>("measured2");
        QTest::addColumn<QString>("reason");
        const Khz usual{{{-18.0, -22.0}, {-40.0, -6.0}}};
        // f2 far too low with f1 right: a quarter of S1 would have to go.
        QTest::newRow("beyond what trimming mends")
            << usual << 14.15 << 19.0
            << "The measured pair cannot be reached by trimming alone: it would take 62.7 cm off S1 (25% of it).";
        QTest::newRow("lengths that act alike")
            << Khz{{{-20.0, -10.0}, {-40.0, -20.0}}} << 14.1 << 21.1
            << "S1 and S2 move both resonances alike, so trimming cannot set them apart.";
        QTest::newRow("no measurement") << usual << 0.0 << 21.1 << "Enter both measured resonances in MHz, above zero.";
        QTest::newRow("not a number") << usual << 14.1 << std::nan("") << "Enter both measured resonances in MHz, above zero.";
        QTest::newRow("swapped") << usual << 21.1 << 14.1
                                 << "The resonance measured near f1 must lie below the one measured near f2.";
    }

    void unreachablePairs()
    {
        QFETCH(Khz, khzPerCm);
        QFETCH(double, measured1);
        QFETCH(double, measured2);
        QFETCH(QString, reason);
        TrimTable table;
        table.s1M = 2.535;
        table.s2M = 1.49;
        table.targetMhz = {14.15, 21.2};
        table.resonanceMhz = table.targetMhz;
        table.khzPerCm = khzPerCm;
        table.shortestSectionM = 0.3;
        const Outcome<TrimAdvice> advice = solveTrim(table, {measured1, measured2});
        QVERIFY(!advice.ok());
        QVERIFY2(sentence(advice.error()).startsWith(reason), qPrintable(sentence(advice.error())));
    }

    void noResonanceNoTable()
    {
        Design d = necdesigns::twentyFifteen();
        LinearAntenna antenna{d, Khz{{{-18.0, -22.0}, {-40.0, -6.0}}}};
        antenna.refined.s1M -= 0.5;  // the design's lengths are far from the ones that resonate
        TrimStudy study(d);
        responsemodels::runWith(study, antenna);
        QVERIFY(!study.finished());
        QVERIFY2(sentence(study.error()).startsWith(QStringLiteral("The trimming table needs the antenna to resonate near both "
                                                         "targets. No resonance between ")),
                 qPrintable(sentence(study.error())));
    }
};

QTEST_GUILESS_MAIN(TestTrimming)
#include "tst_trimming.moc"
