#include "nec/studies/workingbands.h"

#include "nec/decks/deckbatch.h"
#include "nec/decks/multibanddeck.h"
#include "nec/engine/runner.h"
#include "nec/swr.h"

#include <algorithm>
#include <cmath>

namespace kelvane::nec {

namespace {

// The frequency between two samples where the SWR crosses the limit, taken
// straight between them.
double crossing(double f1, double s1, double f2, double s2, double limit)
{
    if (!std::isfinite(s1) || !std::isfinite(s2) || s1 == s2)
        return s1 <= limit ? f1 : f2;
    return f1 + (limit - s1) / (s2 - s1) * (f2 - f1);
}

template<typename Sample>
std::optional<SwrSpan> spanBelow(const QList<Sample>& samples, double limit)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < int(samples.size()); ++i)
        if (samples[i].swr <= limit) {
            if (first < 0)
                first = i;
            last = i;
        }
    if (first < 0)
        return std::nullopt;
    SwrSpan span{samples[first].mhz, samples[last].mhz};
    if (first > 0)
        span.fromMhz = crossing(samples[first - 1].mhz, samples[first - 1].swr, samples[first].mhz, samples[first].swr, limit);
    if (last + 1 < int(samples.size()))
        span.toMhz = crossing(samples[last].mhz, samples[last].swr, samples[last + 1].mhz, samples[last + 1].swr, limit);
    return span;
}

} // namespace

WorkingBandsStudy::WorkingBandsStudy(const MultibandDesign& design, const WorkingBandsOptions& options)
    : m_design(design), m_options(options)
{
    m_report.region = options.region;
    m_report.referenceOhm = options.referenceOhm;
    for (const AmateurBand& band : amateurBandsBetween(options.lowestMhz, options.highestMhz, options.region))
        // The sweep's ends cut a band that reaches past them.
        m_bands << AmateurBand{band.name, std::max(band.lowMhz, options.lowestMhz), std::min(band.highMhz, options.highestMhz)};
    m_samples.resize(m_bands.size());
}

int WorkingBandsStudy::expectedFrequencies() const
{
    int total = 0;
    for (const AmateurBand& band : m_bands) {
        const double middle = (band.lowMhz + band.highMhz) / 2;
        total += std::max(3, int(std::ceil((band.highMhz - band.lowMhz) / (m_options.spacing * middle))) + 1);
    }
    return total + m_options.finePoints * 3;  // a few bands come near the limits
}

std::optional<Deck> WorkingBandsStudy::deckOf(const QList<FrequencySweep>& sweeps)
{
    const auto plan = planMultibandSegments(m_design);
    if (!plan.ok()) {
        fail(plan.error());
        return std::nullopt;
    }
    QList<Deck> decks;
    for (int b = 0; b < int(m_bands.size()); ++b) {
        if (sweeps[b].count < 1)
            continue;
        // Each band's structure loses in its traps what they lose in the
        // middle of that band: R = Q 2 pi f L, written at the design's first
        // band, so Q is scaled to give R at this one.
        const double middle = (m_bands[b].lowMhz + m_bands[b].highMhz) / 2;
        MultibandDesign d = m_design;
        for (MultibandTrapParts& trap : d.traps)
            trap.q *= middle / d.bandsMhz[0];
        BandRun run;
        run.sweeps = {sweeps[b]};
        const auto deck = writeMultibandDeck(d, plan.value(), 0, run, DeckUse::OwnRun);
        if (!deck.ok()) {
            fail(deck.error());
            return std::nullopt;
        }
        decks << deck.value().deck;
    }
    if (decks.isEmpty())
        return std::nullopt;
    return combineDecks(decks);
}

