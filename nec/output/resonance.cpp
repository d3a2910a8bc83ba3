#include "nec/output/resonance.h"

#include <cmath>

namespace kelvane::nec {

double Crossing::estimateMhz() const
{
    if (aboveX == belowX)
        return (belowMhz + aboveMhz) / 2;
    return belowMhz + (aboveMhz - belowMhz) * (-belowX) / (aboveX - belowX);
}

QList<Crossing> risingCrossings(const QList<FeedPoint>& sweep)
{
    QList<Crossing> out;
    for (qsizetype i = 0; i + 1 < sweep.size(); ++i) {
        const double x0 = sweep[i].impedanceOhm.imag();
        const double x1 = sweep[i + 1].impedanceOhm.imag();
        if (x0 < 0 && x1 >= 0)
            out << Crossing{sweep[i].frequencyMhz, x0, sweep[i + 1].frequencyMhz, x1};
    }
    return out;
}

NearestCrossing nearestCrossing(const QList<FeedPoint>& sweep, double targetMhz)
{
    NearestCrossing result;
    const QList<Crossing> all = risingCrossings(sweep);
    for (const Crossing& c : all)
        if (!result.crossing || std::abs(c.estimateMhz() - targetMhz) < std::abs(result.crossing->estimateMhz() - targetMhz))
            result.crossing = c;
    if (result.crossing || sweep.isEmpty())
        return result;

    const QList<double> range{sweep.first().frequencyMhz, sweep.last().frequencyMhz};
    bool allBelow = true;
    bool allAbove = true;
    for (const FeedPoint& p : sweep) {
        allBelow = allBelow && p.impedanceOhm.imag() < 0;
        allAbove = allAbove && p.impedanceOhm.imag() >= 0;
    }
    if (allBelow)
        result.note = because(ReasonCode::NoResonanceCapacitive, range);
    else if (allAbove)
        result.note = because(ReasonCode::NoResonanceInductive, range);
    else
        result.note = because(ReasonCode::NoResonanceAntiResonance, range);
    return result;
}

ResonanceSearch::ResonanceSearch(const Crossing& start, double relativeTolerance, int maxRuns)
    : m_bracket(start.belowMhz, start.belowX, start.aboveMhz, start.aboveX),
      m_estimate(m_bracket.next()),
      m_previous(start.belowMhz),
      m_tolerance(relativeTolerance),
      m_maxRuns(maxRuns)
{
}

bool ResonanceSearch::done() const
{
    if (m_exact || m_runs >= m_maxRuns)
        return true;
    // The bracket is already narrower than asked, or the estimate has stopped moving.
    const double scale = m_tolerance * m_estimate;
    return m_bracket.b() - m_bracket.a() <= scale || (m_runs > 0 && std::abs(m_estimate - m_previous) <= scale);
}

double ResonanceSearch::nextMhz() const
{
    return m_estimate;
}

void ResonanceSearch::add(double mhz, double x)
{
    ++m_runs;
    if (x == 0) {
        m_previous = m_estimate;
        m_estimate = mhz;
        m_exact = true;
        return;
    }
    m_bracket.take(mhz, x);
    m_previous = mhz;
    m_estimate = m_bracket.next();
}

double ResonanceSearch::resonanceMhz() const
{
    return m_estimate;
}

} // namespace kelvane::nec
