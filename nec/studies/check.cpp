#include "nec/studies/check.h"

namespace kelvane::nec {

CheckStudy::CheckStudy(const Design& design, const CheckOptions& options) : m_options(options)
{
    m_result.design = design;
    m_result.bands[0].targetMhz = design.f1Mhz;
    m_result.bands[1].targetMhz = design.f2Mhz;
    if (m_options.pointsPerBand % 2 == 0)
        ++m_options.pointsPerBand;  // keep the target itself in the middle
}

int CheckStudy::expectedFrequencies() const
{
    return 2 * m_options.pointsPerBand + 6;  // the pinning typically takes three runs a band
}

std::optional<Deck> CheckStudy::deckFor(const QList<FrequencySweep>& sweeps)
{
    const auto deck = writeDeck(m_result.design, sweeps);
    if (!deck.ok()) {
        fail(deck.error());
        m_phase = Phase::Done;
        return std::nullopt;
    }
    return deck.value();
}

std::optional<Deck> CheckStudy::nextRun()
{
    if (failed())
        return std::nullopt;
    switch (m_phase) {
    case Phase::Sweep:
        return deckFor({FrequencySweep::around(m_result.design.f1Mhz, m_options.span, m_options.pointsPerBand),
                        FrequencySweep::around(m_result.design.f2Mhz, m_options.span, m_options.pointsPerBand)});
    case Phase::Pinning:
        m_askedMhz = m_search[m_band]->nextMhz();
        return deckFor({FrequencySweep::single(m_askedMhz)});
    case Phase::Done:
        break;
    }
    return std::nullopt;
}

void CheckStudy::takeRun(const QList<FeedPoint>& points)
{
    // The runner hands back exactly the frequencies of the deck; anything else
    // would repeat the same run for ever.
    const qsizetype expected = m_phase == Phase::Sweep ? 2 * m_options.pointsPerBand : 1;
    if (points.size() != expected) {
        fail(because(ReasonCode::CheckRunMismatch, {double(points.size()), double(expected)}));
        m_phase = Phase::Done;
        return;
    }
    if (m_phase == Phase::Sweep) {
        const qsizetype n = m_options.pointsPerBand;
        m_result.bands[0].sweep = points.mid(0, n);
        m_result.bands[1].sweep = points.mid(n, n);
        for (int b = 0; b < 2; ++b) {
            BandCheck& band = m_result.bands[b];
            const NearestCrossing nearest = nearestCrossing(band.sweep, band.targetMhz);
            band.resonanceNote = nearest.note;
            if (nearest.crossing) {
                band.resonanceMhz = nearest.crossing->estimateMhz();
                m_search[b] = std::make_unique<ResonanceSearch>(*nearest.crossing);
            }
        }
        m_band = 0;
        startPinning();
        return;
    }
    if (m_phase == Phase::Pinning) {
        m_search[m_band]->add(m_askedMhz, points.first().impedanceOhm.imag());
        m_result.bands[m_band].resonanceMhz = m_search[m_band]->resonanceMhz();
        startPinning();
    }
}

void CheckStudy::startPinning()
{
    // Move on to the first band whose resonance still needs a run.
    while (m_band < 2 && (!m_search[m_band] || m_search[m_band]->done()))
        ++m_band;
    m_phase = m_band < 2 ? Phase::Pinning : Phase::Done;
}

} // namespace kelvane::nec
