#include "nec/studies/multibandtrimming.h"

#include "nec/decks/multibandsegmentation.h"
#include "nec/decks/segmentation.h"
#include "nec/studies/bandresonances.h"
#include "nec/studies/trimming.h"

#include <cmath>

namespace kelvane::nec {

double shortestTrimmedSectionM(const MultibandDesign& design)
{
    return design.bandsMhz.isEmpty() ? 0.0 : 0.02 * wavelengthM(design.bandsMhz.first()) / 4;
}

Outcome<MultibandTrimAdvice> solveTrim(const MultibandTrimTable& table, const QList<double>& measuredMhz)
{
    using Result = Outcome<MultibandTrimAdvice>;
    const qsizetype n = table.targetMhz.size();
    if (measuredMhz.size() != n)
        return Result::failure(because(ReasonCode::MeasuredResonancesMissing));
    for (qsizetype b = 0; b < n; ++b) {
        if (!(measuredMhz[b] > 0) || !std::isfinite(measuredMhz[b]))
            return Result::failure(because(ReasonCode::MeasuredResonancesMissing));
        if (b > 0 && !(measuredMhz[b - 1] < measuredMhz[b]))
            return Result::failure(because(ReasonCode::MeasuredResonancesOutOfOrder));
    }
    QList<double> wantKhz;
    for (qsizetype b = 0; b < n; ++b)
        wantKhz << (table.targetMhz[b] - measuredMhz[b]) * 1000;
    // Sections that move the resonances alike leave the system near singular:
    // the cuts it gives are the rounding's.
    const std::optional<QList<double>> change = conditionNumber(table.khzPerCm) < 1e6
        ? solveLinear(table.khzPerCm, wantKhz)
        : std::nullopt;
    if (!change)
        return Result::failure(because(ReasonCode::TrimSectionsAlike));
    MultibandTrimAdvice advice;
    advice.changeCm = *change;
    for (qsizetype k = 0; k < n; ++k) {
        const double length = table.sectionsM[k];
        advice.newLengthM << length + advice.changeCm[k] / 100;
        const double share = std::abs(advice.changeCm[k] / 100) / length;
        if (advice.newLengthM[k] < table.shortestSectionM || share > largestTrimShare)
            return Result::failure(
                because(ReasonCode::TrimSectionTooLarge, {double(k + 1), advice.changeCm[k], std::round(share * 100)}));
    }
    return advice;
}

MultibandTrimStudy::MultibandTrimStudy(const MultibandDesign& refined, double probeM) : m_design(refined), m_probeM(probeM)
{
    m_table.sectionsM = refined.sectionsM;
    m_table.targetMhz = refined.bandsMhz;
    m_table.shortestSectionM = shortestTrimmedSectionM(refined);
    m_task.emplace(measure());
    m_channel.start(m_task->handle());
}

std::optional<Deck> MultibandTrimStudy::nextRun()
{
    if (failed() || !m_task || m_task->done())
        return std::nullopt;
    return m_channel.next();
}

void MultibandTrimStudy::takeRun(const QList<FeedPoint>& points)
{
    m_channel.answer(points);
}

int MultibandTrimStudy::expectedFrequencies() const
{
    const int bands = m_design.bandCount();
    return (bands + 1) * BandResonances::expectedFrequencies(bands);
}

StudyTask<bool> MultibandTrimStudy::measure()
{
    if (const Reason problems = designProblems(m_design); problems.isSet()) {
        fail(problems);
        co_return false;
    }
    // One cut for every antenna: the probes differ by the probe alone.
    const Outcome<MultibandPlan> plan = planMultibandSegments(m_design);
    if (!plan.ok()) {
        fail(plan.error());
        co_return false;
    }
    const int n = m_design.bandCount();
    const Outcome<QList<double>> base = co_await BandResonances::find(m_channel, m_design, plan.value(), m_design.bandsMhz);
    if (!base.ok()) {
        fail(base.error());
        co_return false;
    }
    m_table.resonanceMhz = base.value();
    m_table.khzPerCm = Matrix(n, QList<double>(n, 0.0));
    const double probeCm = m_probeM * 100;
    for (int k = 0; k < n; ++k) {
        MultibandDesign probed = m_design;
        probed.sectionsM[k] += m_probeM;
        const Outcome<QList<double>> moved = co_await BandResonances::find(m_channel, probed, plan.value(), base.value());
        if (!moved.ok()) {
            fail(moved.error());
            co_return false;
        }
        for (int b = 0; b < n; ++b)
            m_table.khzPerCm[b][k] = (moved.value()[b] - base.value()[b]) * 1000 / probeCm;
    }
    m_finished = true;
    co_return true;
}

} // namespace kelvane::nec
