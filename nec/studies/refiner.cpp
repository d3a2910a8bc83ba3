#include "nec/studies/refiner.h"

#include "nec/decks/bothbands.h"
#include "nec/output/resonance.h"

#include <cmath>

namespace kelvane::nec {

RefineStudy::RefineStudy(const Design& start, const RefineOptions& options) : m_options(options), m_design(start)
{
    m_result.s1M = start.s1M;
    m_result.s2M = start.s2M;
}

int RefineStudy::expectedFrequencies() const
{
    return 4 * (6 + 2 + 2) + 6;  // four steps and the final check, as a default design takes
}

std::optional<Deck> RefineStudy::deck(const Design& d, const FrequencySweep& atF1, const FrequencySweep& atF2)
{
    const auto deck = writeBothBands(d, {QList<FrequencySweep>{atF1}, QList<FrequencySweep>{atF2}}, m_plan);
    if (!deck.ok()) {
        fail(deck.error());
        m_ended = true;
        return std::nullopt;
    }
    return deck.value();
}

Design RefineStudy::withProbedLength(int which) const
{
    Design d = m_design;
    (which == 0 ? d.s1M : d.s2M) *= 1 + m_options.probe;
    return d;
}

std::optional<Deck> RefineStudy::nextRun()
{
    if (m_ended || failed())
        return std::nullopt;
    const double f1 = m_design.f1Mhz;
    const double f2 = m_design.f2Mhz;
    switch (m_next) {
    case Run::AsDesigned: {
        const auto plan = planSegments(m_design);
        if (!plan.ok()) {
            if (m_result.steps == 0)
                fail(plan.error());
            else
                fail(because(ReasonCode::RefineNotSimulable, {double(m_result.steps), m_design.s1M, m_design.s2M},
                             plan.error()));
            m_ended = true;
            return std::nullopt;
        }
        m_plan = plan.value();
        // Half the tolerance either side: a crossing in there is a resonance
        // comfortably within the tolerance.
        const double h = m_options.tolerance / 2;
        return deck(m_design, {f1 * (1 - h), f1 * h, 3}, {f2 * (1 - h), f2 * h, 3});
    }
    case Run::ProbeS1:
        return deck(withProbedLength(0), FrequencySweep::single(f1), FrequencySweep::single(f2));
    case Run::ProbeS2:
        return deck(withProbedLength(1), FrequencySweep::single(f1), FrequencySweep::single(f2));
    }
    return std::nullopt;
}

void RefineStudy::takeRun(const QList<FeedPoint>& points)
{
    // The runner hands back exactly the frequencies of the deck; anything else
    // would repeat the same run for ever.
    const qsizetype expected = m_next == Run::AsDesigned ? 6 : 2;
    if (points.size() != expected) {
        fail(because(ReasonCode::RefineRunMismatch, {double(points.size()), double(expected)}));
        m_ended = true;
        return;
    }
    switch (m_next) {
    case Run::AsDesigned:
        takeBase(points);
        return;
    case Run::ProbeS1:
        m_probeX1 = {points[0].impedanceOhm.imag(), points[1].impedanceOhm.imag()};
        m_next = Run::ProbeS2;
        return;
    case Run::ProbeS2:
        m_probeX2 = {points[0].impedanceOhm.imag(), points[1].impedanceOhm.imag()};
        step();
        return;
    }
}

void RefineStudy::takeBase(const QList<FeedPoint>& points)
{
    bool inside = true;
    bool antiResonance = false;
    for (int b = 0; b < 2; ++b) {
        const double below = points[3 * b].impedanceOhm.imag();
        const double at = points[3 * b + 1].impedanceOhm.imag();
        const double above = points[3 * b + 2].impedanceOhm.imag();
        m_x[b] = at;
        const double f = points[3 * b + 1].frequencyMhz;
        const double slope = (above - below) / (points[3 * b + 2].frequencyMhz - points[3 * b].frequencyMhz);
        // Where the resonance lies if the reactance keeps its slope.
        m_estimate[b] = slope > 0 ? f - at / slope : std::nan("");
        inside = inside && below < 0 && above >= 0;
        antiResonance = antiResonance || (below >= 0 && above < 0);
        if (below < 0 && above >= 0)
            m_estimate[b] = at < 0 ? Crossing{f, at, points[3 * b + 2].frequencyMhz, above}.estimateMhz()
                                   : Crossing{points[3 * b].frequencyMhz, below, f, at}.estimateMhz();
    }
    m_result.s1M = m_design.s1M;
    m_result.s2M = m_design.s2M;
    m_result.resonanceMhz = m_estimate;
    if (inside) {
        m_converged = true;
        m_ended = true;
        return;
    }
    if (antiResonance) {
        fail(because(ReasonCode::RefineAntiResonance, {double(m_result.steps), m_design.s1M, m_design.s2M}));
        m_ended = true;
        return;
    }
    if (m_result.steps >= m_options.maxSteps) {
        fail(because(ReasonCode::RefineNotConverged, {double(m_options.maxSteps)}, resonancesNow()));
        m_ended = true;
        return;
    }
    m_next = Run::ProbeS1;
}

Reason RefineStudy::resonancesNow() const
{
    // A resonance that is not there stays NaN: the words say "does not resonate".
    const auto near = [](double f) { return std::isfinite(f) ? f : std::nan(""); };
    return because(ReasonCode::ResonancesAt, {m_design.s1M, m_design.s2M, near(m_estimate[0]), near(m_estimate[1])});
}

void RefineStudy::step()
{
    // Jacobian of (X(f1), X(f2)) over (S1, S2), by forward differences.
    const double h1 = m_design.s1M * m_options.probe;
    const double h2 = m_design.s2M * m_options.probe;
    const double a = (m_probeX1[0] - m_x[0]) / h1, b = (m_probeX2[0] - m_x[0]) / h2;
    const double c = (m_probeX1[1] - m_x[1]) / h1, d = (m_probeX2[1] - m_x[1]) / h2;
    const double det = a * d - b * c;
    const double scale = std::max(std::abs(a * d), std::abs(b * c));
    // Near 1 when each length tunes mostly one band; near 0 when they act alike. The
    // engine prints five digits, so the probes cannot tell much below a percent.
    if (!(std::abs(det) > 0.01 * scale) || !std::isfinite(det)) {
        fail(because(ReasonCode::RefineNotIndependent, {double(m_result.steps)}, resonancesNow()));
        m_ended = true;
        return;
    }
    double d1 = (-m_x[0] * d + m_x[1] * b) / det;
    double d2 = (-a * m_x[1] + c * m_x[0]) / det;
    // A Newton step can overshoot far from the answer; keep each length within
    // the largest change, scaling both alike so the direction stays.
    const double worst = std::max(std::abs(d1) / m_design.s1M, std::abs(d2) / m_design.s2M);
    if (worst > m_options.largestChange) {
        d1 *= m_options.largestChange / worst;
        d2 *= m_options.largestChange / worst;
    }
    m_design.s1M += d1;
    m_design.s2M += d2;
    ++m_result.steps;
    m_next = Run::AsDesigned;
}

} // namespace kelvane::nec
