#include "nec/studies/adequacy.h"

#include "nec/decks/banddeck.h"
#include "nec/output/averagegain.h"
#include "nec/output/resonance.h"

#include <cmath>

namespace kelvane::nec {

std::optional<double> BandAdequacy::changePercent() const
{
    if (!resonanceMhz || !halvedMhz)
        return std::nullopt;
    return 100 * (*halvedMhz / *resonanceMhz - 1);
}

bool BandAdequacy::converged() const
{
    const auto change = changePercent();
    return change && std::abs(*change) <= convergedWithinPercent;
}

namespace {

Outcome<QList<FeedPoint>> runBand(const Design& d, const SegmentPlan& plan, int band, const BandRun& run,
                                  EngineRunner& engine, QByteArray* output = nullptr)
{
    const auto deck = writeBandDeck(d, plan, band, run, DeckUse::OwnRun);
    if (!deck.ok())
        return Outcome<QList<FeedPoint>>::failure(deck.error());
    RunResult result = engine.run(deck->deck);
    if (!result.ok())
        return Outcome<QList<FeedPoint>>::failure(result.error);
    if (output)
        *output = result.output;
    return result.points;
}

} // namespace

Outcome<double> resonanceWithPlan(const Design& d, const SegmentPlan& plan, int band, EngineRunner& engine, double span)
{
    const double target = band == 0 ? d.f1Mhz : d.f2Mhz;
    BandRun sweep;
    sweep.sweeps = {FrequencySweep::around(target, span, 17)};
    const auto swept = runBand(d, plan, band, sweep, engine);
    if (!swept.ok())
        return Outcome<double>::failure(swept.error());
    const NearestCrossing nearest = nearestCrossing(swept.value(), target);
    if (!nearest.crossing)
        return Outcome<double>::failure(nearest.note);
    // A few hertz: the figure compares two resonances a few hundredths of a per cent apart.
    ResonanceSearch search(*nearest.crossing, 1e-7, 8);
    while (!search.done()) {
        const double f = search.nextMhz();
        BandRun one;
        one.sweeps = {FrequencySweep::single(f)};
        const auto point = runBand(d, plan, band, one, engine);
        if (!point.ok())
            return Outcome<double>::failure(point.error());
        search.add(f, point->first().impedanceOhm.imag());
    }
    return search.resonanceMhz();
}

Outcome<double> averageGainDb(const Design& design, int band, EngineRunner& engine)
{
    Design d = design;
    d.ground = Ground::FreeSpace;
    d.wireConductivity.reset();
    const auto plan = planSegments(d);
    if (!plan.ok())
        return Outcome<double>::failure(plan.error());
    BandRun run;
    run.focusMhz = band == 0 ? d.f1Mhz : d.f2Mhz;
    run.patterns = {PatternRequest::averageOverSphere()};
    run.losslessTraps = true;
    QByteArray output;
    const auto points = runBand(d, plan.value(), band, run, engine, &output);
    if (!points.ok())
        return Outcome<double>::failure(points.error());
    const auto gain = readAverageGain(output);
    if (!gain.ok())
        return Outcome<double>::failure(gain.error());
    return 10 * std::log10(gain.value());
}

QList<BandAdequacy> runConvergence(const Design& d, EngineRunner& engine)
{
    QList<BandAdequacy> out;
    const auto plan = planSegments(d);
    SegmentPlan halved;
    if (plan.ok()) {
        halved = plan.value();
        halved.cut *= 2;
    }
    for (int band = 0; band < 2; ++band) {
        BandAdequacy b;
        b.targetMhz = band == 0 ? d.f1Mhz : d.f2Mhz;
        if (!plan.ok()) {
            b.note = plan.error();
            out << b;
            continue;
        }
        const auto base = resonanceWithPlan(d, plan.value(), band, engine);
        if (base.ok()) {
            b.resonanceMhz = base.value();
            const auto fine = resonanceWithPlan(d, halved, band, engine);
            if (fine.ok())
                b.halvedMhz = fine.value();
            else
                b.note = fine.error();
        } else {
            b.note = base.error();
        }
        if (const auto change = b.changePercent(); change && !b.converged())
            b.note = because(ReasonCode::NotConverged, {double(band + 1), *change, convergedWithinPercent});
        out << b;
    }
    return out;
}

Adequacy runAdequacy(const Design& d, EngineRunner& engine)
{
    Adequacy out;
    out.bands = runConvergence(d, engine);
    const auto gain = averageGainDb(d, 0, engine);
    if (gain.ok())
        out.averageGainDb = gain.value();
    else
        out.averageGainNote = gain.error();
    return out;
}

} // namespace kelvane::nec
