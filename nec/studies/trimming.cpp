#include "nec/studies/trimming.h"

#include "nec/decks/bothbands.h"
#include "nec/output/resonance.h"
#include "nec/studies/robustrefinement.h"

#include <cmath>

namespace kelvane::nec {

namespace {

// A resonance pinned to 10 Hz in a MHz: the table's differences over a 5 cm
// probe are a few kHz, and the pinning must not blur them.
constexpr double pinningTolerance = 1e-5;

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
    m_task.emplace(measure());
    m_channel.start(m_task->handle());
}

std::optional<Deck> TrimStudy::nextRun()
{
    if (failed() || !m_task || m_task->done())
        return std::nullopt;
    return m_channel.next();
}

void TrimStudy::takeRun(const QList<FeedPoint>& points)
{
    m_channel.answer(points);
}

StudyTask<bool> TrimStudy::measure()
{
    // One cut for all three antennas: the probes differ from the lengths by
    // the probe alone, not by a segment more or less.
    const Outcome<SegmentPlan> plan = planSegments(m_design);
    if (!plan.ok()) {
        fail(plan.error());
        co_return false;
    }
    std::array<std::array<double, 2>, 3> found{};
    for (int run = 0; run < 3; ++run) {
        Design d = m_design;
        if (run == 1)
            d.s1M += m_probeM;
        if (run == 2)
            d.s2M += m_probeM;
        const std::optional<std::array<double, 2>> resonance = co_await resonances(d, plan.value());
        if (!resonance)
            co_return false;
        found[run] = *resonance;
    }
    m_table.resonanceMhz = found[0];
    const double probeCm = m_probeM * 100;
    for (int b = 0; b < 2; ++b)
        for (int j = 0; j < 2; ++j)
            m_table.khzPerCm[b][j] = (found[j + 1][b] - found[0][b]) * 1000 / probeCm;
    m_finished = true;
    co_return true;
}

StudyTask<std::optional<std::array<double, 2>>> TrimStudy::resonances(const Design& d, const SegmentPlan& plan)
{
    const Outcome<Deck> sweep = writeBothBands(d, {QList<FrequencySweep>{FrequencySweep::around(d.f1Mhz, span, pointsPerBand)},
                                                   QList<FrequencySweep>{FrequencySweep::around(d.f2Mhz, span, pointsPerBand)}},
                                               plan);
    if (!sweep.ok()) {
        fail(sweep.error());
        co_return std::nullopt;
    }
    const QList<FeedPoint> points = co_await m_channel.run(sweep.value());
    if (points.size() != 2 * pointsPerBand) {
        fail(because(ReasonCode::TrimRunMismatch, {double(points.size()), double(2 * pointsPerBand)}));
        co_return std::nullopt;
    }
    std::array<std::optional<ResonanceSearch>, 2> search;
    for (int b = 0; b < 2; ++b) {
        const NearestCrossing nearest = nearestCrossing(points.mid(b * pointsPerBand, pointsPerBand), m_table.targetMhz[b]);
        if (!nearest.crossing) {
            fail(because(ReasonCode::TrimNeedsResonances, {}, nearest.note));
            co_return std::nullopt;
        }
        search[b].emplace(*nearest.crossing, pinningTolerance, pinningRuns);
    }
    // Both bands pinned down in the same runs, each on its own structure.
    while (!search[0]->done() || !search[1]->done()) {
        std::array<QList<FrequencySweep>, 2> next;
        for (int b = 0; b < 2; ++b)
            if (!search[b]->done())
                next[b] << FrequencySweep::single(search[b]->nextMhz());
        const Outcome<Deck> deck = writeBothBands(d, next, plan);
        if (!deck.ok()) {
            fail(deck.error());
            co_return std::nullopt;
        }
        const QList<FeedPoint> answer = co_await m_channel.run(deck.value());
        if (answer.size() != next[0].size() + next[1].size()) {
            fail(because(ReasonCode::TrimRunMismatch, {double(answer.size()), double(next[0].size() + next[1].size())}));
            co_return std::nullopt;
        }
        qsizetype at = 0;
        for (int b = 0; b < 2; ++b)
            if (!next[b].isEmpty()) {
                search[b]->add(answer[at].frequencyMhz, answer[at].impedanceOhm.imag());
                ++at;
            }
    }
    co_return std::array<double, 2>{search[0]->resonanceMhz(), search[1]->resonanceMhz()};
}

} // namespace kelvane::nec
