#pragma once

#include "nec/design.h"
#include "nec/outcome.h"
#include "nec/decks/segmentation.h"
#include "nec/engine/study.h"
#include "nec/engine/studytask.h"

#include <array>
#include <optional>

namespace kelvane::nec {

// Beyond this share of a section the straight-line model no longer holds: the
// traps or the lengths are off by more than trimming mends.
inline constexpr double largestTrimShare = 0.15;

// How the two resonances of a refined antenna move when S1 or S2 changes: the
// trimming table a builder works from. Index [band][length]: band 0 is f1, 1 is
// f2; length 0 is S1, 1 is S2. Negative: more wire, lower resonance.
struct TrimTable {
    double s1M = 0;
    double s2M = 0;
    std::array<double, 2> targetMhz{};     // f1, f2
    std::array<double, 2> resonanceMhz{};  // where the model resonates at s1M, s2M
    std::array<std::array<double, 2>, 2> khzPerCm{};
    double shortestSectionM = 0;           // no trim may leave a section shorter
};

// What to do to both legs of the built antenna.
struct TrimAdvice {
    std::array<double, 2> changeCm{};     // to S1 and S2: negative takes wire off, positive adds
    std::array<double, 2> newLengthM{};
};

// Trims that bring the two resonances measured on the built antenna to the
// targets, in the straight-line model the table gives; a reason instead when
// the measured pair cannot be reached by trimming alone.
Outcome<TrimAdvice> solveTrim(const TrimTable& table, const std::array<double, 2>& measuredMhz);

// Measures the trimming table at a design's (refined) lengths: the resonances
// at the lengths and with each length a little longer, each found from a few
// frequencies around the targets and then pinned down as the check pins its
// own, on the check's structures: the table's resonances at the lengths are
// the ones the check shows.
class TrimStudy : public Study {
public:
    explicit TrimStudy(const Design& refined, double probeM = 0.05);

    std::optional<Deck> nextRun() override;
    void takeRun(const QList<FeedPoint>& points) override;
    int expectedFrequencies() const override { return 3 * 2 * (pointsPerBand + pinningRuns); }

    bool finished() const { return m_finished && !failed(); }
    const TrimTable& table() const { return m_table; }

    static constexpr int pointsPerBand = 5;
    static constexpr double span = 0.02;  // around each target, where a refined antenna resonates
    static constexpr int pinningRuns = 4;  // at most, per band and length

private:
    StudyTask<bool> measure();
    // Where a design resonates near f1 and f2, with the segments cut by one plan.
    StudyTask<std::optional<std::array<double, 2>>> resonances(const Design& d, const SegmentPlan& plan);

    Design m_design;
    double m_probeM;
    TrimTable m_table;
    bool m_finished = false;
    EngineChannel m_channel;
    std::optional<StudyTask<bool>> m_task;
};

} // namespace kelvane::nec
