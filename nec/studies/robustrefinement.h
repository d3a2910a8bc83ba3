#pragma once

#include "nec/design.h"
#include "nec/studies/refiner.h"
#include "nec/engine/study.h"
#include "nec/engine/studytask.h"

#include <array>
#include <optional>

namespace kelvane::nec {

struct RobustRefineOptions {
    double tolerance = 0.001;   // resonances within 0.1% of f1 and f2
    int newtonSteps = 8;        // before the search takes over
    int polishSteps = 8;        // Newton from the point the search found
    int innerGrid = 10;         // S1 values the search scans
    int outerGrid = 8;          // S2 values scanned for each S1
    int edgeBisections = 3;     // closer looks where the f1 resonance leaves the bounds
    int rootRuns = 6;           // samples that narrow down one bracketed length
};

// One line of the search's scan: for one S1, the S2 at which the antenna
// resonates at f1, and the feed reactance at f2 there.
struct ScanRow {
    double s1M = 0;
    std::optional<double> s2M;  // none: no S2 within the bounds resonates at f1
    double reactanceF2 = 0;     // ohms, where s2M is known
    // Where s2M is unknown: the f1 reactance over the whole S2 range was below
    // zero (the antenna too short at f1), above it (too long), or both.
    double lowestReactanceF1 = 0;
    double highestReactanceF1 = 0;
};

struct RobustRefineResult {
    bool converged = false;
    bool noSolution = false;     // the search proved there is none within the bounds
    double s1M = 0;
    double s2M = 0;
    std::array<double, 2> resonanceMhz{};
    int runs = 0;                // engine runs in all
    bool searched = false;       // Newton alone did not do it
    Reason newtonStopped;        // why Newton handed over to the search
    double longestLegM = 0;      // S1 + S2 at most: the plain half-wave dipole's leg at f1
    double shortestSectionM = 0;
    QList<ScanRow> scan;
};

// "Refine lengths" that finds a pair of lengths wherever one exists. It starts
// with Newton steps from the given lengths; when they leave the physical region
// (a leg longer than a plain half-wave dipole's leg at f1, or a section too
// short to simulate), put an anti-resonance at a band, or stop making progress,
// a bounded search takes over: for each S1 on a grid it finds the S2 that makes
// the antenna resonate at f1, then the S1 at which it also resonates at f2, and
// Newton polishes that point. When the f1 curve never meets the f2 curve inside
// the bounds, the study fails with a reason that says what was found and
// which way to change the capacitor, and the scan that shows it.
class RobustRefineStudy : public Study {
public:
    explicit RobustRefineStudy(const Design& start, const RobustRefineOptions& options = {});

    std::optional<Deck> nextRun() override;
    void takeRun(const QList<FeedPoint>& points) override;
    int expectedFrequencies() const override;

    bool converged() const { return m_result.converged; }
    const RobustRefineResult& result() const { return m_result; }
    const Design& start() const { return m_start; }

    // The lengths a design may take, as the search bounds them.
    static double longestLegM(const Design& design);
    static double shortestSectionM(const Design& design);

private:
    struct Sample {
        bool simulated = false;  // false: the lengths cannot be simulated
        double x1 = 0;           // feed reactance at f1
        double x2 = 0;           // ... at f2
    };
    struct Lengths {
        double s1M = 0;
        double s2M = 0;
    };
    struct RowRange {            // one row of the scan: an S1 and the S2 to look through
        double s1M = 0;
        double lowS2 = 0;
        double highS2 = 0;
    };
    struct F1Root {
        double s2M = 0;
        double reactanceF2 = 0;
    };

    struct Bracket;

    StudyTask<bool> refine();
    StudyTask<bool> newton(Design from, int steps, bool mayStall, Reason* why);
    StudyTask<bool> search();
    // Over real ground, after the search in free space found no pair of lengths.
    StudyTask<bool> confirmNoSolution(const RobustRefineResult& inFreeSpace, const Reason& why);
    StudyTask<Sample> sample(double s1M, double s2M);
    // Every pair of lengths in one engine run; those that cannot be simulated stay unsimulated.
    StudyTask<QList<Sample>> sampleAll(const QList<Lengths>& lengths);
    // For each row, the S2 in its range at which the antenna resonates at f1.
    StudyTask<QList<ScanRow>> scanRows(const QList<RowRange>& ranges);
    StudyTask<std::optional<F1Root>> resonateAtF1(double s1M, double lowS2, double highS2, ScanRow* row);
    StudyTask<std::optional<F1Root>> narrowS2(double s1M, double lowS2, Sample low, double highS2, Sample high);
    bool insideBounds(const Design& d) const;
    Design at(double s1M, double s2M) const;
    Reason noSolutionReason() const;

    RobustRefineOptions m_options;
    Design m_start;
    RobustRefineResult m_result;
    EngineChannel m_channel;
    std::optional<StudyTask<bool>> m_task;
};

} // namespace kelvane::nec
