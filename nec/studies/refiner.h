#pragma once

#include "nec/design.h"
#include "nec/engine/study.h"

#include <array>

namespace kelvane::nec {

struct RefineOptions {
    double tolerance = 0.001;   // resonances within 0.1% of f1 and f2
    int maxSteps = 12;          // Newton steps before giving up
    double probe = 0.005;       // relative change of a length to measure its effect
    double largestChange = 0.5; // no length changes by more than this fraction in one step
};

struct RefineResult {
    double s1M = 0;
    double s2M = 0;
    std::array<double, 2> resonanceMhz{};  // where the refined antenna resonates, near f1 and f2
    int steps = 0;                          // Newton steps taken
};

// "Refine lengths": Newton steps on the feed reactance at f1 and f2 as functions of
// S1 and S2, until the antenna resonates at both within the tolerance. Each step
// runs the design once at f1 and f2 (each with a neighbour a little below and
// above, to tell a resonance from an anti-resonance and to locate it) and once
// with each length probed, keeping the wire's segment counts within a step so
// that the probes measure the lengths and not a change of segmenting.
class RefineStudy : public Study {
public:
    explicit RefineStudy(const Design& start, const RefineOptions& options = {});

    std::optional<Deck> nextRun() override;
    void takeRun(const QList<FeedPoint>& points) override;
    int expectedFrequencies() const override;

    bool converged() const { return m_converged; }
    const RefineResult& result() const { return m_result; }
    // Whether the run nextRun() handed out is the one at the step's own lengths
    // (not a probe): once it is taken, result() has the resonances there.
    bool isBaseRun() const { return m_next == Run::AsDesigned; }

private:
    enum class Run { AsDesigned, ProbeS1, ProbeS2 };
    // Both bands at the lengths of d, cut by the plan of this step.
    std::optional<Deck> deck(const Design& d, const FrequencySweep& atF1, const FrequencySweep& atF2);
    void takeBase(const QList<FeedPoint>& points);
    void step();
    Design withProbedLength(int which) const;
    Reason resonancesNow() const;

    RefineOptions m_options;
    Design m_design;            // the lengths being evaluated
    SegmentPlan m_plan;         // kept for one step
    Run m_next = Run::AsDesigned;
    bool m_converged = false;
    bool m_ended = false;
    std::array<double, 2> m_x{};      // reactance at f1, f2 at the current lengths
    std::array<double, 2> m_probeX1{}; // ... with S1 probed
    std::array<double, 2> m_probeX2{}; // ... with S2 probed
    std::array<double, 2> m_estimate{}; // resonances near f1, f2 at the current lengths, where known
    RefineResult m_result;
};

} // namespace kelvane::nec
