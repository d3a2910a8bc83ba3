/*
 * Draws the current along one leg for the two bands of a check, in mA against the distance from
 * the feed point, with a dashed line at the trap. The plot is first emptied with a reason; axes,
 * trap line, curves and legend are added only if some current is above zero. The same samples are
 * also put into words for a screen reader.
 */
#include "app/neccheckviews/currentplot.h"

#include "controls/numberformatting.h"
#include "controls/unittext.h"

#include <algorithm>
#include <cmath>

namespace kelvane::neccheckviews {

namespace {
// Indexed by band, and used for both the curve and its legend entry so that they match.
const QColor bandColor[2] = {QColor(0x1f, 0x6f, 0xb4), QColor(0xd0, 0x70, 0x10)};
}

CurrentPlot::CurrentPlot(QWidget* parent) : LinePlot(parent)
{
    setTitle(tr("Current along one leg"));
    clear(tr("No check has run yet."));
}

void CurrentPlot::clear(const QString& reason)
{
    showEmpty(reason);
}

void CurrentPlot::showCurrents(const kelvane::nec::CheckReport& report)
{
    // Removes the previous check's curves and leaves this reason standing if the function returns
    // early.
    showEmpty(tr("The engine reported no currents."));
    double longest = 0;
    double largest = 0;
    for (const auto& band : report.bands) {
        for (const auto& s : band.legCurrents) {
            longest = std::max(longest, s.distanceM);
            largest = std::max(largest, s.amps * 1000);
        }
    }
    // Also keeps the left axis from running from 0 to 0, which would make the plot divide by zero.
    if (largest <= 0)
        return;
    // The longer of the two, so the axis covers the designed leg even if the last sample lies
    // short of its tip: sections of 5 and 2.5 m with a last sample at 7.4 give 7.5.
    const double legM = std::max(longest, report.design.s1M + report.design.s2M);
    setXAxis(tr("m from the feed point"), 0, legM);
    // The 8 % of headroom keeps the peak off the frame: 12.5 mA gives an axis up to 13.5.
    setYAxis(Side::Left, tr("|I| (mA for 1 V)"), 0, largest * 1.08);
    addLine({report.design.s1M, true, Side::Left, tr("trap"), QColor(0x70, 0x70, 0x70), Qt::DashLine});
    QStringList spoken;
    for (int b = 0; b < 2; ++b) {
        // A band without samples has to be skipped before describeBand(), which dereferences the
        // largest and nearest sample and so needs a list that is not empty.
        const auto& band = report.bands[std::size_t(b)];
        if (band.legCurrents.isEmpty())
            continue;
        spoken << describeBand(b, band.targetMhz, band.legCurrents, report.design.s1M);
        QList<QPointF> points;
        for (const auto& s : band.legCurrents)
            points << QPointF(s.distanceM, s.amps * 1000);
        addSeries({points, bandColor[b], Qt::SolidLine, Side::Left, 2});
        addLegendEntry({tr("f%1 %2 MHz").arg(b + 1).arg(kelvane::formatForUser(band.targetMhz, 3)),
                        bandColor[b], Qt::SolidLine});
    }
    setAccessibleDescription(tr("Current along one leg, in mA for 1 V at the feed, trap at %1 from the feed point. %2")
                                 .arg(kelvane::format::metres(report.design.s1M, 2), spoken.join(QLatin1Char(' '))));
}

QString CurrentPlot::describeBand(int band, double targetMhz, const QList<kelvane::nec::CurrentSample>& currents,
                                  double trapM)
{
    const auto largest = std::max_element(currents.begin(), currents.end(),
                                          [](const auto& a, const auto& b) { return a.amps < b.amps; });
    // The segment nearest the trap: on the upper band the current should
    // have fallen there.
    const auto atTrap = std::min_element(currents.begin(), currents.end(), [trapM](const auto& a, const auto& b) {
        // With the trap at 5.0 m and samples at 4.8 and 5.1 m, the one at 5.1 is taken.
        return std::abs(a.distanceM - trapM) < std::abs(b.distanceM - trapM);
    });
    return tr("f%1 (%2): largest %3 mA at %4, %5 mA at the trap.")
        .arg(band + 1)
        .arg(kelvane::format::mhz(targetMhz, 3), kelvane::formatForUser(largest->amps * 1000, 1),
             kelvane::format::metres(largest->distanceM, 2), kelvane::formatForUser(atTrap->amps * 1000, 1));
}

} // namespace kelvane::neccheckviews
