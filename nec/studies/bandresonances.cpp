#include "nec/studies/bandresonances.h"

#include "nec/decks/multibanddeck.h"
#include "nec/output/resonance.h"

#include <optional>

namespace kelvane::nec {

namespace {

bool allDone(const QList<std::optional<ResonanceSearch>>& search)
{
    for (const auto& s : search)
        if (!s->done())
            return false;
    return true;
}

} // namespace

StudyTask<Outcome<QList<double>>> BandResonances::find(EngineChannel& channel, MultibandDesign design,
                                                       MultibandPlan plan, QList<double> nearMhz)
{
    using Found = Outcome<QList<double>>;
    const int bands = int(nearMhz.size());
    QList<QList<FrequencySweep>> sweeps;
    for (double mhz : nearMhz)
        sweeps << QList<FrequencySweep>{FrequencySweep::around(mhz, span, pointsPerBand)};
    const Outcome<Deck> sweep = writeEveryBand(design, sweeps, plan);
    if (!sweep.ok())
        co_return Found::failure(sweep.error());
    const QList<FeedPoint> points = co_await channel.run(sweep.value());
    if (points.size() != bands * pointsPerBand)
        co_return Found::failure(because(ReasonCode::TrimRunMismatch, {double(points.size()), double(bands * pointsPerBand)}));
    QList<std::optional<ResonanceSearch>> search(bands);
    for (int b = 0; b < bands; ++b) {
        const NearestCrossing nearest = nearestCrossing(points.mid(b * pointsPerBand, pointsPerBand), nearMhz[b]);
        if (!nearest.crossing)
            co_return Found::failure(because(ReasonCode::TrimNeedsResonances, {}, nearest.note));
        search[b].emplace(*nearest.crossing, pinningTolerance, pinningRuns);
    }
    while (!allDone(search)) {
        QList<QList<FrequencySweep>> next(bands);
        int asked = 0;
        for (int b = 0; b < bands; ++b)
            if (!search[b]->done()) {
                next[b] << FrequencySweep::single(search[b]->nextMhz());
                ++asked;
            }
        const Outcome<Deck> deck = writeEveryBand(design, next, plan);
        if (!deck.ok())
            co_return Found::failure(deck.error());
        const QList<FeedPoint> answer = co_await channel.run(deck.value());
        if (answer.size() != asked)
            co_return Found::failure(because(ReasonCode::TrimRunMismatch, {double(answer.size()), double(asked)}));
        qsizetype at = 0;
        for (int b = 0; b < bands; ++b)
            if (!next[b].isEmpty()) {
                search[b]->add(answer[at].frequencyMhz, answer[at].impedanceOhm.imag());
                ++at;
            }
    }
    QList<double> found;
    for (const auto& s : search)
        found << s->resonanceMhz();
    co_return found;
}

} // namespace kelvane::nec
