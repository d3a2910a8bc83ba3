#include "nec/output/swrbandwidth.h"

#include "nec/swr.h"

#include <algorithm>
#include <cmath>

namespace kelvane::nec {

namespace {

// An infinite SWR (all the power back) as a large finite one, so that a
// straight line through it still makes sense.
double finiteSwr(std::complex<double> z, double z0)
{
    const double s = standingWaveRatio(z, z0);
    return std::isfinite(s) ? std::min(s, 1e6) : 1e6;
}

} // namespace

std::optional<double> SwrBandwidth::widthKhz() const
{
    if (!lowMhz || !highMhz)
        return std::nullopt;
    return 1000.0 * (*highMhz - *lowMhz);
}

double SwrEdgeBracket::estimateMhz() const
{
    if (outsideExcess == insideExcess)
        return (insideMhz + outsideMhz) / 2;
    return insideMhz + (outsideMhz - insideMhz) * (0 - insideExcess) / (outsideExcess - insideExcess);
}

SwrEdges swrEdges(const QList<FeedPoint>& sweep, double targetMhz, double limit, double referenceOhm)
{
    SwrEdges out;
    out.bandwidth.limit = limit;
    if (sweep.isEmpty())
        return out;
    QList<double> swr;
    for (const FeedPoint& p : sweep)
        swr << finiteSwr(p.impedanceOhm, referenceOhm);

    // The range around the band's frequency, or around the nearest point inside the limit.
    qsizetype centre = -1;
    for (qsizetype i = 0; i < sweep.size(); ++i)
        if (swr[i] <= limit
            && (centre < 0 || std::abs(sweep[i].frequencyMhz - targetMhz) < std::abs(sweep[centre].frequencyMhz - targetMhz)))
            centre = i;
    if (centre < 0)
        return out;
    out.bandwidth.reached = true;

    qsizetype lo = centre;
    while (lo > 0 && swr[lo - 1] <= limit)
        --lo;
    qsizetype hi = centre;
    while (hi + 1 < sweep.size() && swr[hi + 1] <= limit)
        ++hi;
    // The bracket holds SWR - limit, which passes zero at the edge.
    if (lo == 0)
        out.bandwidth.lowBeyondSweep = true;
    else
        out.low = SwrEdgeBracket{sweep[lo].frequencyMhz, swr[lo] - limit, sweep[lo - 1].frequencyMhz, swr[lo - 1] - limit};
    if (hi + 1 == sweep.size())
        out.bandwidth.highBeyondSweep = true;
    else
        out.high = SwrEdgeBracket{sweep[hi].frequencyMhz, swr[hi] - limit, sweep[hi + 1].frequencyMhz, swr[hi + 1] - limit};
    if (out.low)
        out.bandwidth.lowMhz = out.low->estimateMhz();
    if (out.high)
        out.bandwidth.highMhz = out.high->estimateMhz();
    return out;
}

// The bracket counts a value of zero with the positive end, and an SWR right at
// the limit is inside: so it holds limit − SWR, which is zero or above inside.
SwrEdgeSearch::SwrEdgeSearch(const SwrEdgeBracket& start, double limit, double toleranceMhz, int maxRuns)
    : m_bracket(start.insideMhz, -start.insideExcess, start.outsideMhz, -start.outsideExcess),
      m_limit(limit),
      m_tolerance(toleranceMhz),
      m_maxRuns(maxRuns),
      m_estimate(m_bracket.next()),
      m_previous(start.insideMhz)
{
}

bool SwrEdgeSearch::done() const
{
    if (m_runs >= m_maxRuns)
        return true;
    if (m_bracket.width() <= m_tolerance)
        return true;
    return m_runs > 0 && std::abs(m_estimate - m_previous) <= m_tolerance / 2;
}

void SwrEdgeSearch::add(double mhz, double swr)
{
    ++m_runs;
    const double excess = std::min(swr, 1e6) - m_limit;
    m_bracket.take(mhz, -excess);
    m_previous = m_estimate;
    m_estimate = m_bracket.next();
}

} // namespace kelvane::nec
