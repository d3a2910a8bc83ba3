#include "app/neccheckviews/bandsummaryview.h"
#include "app/neccheckviews/polarplot.h"
#include "app/neccheckviews/swrchart.h"
#include "app/shell/services.h"
#include "nec/output/physicality.h"

#include <QLabel>
#include <QTest>

#include <cmath>
#include <numbers>

using kelvane::neccheckviews::BandSummaryView;
using kelvane::neccheckviews::LinePlot;
using kelvane::neccheckviews::PolarPlot;
using kelvane::neccheckviews::SwrChart;
using kelvane::neccheckviews::bandwidthText;

using kelvane::nec::FeedPoint;
using kelvane::nec::PatternCut;
using kelvane::nec::SwrBandwidth;

namespace {

// A series resonance at 7.1 MHz: R 50 Ω, X rising 200 Ω a MHz.
QList<FeedPoint> fortyMetreSweep()
{
    QList<FeedPoint> sweep;
    for (int i = 0; i <= 24; ++i) {
        FeedPoint p;
        p.frequencyMhz = 6.05 + i * 0.0875;
        p.impedanceOhm = {50, 200 * (p.frequencyMhz - 7.1)};
        sweep << p;
    }
    return sweep;
}

PatternCut cut(PatternCut::Kind kind, QList<std::pair<double, std::optional<double>>> points)
{
    PatternCut c;
    c.kind = kind;
    for (const auto& [angle, gain] : points)
        c.points << kelvane::nec::PatternPoint{angle, gain};
    return c;
}

} // namespace

class TestPlots : public QObject {
    Q_OBJECT
private slots:

    void swrAxisRunsFromOneToFiveWithATwoToOneLine()
    {
        SwrChart chart(QStringLiteral("Near f1"));
        chart.showSweep(fortyMetreSweep(), 7.1, 50);
        const auto& swr = chart.yAxis(LinePlot::Side::Right);
        QCOMPARE(swr.low, 1.0);
        QCOMPARE(swr.high, 5.0);
        QCOMPARE(swr.ticks, std::vector<double>({1, 2, 3, 4, 5}));
        const auto line = std::find_if(chart.lines().begin(), chart.lines().end(),
                                       [](const LinePlot::Line& l) { return !l.vertical && l.side == LinePlot::Side::Right; });
        QVERIFY(line != chart.lines().end());
        QCOMPARE(line->at, 2.0);
        QCOMPARE(line->label, QStringLiteral("2:1"));
        // The far ends of the sweep are far above 5:1: kept as they are, drawn at the top edge and marked.
        const QList<QPointF> values = chart.swrPoints();
        QVERIFY(values.first().y() > 5);
        const int above = int(std::count_if(values.begin(), values.end(), [](QPointF p) { return p.y() > 5; }));
        QVERIFY(above > 0);
        QCOMPARE(chart.pointsAtEdge() >= above, true);
        QCOMPARE(chart.legend().size(), 3);  // R, X, SWR
    }

