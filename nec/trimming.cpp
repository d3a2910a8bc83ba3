#include "nec/trimming.h"

#include "nec/resonance.h"
#include "nec/robustrefinement.h"

#include <cmath>

namespace kelvane::nec {

namespace {

// Beyond this share of a section the straight-line model no longer holds: the
// traps or the lengths are off by more than trimming mends.
constexpr double largestTrimShare = 0.15;

} // namespace

Outcome<TrimAdvice> solveTrim(const TrimTable& table, const std::array<double, 2>& measuredMhz)
{
    for (int b = 0; b < 2; ++b)
        if (!(measuredMhz[b] > 0) || !std::isfinite(measuredMhz[b]))
            return Outcome<TrimAdvice>::failure(because(ReasonCode::MeasuredResonancesMissing));
    if (!(measuredMhz[0] < measuredMhz[1]))
        return Outcome<TrimAdvice>::failure(because(ReasonCode::MeasuredResonancesOutOfOrder));

    // kHz to move on each band, from the measured resonances to the targets.
    const double want0 = (table.targetMhz[0] - measuredMhz[0]) * 1000;
    const double want1 = (table.targetMhz[1] - measuredMhz[1]) * 1000;
    const auto& k = table.khzPerCm;
    const double det = k[0][0] * k[1][1] - k[0][1] * k[1][0];
    const double scale = std::max(std::abs(k[0][0] * k[1][1]), std::abs(k[0][1] * k[1][0]));
    if (!(std::abs(det) > 0.01 * scale))
        return Outcome<TrimAdvice>::failure(because(ReasonCode::TrimLengthsAlike));
    TrimAdvice advice;
    advice.changeCm[0] = (want0 * k[1][1] - want1 * k[0][1]) / det;
    advice.changeCm[1] = (k[0][0] * want1 - k[1][0] * want0) / det;
    const double lengths[] = {table.s1M, table.s2M};
    const ReasonCode tooLarge[] = {ReasonCode::TrimS1TooLarge, ReasonCode::TrimS2TooLarge};
    for (int j = 0; j < 2; ++j) {
        advice.newLengthM[j] = lengths[j] + advice.changeCm[j] / 100;
        const double share = std::abs(advice.changeCm[j] / 100) / lengths[j];
        if (advice.newLengthM[j] < table.shortestSectionM || share > largestTrimShare)
            return Outcome<TrimAdvice>::failure(because(tooLarge[j], {advice.changeCm[j], std::round(share * 100)}));
    }
    return advice;
}

TrimStudy::TrimStudy(const Design& refined, double probeM) : m_design(refined), m_probeM(probeM)
{
    m_table.s1M = refined.s1M;
    m_table.s2M = refined.s2M;
    m_table.targetMhz = {refined.f1Mhz, refined.f2Mhz};
    m_table.shortestSectionM = RobustRefineStudy::shortestSectionM(refined);
}

std::optional<Deck> TrimStudy::nextRun()
{
    if (failed() || m_run >= 3)
        return std::nullopt;
    Design d = m_design;
    if (m_run == 1)
        d.s1M += m_probeM;
    if (m_run == 2)
        d.s2M += m_probeM;
    const Outcome<Deck> deck = writeDeck(d, {FrequencySweep::around(d.f1Mhz, span, pointsPerBand),
                                             FrequencySweep::around(d.f2Mhz, span, pointsPerBand)});
    if (!deck.ok()) {
        fail(deck.error());
        return std::nullopt;
    }
    return deck.value();
}

void TrimStudy::takeRun(const QList<FeedPoint>& points)
{
    if (m_run >= 3 || failed())
        return;
    if (points.size() != 2 * pointsPerBand) {
        fail(because(ReasonCode::TrimRunMismatch, {double(points.size()), double(2 * pointsPerBand)}));
        return;
    }
    for (int b = 0; b < 2; ++b) {
        const NearestCrossing nearest = nearestCrossing(points.mid(b * pointsPerBand, pointsPerBand), m_table.targetMhz[b]);
        if (!nearest.crossing) {
            fail(because(ReasonCode::TrimNeedsResonances, {}, nearest.note));
            return;
        }
        m_resonance[m_run][b] = nearest.crossing->estimateMhz();
    }
    if (++m_run < 3)
        return;
    m_table.resonanceMhz = m_resonance[0];
    const double probeCm = m_probeM * 100;
    for (int b = 0; b < 2; ++b)
        for (int j = 0; j < 2; ++j)
            m_table.khzPerCm[b][j] = (m_resonance[j + 1][b] - m_resonance[0][b]) * 1000 / probeCm;
}

} // namespace kelvane::nec