std::optional<Deck> WorkingBandsStudy::nextRun()
{
    if (failed())
        return std::nullopt;
    switch (m_round) {
    case Round::Coarse: {
        QList<FrequencySweep> sweeps;
        for (const AmateurBand& band : m_bands) {
            const double middle = (band.lowMhz + band.highMhz) / 2;
            const int count = std::max(3, int(std::ceil((band.highMhz - band.lowMhz) / (m_options.spacing * middle))) + 1);
            sweeps << FrequencySweep{band.lowMhz, (band.highMhz - band.lowMhz) / (count - 1), count};
        }
        m_fine = sweeps;  // the coarse sweeps, until the answers come
        auto deck = deckOf(sweeps);
        if (!deck && !failed())
            m_round = Round::Done;
        return deck;
    }
    case Round::Fine: {
        auto deck = deckOf(m_fine);
        if (!deck && !failed()) {
            writeReport();
            m_round = Round::Done;
        }
        return deck;
    }
    case Round::Done:
        break;
    }
    return std::nullopt;
}

void WorkingBandsStudy::takeRun(const QList<FeedPoint>& points)
{
    qsizetype expected = 0;
    for (const FrequencySweep& s : m_fine)
        expected += std::max(s.count, 0);
    if (points.size() != expected) {
        fail(because(ReasonCode::RefineRunMismatch, {double(points.size()), double(expected)}));
        m_round = Round::Done;
        return;
    }
    m_report.frequencies += int(points.size());
    qsizetype at = 0;
    for (int b = 0; b < int(m_bands.size()); ++b) {
        for (int i = 0; i < m_fine[b].count; ++i, ++at)
            m_samples[b] << Sample{points[at].frequencyMhz,
                                   standingWaveRatio(points[at].impedanceOhm, m_options.referenceOhm)};
        std::sort(m_samples[b].begin(), m_samples[b].end(),
                  [](const Sample& a, const Sample& c) { return a.mhz < c.mhz; });
    }
    if (m_round == Round::Fine) {
        writeReport();
        m_round = Round::Done;
        return;
    }
    // Between two coarse points the SWR may dip lower than either: look again,
    // finely, around the lowest point of each band that comes near the limits.
    for (int b = 0; b < int(m_bands.size()); ++b) {
        const QList<Sample>& s = m_samples[b];
        const auto lowest = std::min_element(s.begin(), s.end(), [](const Sample& a, const Sample& c) { return a.swr < c.swr; });
        m_fine[b].count = 0;
        if (lowest == s.end() || !(lowest->swr < m_options.nearLimit) || s.size() < 2)
            continue;
        const double step = s[1].mhz - s[0].mhz;
        const double from = std::max(m_bands[b].lowMhz, lowest->mhz - step);
        const double to = std::min(m_bands[b].highMhz, lowest->mhz + step);
        const int count = m_options.finePoints;
        // The coarse points themselves are known already: the fine ones fall between.
        m_fine[b] = FrequencySweep{from + (to - from) / (count + 1), (to - from) / (count + 1), count};
    }
    m_round = Round::Fine;
}

void WorkingBandsStudy::writeReport()
{
    m_report.bands.clear();
    for (int b = 0; b < int(m_bands.size()); ++b) {
        const QList<Sample>& s = m_samples[b];
        const auto lowest = std::min_element(s.begin(), s.end(), [](const Sample& a, const Sample& c) { return a.swr < c.swr; });
        if (lowest == s.end() || !(lowest->swr <= 3))
            continue;
        WorkingBand band;
        band.band = m_bands[b];
        band.lowestSwr = lowest->swr;
        band.lowestSwrMhz = lowest->mhz;
        band.swr2 = spanBelow(s, 2.0);
        band.swr3 = spanBelow(s, 3.0);
        m_report.bands << band;
    }
}

Outcome<WorkingBandsReport> findWorkingBands(const MultibandDesign& design, const WorkingBandsOptions& options)
{
    if (Reason problems = designProblems(design); problems.isSet())
        return Outcome<WorkingBandsReport>::failure(std::move(problems));
    WorkingBandsStudy study(design, options);
    EngineRunner engine;
    runStudy(study, engine);
    if (!study.finished())
        return Outcome<WorkingBandsReport>::failure(study.error().isSet() ? study.error()
                                                                          : because(ReasonCode::NoFrequencies));
    return study.report();
}

} // namespace kelvane::nec
