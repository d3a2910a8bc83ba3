#include "nec/studies/capacitorsweep.h"

#include "nec/decks/bothbands.h"
#include "nec/decks/deckbatch.h"
#include "nec/methodlengths.h"
#include "nec/swr.h"

#include <cmath>

namespace kelvane::nec {

QList<double> choiceCapacitors()
{
    return {20, 22, 27, 33, 39, 47, 56, 68, 82, 100, 120, 150, 180, 200};
}

double bandwidthKhz(const QList<FeedPoint>& sweep, double targetMhz, double referenceOhm)
{
    if (sweep.isEmpty())
        return 0;
    qsizetype centre = 0;
    for (qsizetype i = 1; i < sweep.size(); ++i)
        if (std::abs(sweep[i].frequencyMhz - targetMhz) < std::abs(sweep[centre].frequencyMhz - targetMhz))
            centre = i;
    auto swr = [&](qsizetype i) { return standingWaveRatio(sweep[i].impedanceOhm, referenceOhm); };
    if (!(swr(centre) <= 2))
        return 0;
    // Where the SWR passes 2 between two neighbours, in a straight line.
    auto edge = [&](qsizetype inside, qsizetype outside) {
        const double a = swr(inside), b = swr(outside);
        const double t = std::isfinite(b) && b != a ? (2 - a) / (b - a) : 0.5;
        return sweep[inside].frequencyMhz + (sweep[outside].frequencyMhz - sweep[inside].frequencyMhz) * t;
    };
    qsizetype lo = centre, hi = centre;
    while (lo > 0 && swr(lo - 1) <= 2)
        --lo;
    while (hi + 1 < sweep.size() && swr(hi + 1) <= 2)
        ++hi;
    const double low = lo > 0 ? edge(lo, lo - 1) : sweep[lo].frequencyMhz;
    const double high = hi + 1 < sweep.size() ? edge(hi, hi + 1) : sweep[hi].frequencyMhz;
    return (high - low) * 1000;
}

namespace {

Design startFor(const Design& design, double capacitancePf)
{
    Design d = withCapacitor(design, capacitancePf);
    if (const auto lengths = methodLengths(d)) {
        d.s1M = lengths->s1M;
        d.s2M = lengths->s2M;
    }
    return d;
}

} // namespace

CapacitorStudy::CapacitorStudy(const Design& design, double capacitancePf, double referenceOhm)
    : m_refine(std::make_unique<RobustRefineStudy>(startFor(design, capacitancePf))), m_referenceOhm(referenceOhm)
{
    m_point.capacitancePf = capacitancePf;
}

int CapacitorStudy::expectedFrequencies() const
{
    return m_refine->expectedFrequencies() + 2 * pointsPerBand();
}

int CapacitorStudy::pointsPerBand() const
{
    return groundIsCheap(m_refine->start().ground) ? sweepPoints : sweepPointsOverRealGround;
}

std::optional<Deck> CapacitorStudy::nextRun()
{
    if (m_ended || failed())
        return std::nullopt;
    if (!m_sweeping) {
        if (std::optional<Deck> deck = m_refine->nextRun())
            return deck;
        const RobustRefineResult& r = m_refine->result();
        m_point.runs = r.runs;
        if (!m_refine->converged()) {
            m_point.reason = m_refine->error();
            m_ended = true;
            return std::nullopt;
        }
        m_point.converged = true;
        m_point.s1M = r.s1M;
        m_point.s2M = r.s2M;
        m_point.resonanceMhz = r.resonanceMhz;
        m_sweeping = true;
    }
    Design d = m_refine->start();
    d.s1M = m_point.s1M;
    d.s2M = m_point.s2M;
    const int points = pointsPerBand();
    const Outcome<Deck> deck = writeBothBands(d, {QList<FrequencySweep>{FrequencySweep::around(d.f1Mhz, sweepSpan, points)},
                                                  QList<FrequencySweep>{FrequencySweep::around(d.f2Mhz, sweepSpan, points)}});
    if (!deck.ok()) {
        fail(deck.error());
        return std::nullopt;
    }
    return deck.value();
}

void CapacitorStudy::takeRun(const QList<FeedPoint>& points)
{
    if (!m_sweeping) {
        m_refine->takeRun(points);
        return;
    }
    ++m_point.runs;
    m_ended = true;
    const int perBand = pointsPerBand();
    if (points.size() != 2 * perBand) {
        fail(because(ReasonCode::SweepRunMismatch, {double(points.size()), double(2 * perBand)}));
        return;
    }
    const double targets[] = {m_refine->start().f1Mhz, m_refine->start().f2Mhz};
    for (int b = 0; b < 2; ++b) {
        const QList<FeedPoint> band = points.mid(b * perBand, perBand);
        const FeedPoint& centre = band[perBand / 2];
        m_point.efficiencyPercent[b] = centre.efficiencyPercent.value_or(std::nan(""));
        m_point.bandwidthKhz[b] = bandwidthKhz(band, targets[b], m_referenceOhm);
        m_point.swr[b] = standingWaveRatio(centre.impedanceOhm, m_referenceOhm);
    }
}

} // namespace kelvane::nec
