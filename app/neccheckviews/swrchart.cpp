#include "app/neccheckviews/swrchart.h"

#include "app/neccheckviews/bandsummaryview.h"
#include "app/neccheckviews/plotranges.h"
#include "controls/numberformatting.h"
#include "controls/unittext.h"
#include "nec/output/resonance.h"
#include "nec/output/swrbandwidth.h"
#include "nec/swr.h"

#include <algorithm>
#include <cmath>

namespace kelvane::neccheckviews {

using kelvane::nec::FeedPoint;

namespace {

const QColor resistanceColor(0x1f, 0x6f, 0xb4);
const QColor reactanceColor(0x2c, 0x90, 0x2c);
const QColor swrColor(0xc0, 0x30, 0x30);
// The measured curves: colours of their own, so that a measured line is never
// taken for a simulated one, whichever antenna is shown.
const QColor measuredResistanceColor(0x7b, 0x3f, 0xa0);
const QColor measuredReactanceColor(0xd9, 0x80, 0x0a);
const QColor measuredSwrColor(0x8b, 0x45, 0x13);
constexpr Qt::PenStyle measuredStyle = Qt::DashDotLine;

// An SWR too large to tell from infinity; keeps the numbers finite.
constexpr double hugeSwr = 1000;

} // namespace

SwrChart::SwrChart(const QString& title, QWidget* parent) : LinePlot(parent)
{
    setTitle(title);
    clear(tr("No check has run yet."));
}

void SwrChart::showSweep(const QList<FeedPoint>& sweep, double targetMhz, double referenceOhm)
{
    m_sweep = sweep;
    m_comparison.clear();
    m_target = targetMhz;
    m_reference = referenceOhm;
    if (sweep.isEmpty()) {
        clear(tr("The engine gave no points for this band."));
        return;
    }
    rebuild();
}

void SwrChart::showComparison(const QList<FeedPoint>& sweep, const QString& label, const QString& comparisonLabel)
{
    m_comparison = sweep;
    m_label = label;
    m_comparisonLabel = comparisonLabel;
    rebuild();
}

void SwrChart::showMeasured(const std::optional<kelvane::measured::MeasuredSweep>& sweep)
{
    m_measured = sweep;
    rebuild();
}

void SwrChart::setReference(double referenceOhm)
{
    m_reference = referenceOhm;
    rebuild();
}

void SwrChart::setRegion(kelvane::IaruRegion region)
{
    m_region = region;
    rebuild();
}

void SwrChart::clear(const QString& reason)
{
    m_sweep.clear();
    m_comparison.clear();
    m_reason = reason.isEmpty() ? tr("Nothing to plot yet.") : reason;
    rebuild();
}

QList<QPointF> SwrChart::swrOf(const QList<FeedPoint>& sweep) const
{
    QList<QPointF> swr;
    for (const FeedPoint& p : sweep) {
        const double s = kelvane::nec::standingWaveRatio(p.impedanceOhm, m_reference);
        swr << QPointF(p.frequencyMhz, std::isfinite(s) ? std::min(s, hugeSwr) : hugeSwr);
    }
    return swr;
}

void SwrChart::addMeasured(double lowMhz, double highMhz)
{
    const kelvane::measured::MeasuredSweep& sweep = *m_measured;
    QList<QPointF> r;
    QList<QPointF> x;
    QList<QPointF> swr;
    for (qsizetype i = 0; i < sweep.size(); ++i) {
        const double mhz = sweep.frequenciesHz[i] / 1e6;
        if (mhz < lowMhz || mhz > highMhz)
            continue;
        if (sweep.hasImpedance()) {
            const std::complex<double> z = sweep.impedancesOhm[i];
            r << QPointF(mhz, z.real());
            x << QPointF(mhz, z.imag());
            const double s = kelvane::nec::standingWaveRatio(z, m_reference);
            swr << QPointF(mhz, std::isfinite(s) ? std::min(s, hugeSwr) : hugeSwr);
        } else {
            swr << QPointF(mhz, std::min(sweep.swrs[i], hugeSwr));
        }
    }
    m_measuredPoints = int(swr.size());
    if (swr.isEmpty())
        return;
    if (!r.isEmpty()) {
        addSeries({r, measuredResistanceColor, measuredStyle, Side::Left, 1.6});
        addSeries({x, measuredReactanceColor, measuredStyle, Side::Left, 1.6});
    }
    addSeries({swr, measuredSwrColor, measuredStyle, Side::Right, 2.2});
    if (!r.isEmpty()) {
        addLegendEntry({tr("measured R"), measuredResistanceColor, measuredStyle});
        addLegendEntry({tr("measured X"), measuredReactanceColor, measuredStyle});
    }
    addLegendEntry({tr("measured SWR"), measuredSwrColor, measuredStyle});
}

void SwrChart::rebuild()
{
    m_measuredPoints = 0;
    showEmpty(m_reason);
    if (m_sweep.isEmpty())
        return;
    double low = m_sweep.first().frequencyMhz;
    double high = m_sweep.last().frequencyMhz;
    for (const FeedPoint& p : std::as_const(m_comparison)) {
        low = std::min(low, p.frequencyMhz);
        high = std::max(high, p.frequencyMhz);
    }
    setXAxis(tr("MHz"), low, high);

    const auto band = kelvane::amateurBandAt(m_target, m_region);
    const auto window = kelvane::neccheckviews::usefulWindow(m_target, band ? band->lowMhz : 0, band ? band->highMhz : 0);
    // Scaled to the antenna shown: a comparison far off resonance would squash it flat.
    const auto ohm = kelvane::neccheckviews::usefulOhmRange(QList<QList<FeedPoint>>{m_sweep}, window.lowMhz, window.highMhz, m_reference);
    setYAxis(Side::Left, tr("R, X (Ω)"), ohm.low, ohm.high);
    setYAxis(Side::Right, tr("SWR"), 1, topSwr, {1, 2, 3, 4, 5}, 0);
    for (const auto& b : kelvane::amateurBandsBetween(low, high, m_region))
        addShade({b.lowMhz, b.highMhz, b.name});
    addLine({m_target, true, Side::Left, QString(), QColor(0x70, 0x70, 0x70), Qt::DashLine});
    addLine({2, false, Side::Right, tr("2:1"), swrColor, Qt::DotLine});
    if (ohm.low < 0)
        addLine({0, false, Side::Left, QString(), QColor(0xa0, 0xa0, 0xa0), Qt::SolidLine});

    auto add = [this](const QList<FeedPoint>& sweep, Qt::PenStyle style) {
        QList<QPointF> r;
        QList<QPointF> x;
        for (const FeedPoint& p : sweep) {
            r << QPointF(p.frequencyMhz, p.impedanceOhm.real());
            x << QPointF(p.frequencyMhz, p.impedanceOhm.imag());
        }
        addSeries({r, resistanceColor, style, Side::Left, 1.6});
        addSeries({x, reactanceColor, style, Side::Left, 1.6});
        addSeries({swrOf(sweep), swrColor, style, Side::Right, 2.2});
    };
    add(m_sweep, Qt::SolidLine);
    if (!m_comparison.isEmpty())
        add(m_comparison, Qt::DashLine);

    addLegendEntry({tr("R"), resistanceColor, Qt::SolidLine});
    addLegendEntry({tr("X"), reactanceColor, Qt::SolidLine});
    addLegendEntry({tr("SWR"), swrColor, Qt::SolidLine});
    if (!m_comparison.isEmpty()) {
        addLegendEntry({m_label, palette().color(QPalette::Text), Qt::SolidLine});
        addLegendEntry({m_comparisonLabel, palette().color(QPalette::Text), Qt::DashLine});
    }
    // Over the simulated curves, in the simulated band's range only.
    if (m_measured)
        addMeasured(low, high);
    setAccessibleDescription(description());
}

QString SwrChart::resonanceText(const QList<FeedPoint>& sweep) const
{
    const auto nearest = kelvane::nec::nearestCrossing(sweep, m_target);
    if (!nearest.crossing)
        return tr("no resonance in the sweep");
    return tr("resonance near %1").arg(kelvane::format::mhz(nearest.crossing->estimateMhz(), 3));
}

QString SwrChart::description() const
{
    if (m_sweep.isEmpty())
        return m_reason;
    const QList<QPointF> swr = swrOf(m_sweep);
    const QPointF lowest = *std::min_element(swr.begin(), swr.end(),
                                             [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    const auto bandwidth = kelvane::nec::swrEdges(m_sweep, m_target, 2.0, m_reference).bandwidth;
    QString text = tr("R, X and SWR against %1 from %2 to %3 MHz: %4; lowest SWR %5 at %6; 2:1 SWR bandwidth %7.")
                       .arg(kelvane::format::ohms(m_reference, 1), kelvane::formatForUser(m_sweep.first().frequencyMhz, 3),
                            kelvane::formatForUser(m_sweep.last().frequencyMhz, 3), resonanceText(m_sweep),
                            lowest.y() < 100 ? kelvane::formatForUser(lowest.y(), 2) : tr("above 100"),
                            kelvane::format::mhz(lowest.x(), 3), bandwidthText(bandwidth));
    if (!m_comparison.isEmpty())
        text += QLatin1Char(' ') + tr("Dashed beside it, %1: %2.").arg(m_comparisonLabel, resonanceText(m_comparison));
    return text;
}

int SwrChart::pointCount() const
{
    return int(m_sweep.size());
}

QList<QPointF> SwrChart::swrPoints() const
{
    return swrOf(m_sweep);
}

} // namespace kelvane::neccheckviews
