#pragma once

#include "nec/decks/deckwriter.h"
#include "nec/output/outputreader.h"
#include "nec/engine/study.h"

#include <QList>

#include <array>
#include <cmath>
#include <functional>

// Stand-ins for the engine with a response known in closed form, for the paths a
// real antenna takes only now and then.
namespace responsemodels {

// The resonance near each band follows the leg lengths the way a trap dipole's
// does: more wire, lower resonance; the outer wire counts fully at f1 and less
// at f2. The reactance rises through zero there, in a straight line close by;
// a crawl adds a fifth power of the distance, which makes Newton's steps from
// afar gain only a fifth of the way each.
struct LegModel {
    double s1 = 2.5;      // lengths that resonate exactly at f1 and f2
    double s2 = 1.5;
    double alpha = 1.0;   // weight of S2 at f1
    double beta = 0.3;    // weight of S2 at f2
    double slope = 300;   // ohms per MHz, at one MHz from the resonance
    double crawl = 0;     // per MHz to the fourth
    double sign = 1;      // -1 turns resonances into anti-resonances
    // Bends the reactance away from the resonance by (1 + lure (S2 - s2)^2):
    // the resonances stay where they are, but the slopes Newton measures far
    // from them point astray.
    double lure = 0;

    double resonance(const kelvane::nec::Design& d, int band) const
    {
        const double target = band == 0 ? d.f1Mhz : d.f2Mhz;
        const double w = band == 0 ? alpha : beta;
        return target * (s1 + w * s2) / (d.s1M + w * d.s2M);
    }
    QList<kelvane::nec::FeedPoint> operator()(const kelvane::nec::Deck& deck) const
    {
        QList<kelvane::nec::FeedPoint> out;
        if (!deck.parts.empty()) {  // one structure after another, as the engine runs them
            for (const kelvane::nec::Deck& part : deck.parts)
                out << (*this)(part);
            return out;
        }
        const double f0 = deck.design.trapResonanceMhz();
        for (double f : deck.frequenciesMhz) {
            const double r = resonance(deck.design, f < f0 ? 0 : 1);
            const double bend = 1 + lure * (deck.design.s2M - s2) * (deck.design.s2M - s2);
            out << kelvane::nec::FeedPoint{f, {60, sign * slope * bend * ((f - r) + crawl * std::pow(f - r, 5))}, 90.0};
        }
        return out;
    }
};

// Runs a study against a model; returns the number of runs.
inline int runWith(kelvane::nec::Study& study,
                   const std::function<QList<kelvane::nec::FeedPoint>(const kelvane::nec::Deck&)>& engine)
{
    int runs = 0;
    while (const auto deck = study.nextRun()) {
        ++runs;
        study.takeRun(engine(*deck));
    }
    return runs;
}

} // namespace responsemodels
