#include "app/neccheckviews/currentplot.h"

#include "controls/numberformatting.h"

#include <algorithm>

namespace {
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
    showEmpty(tr("The engine reported no currents."));
    double longest = 0;
    double largest = 0;
    for (const auto& band : report.bands) {
        for (const auto& s : band.legCurrents) {
            longest = std::max(longest, s.distanceM);
            largest = std::max(largest, s.amps * 1000);
        }
    }
    if (largest <= 0)
        return;
    const double legM = std::max(longest, report.design.s1M + report.design.s2M);
    setXAxis(tr("m from the feed point"), 0, legM);
    setYAxis(Side::Left, tr("|I| (mA for 1 V)"), 0, largest * 1.08);
    addLine({report.design.s1M, true, Side::Left, tr("trap"), QColor(0x70, 0x70, 0x70), Qt::DashLine});
    for (int b = 0; b < 2; ++b) {
        const auto& band = report.bands[std::size_t(b)];
        if (band.legCurrents.isEmpty())
            continue;
        QList<QPointF> points;
        for (const auto& s : band.legCurrents)
            points << QPointF(s.distanceM, s.amps * 1000);
        addSeries({points, bandColor[b], Qt::SolidLine, Side::Left, 2});
        addLegendEntry({tr("f%1 %2 MHz").arg(b + 1).arg(kelvane::formatForUser(band.targetMhz, 3)),
                        bandColor[b], Qt::SolidLine});
    }
}