    void bandIsShadedForTheRegion_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<double>("high");
        QTest::newRow("region 1") << 1 << 7.2;
        QTest::newRow("region 2") << 2 << 7.3;
        QTest::newRow("region 3") << 3 << 7.2;
    }

    void bandIsShadedForTheRegion()
    {
        QFETCH(int, region);
        QFETCH(double, high);
        SwrChart chart(QStringLiteral("Near f1"));
        chart.setRegion(kelvane::IaruRegion(region));
        chart.showSweep(fortyMetreSweep(), 7.1, 50);
        QCOMPARE(chart.shades().size(), 1);
        QCOMPARE(chart.shades().first().label, QStringLiteral("40 m"));
        QCOMPARE(chart.shades().first().low, 7.0);
        QCOMPARE(chart.shades().first().high, high);
    }

    void axisNumbersUseTheUsersSeparator()
    {
        const kelvane::ScopedServices comma([](kelvane::Services& s) { s.decimalSeparator = QLatin1Char(','); });
        SwrChart chart(QStringLiteral("Near f1"));
        chart.resize(900, 500);
        chart.showSweep(fortyMetreSweep(), 7.1, 50);
        const QStringList ticks = chart.tickLabels(chart.xAxis());
        QVERIFY2(ticks.size() >= 4, qPrintable(ticks.join(QLatin1Char(' '))));
        QVERIFY2(ticks.contains(QStringLiteral("7,0")) || ticks.contains(QStringLiteral("7,00")), qPrintable(ticks.join(QLatin1Char(' '))));
        for (const QString& t : ticks)
            QVERIFY2(!t.contains(QLatin1Char('.')), qPrintable(t));
        QVERIFY(!chart.grab().isNull());  // and it paints
    }

    void aComparisonIsDashedAndDoesNotScaleTheAxes()
    {
        SwrChart chart(QStringLiteral("Near f1"));
        chart.showSweep(fortyMetreSweep(), 7.1, 50);
        const auto scaled = chart.yAxis(LinePlot::Side::Left);
        // The window's lengths, far off resonance: thousands of ohms.
        QList<FeedPoint> window = fortyMetreSweep();
        for (FeedPoint& p : window)
            p.impedanceOhm = {40, -4000 + 5000 * (p.frequencyMhz - 6.05) / 2.1};
        chart.showComparison(window, QStringLiteral("refined lengths"), QStringLiteral("window's lengths"));
        QVERIFY(chart.showsComparison());
        QCOMPARE(chart.series().size(), 6);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(chart.series()[i].style, Qt::SolidLine);
            QCOMPARE(chart.series()[i + 3].style, Qt::DashLine);
            QCOMPARE(chart.series()[i].color, chart.series()[i + 3].color);
        }
        const auto& legend = chart.legend();
        QCOMPARE(legend[legend.size() - 2].text, QStringLiteral("refined lengths"));
        QCOMPARE(legend.last().text, QStringLiteral("window's lengths"));
        QCOMPARE(legend.last().style, Qt::DashLine);
        // The axes stay those of the antenna shown.
        QCOMPARE(chart.yAxis(LinePlot::Side::Left).low, scaled.low);
        QCOMPARE(chart.yAxis(LinePlot::Side::Left).high, scaled.high);
        // A new check forgets the comparison.
        chart.showSweep(fortyMetreSweep(), 7.1, 50);
        QVERIFY(!chart.showsComparison());
        QCOMPARE(chart.series().size(), 3);
    }

    void emptyChartSaysWhy()
    {
        SwrChart chart(QStringLiteral("Near f1"));
        QCOMPARE(chart.emptyReason(), QStringLiteral("No check has run yet."));
        chart.showSweep(fortyMetreSweep(), 7.1, 50);
        QVERIFY(chart.emptyReason().isEmpty());
        chart.clear(QStringLiteral("Nothing to plot: the check was cancelled."));
        QCOMPARE(chart.pointCount(), 0);
        QVERIFY(chart.series().isEmpty() && chart.shades().isEmpty());
        QCOMPARE(chart.emptyReason(), QStringLiteral("Nothing to plot: the check was cancelled."));
        QVERIFY(!chart.grab().isNull());
    }

    void azimuthIsDrawnAsOnACompass_data()
    {
        // The engine's φ runs counter-clockwise from broadside; bearings run clockwise from the top.
        QTest::addColumn<double>("phi");
        QTest::addColumn<QPointF>("direction");
        QTest::newRow("broadside is up") << 0.0 << QPointF(0, 1);
        QTest::newRow("φ -90 is east") << -90.0 << QPointF(1, 0);
        QTest::newRow("φ 90 is west") << 90.0 << QPointF(-1, 0);
        QTest::newRow("φ 180 is down") << 180.0 << QPointF(0, -1);
        QTest::newRow("φ -45 is north-east") << -45.0 << QPointF(std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2);
    }

    void azimuthIsDrawnAsOnACompass()
    {
        QFETCH(double, phi);
        QFETCH(QPointF, direction);
        PolarPlot plot;
        plot.showCut(cut(PatternCut::Kind::Azimuth, {{0, 7.9}, {90, -20.0}}), QStringLiteral("azimuth"), false);
        const QPointF p = plot.unitPoint(phi, plot.outerRingDbi());  // on the outer ring
        QVERIFY2(std::abs(p.x() - direction.x()) < 1e-9 && std::abs(p.y() - direction.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }

    void elevationRisesFromTheFrontHorizon()
    {
        PolarPlot plot;
        plot.showCut(cut(PatternCut::Kind::Elevation, {{0, -999.0}, {28, 7.94}, {90, 1.0}, {180, std::nullopt}}),
                     QStringLiteral("elevation"), true);
        QVERIFY(std::abs(plot.unitPoint(0, plot.outerRingDbi()).x() - 1) < 1e-9);
        QVERIFY(std::abs(plot.unitPoint(90, plot.outerRingDbi()).y() - 1) < 1e-9);
        // The gain scale: the outer ring on a multiple of 5 dBi above the maximum, 30 dB to the centre.
        QCOMPARE(plot.outerRingDbi(), 10.0);
        QCOMPARE(plot.unitPoint(90, -20.0), QPointF(0, 0));
        QVERIFY(std::abs(plot.unitPoint(90, 0.0).y() - 2.0 / 3) < 1e-9);
        // A null sits in the centre.
        QCOMPARE(plot.unitPoint(180, std::nullopt), QPointF(0, 0));
        const kelvane::ScopedServices comma([](kelvane::Services& s) { s.decimalSeparator = QLatin1Char(','); });
        QCOMPARE(plot.maximumText(), QStringLiteral("max 7,9 dBi at 28°"));
    }

    void maximumBearingIsOnTheCompass()
    {
        PolarPlot plot;
        plot.showCut(cut(PatternCut::Kind::Azimuth, {{-60, 3.0}, {-30, 4.5}, {0, 4.0}}), QStringLiteral("azimuth"), false);
        QCOMPARE(plot.maximumText(), QStringLiteral("max 4.5 dBi at 30°"));
        QCOMPARE(plot.outerRingDbi(), 10.0);  // 5 would leave the lobe touching the frame
    }

    void aCutWithoutFieldSaysSo()
    {
        PolarPlot plot;
        plot.showCut(cut(PatternCut::Kind::Azimuth, {{0, std::nullopt}, {90, std::nullopt}}), QStringLiteral("azimuth"), false);
        QVERIFY(plot.isEmpty());
        QCOMPARE(plot.emptyReason(), QStringLiteral("The engine found no field in this cut."));
        QVERIFY(plot.maximumText().isEmpty());
    }

    void aNonPhysicalBandShowsWhyAndNoNumbers()
    {
        kelvane::nec::CheckReport report;
        report.design.ground = kelvane::nec::Ground::AverageReal;
        for (int b = 0; b < 2; ++b) {
            kelvane::nec::BandReport& band = report.bands[std::size_t(b)];
            band.band = b;
            band.targetMhz = b == 0 ? 3.6 : 7.1;
            band.sweep = fortyMetreSweep();
            band.atTarget = FeedPoint{band.targetMhz, {b == 0 ? 48.0 : -2388.1, -3965.2}, b == 0 ? 91.0 : 110.4};
            band.resonanceMhz = band.targetMhz;
            band.efficiencyPercent = band.atTarget.efficiencyPercent;
            band.nonPhysical = kelvane::nec::nonPhysicalResult(band.atTarget);
        }
        QVERIFY(!report.bands[0].nonPhysical.isSet());
        QVERIFY(report.bands[1].nonPhysical.isSet());

        BandSummaryView view;
        view.showReport(report, 50);
        const auto label = [&view](const char* name) {
            return view.findChild<QLabel*>(QLatin1String(name))->text();
        };
        QVERIFY2(label("resonance2Label").startsWith(QStringLiteral("NEC-2 gave a non-physical result for this band")),
                 qPrintable(label("resonance2Label")));
        for (const char* name : {"impedance2Label", "swr2Label", "efficiency2Label", "gain2Label", "loss2Label"})
            QCOMPARE(label(name), QStringLiteral("—"));
        // The other band is a result as usual.
        QVERIFY(label("impedance1Label").startsWith(QStringLiteral("48")));
        QVERIFY(label("efficiency1Label").startsWith(QStringLiteral("91")));
    }

    void bandwidthInWords_data()
    {
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("low");   // 0: none
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("lowBeyond");
        QTest::addColumn<bool>("highBeyond");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QString>("text");
        QTest::newRow("both edges") << 2.0 << 13.912 << 14.324 << false << false << true << "412 kHz (13,912–14,324 MHz)";
        QTest::newRow("low edge beyond") << 2.0 << 0.0 << 14.324 << true << false << true
                                         << "from beyond the sweep to 14,324 MHz";
        QTest::newRow("high edge beyond") << 1.5 << 13.912 << 0.0 << false << true << true
                                          << "from 13,912 MHz to beyond the sweep";
        QTest::newRow("both beyond") << 2.0 << 0.0 << 0.0 << true << true << true << "beyond the sweep at both ends";
        QTest::newRow("never reached") << 1.5 << 0.0 << 0.0 << false << false << false << "SWR never down to 1,5:1";
    }

    void bandwidthInWords()
    {
        QFETCH(double, limit);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, lowBeyond);
        QFETCH(bool, highBeyond);
        QFETCH(bool, reached);
        QFETCH(QString, text);
        const kelvane::ScopedServices comma([](kelvane::Services& s) { s.decimalSeparator = QLatin1Char(','); });
        SwrBandwidth bw;
        bw.limit = limit;
        if (low > 0)
            bw.lowMhz = low;
        if (high > 0)
            bw.highMhz = high;
        bw.lowBeyondSweep = lowBeyond;
        bw.highBeyondSweep = highBeyond;
        bw.reached = reached;
        QCOMPARE(bandwidthText(bw), text);
    }
};

QTEST_MAIN(TestPlots)
#include "tst_plots.moc"
