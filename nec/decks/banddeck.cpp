#include "nec/decks/banddeck.h"

#include "calc/trapmodel.h"
#include "nec/decks/multibanddeck.h"

#include <cmath>
#include <numbers>

namespace kelvane::nec {

double trapLossResistanceOhm(double q, double inductanceUh, double mhz)
{
    return calc::coilLossOhm(q, inductanceUh, mhz);
}

Outcome<BandDeck> writeBandDeck(const Design& d, int band, const BandRun& run, DeckUse use, const QString& programVersion)
{
    if (Reason problems = designProblems(d); problems.isSet())
        return Outcome<BandDeck>::failure(std::move(problems));
    const auto plan = planSegments(d);
    if (!plan.ok())
        return Outcome<BandDeck>::failure(plan.error());
    return writeBandDeck(d, plan.value(), band, run, use, programVersion);
}

Outcome<BandDeck> writeBandDeck(const Design& d, const SegmentPlan& plan, int band, const BandRun& run, DeckUse use,
                                const QString& programVersion)
{
    // The two-band design's own checks first, so that it is refused for the
    // reasons it always was; the deck itself is the one of any number of bands.
    if (band != 0 && band != 1)
        return Outcome<BandDeck>::failure(because(ReasonCode::BandOutOfRange));
    if (Reason problems = designProblems(d); problems.isSet())
        return Outcome<BandDeck>::failure(std::move(problems));
    if (Reason bad = runProblems(run); bad.isSet())
        return Outcome<BandDeck>::failure(std::move(bad));
    const auto lengths = segmentLengths(d, plan);
    if (!lengths.ok())
        return Outcome<BandDeck>::failure(lengths.error());
    const auto deck = writeMultibandDeck(multibandOf(d), MultibandPlan{plan.innerPerSide, {plan.outerPerLeg}, plan.cut},
                                         band, run, use, programVersion);
    if (!deck.ok())
        return Outcome<BandDeck>::failure(deck.error());

    const MultibandGeometry& m = deck->geometry;
    BandDeck out;
    out.band = band;
    out.lossResistanceOhm = deck->lossResistanceOhm.first();
    out.geometry.centreSegments = m.centreSegments;
    out.geometry.feedSegment = m.feedSegment;
    out.geometry.collarSegments = m.collarSegments.first();
    out.geometry.restSegments = m.restSegments.first();
    out.geometry.trapSegmentM = m.trapSegmentM;
    out.geometry.trapParts = m.trapParts;
    out.deck = deck->deck;
    out.deck.design = d;
    out.deck.plan = plan;
    out.deck.lengths = lengths.value();
    return out;
}

} // namespace kelvane::nec
