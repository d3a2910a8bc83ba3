#pragma once

#include "nec/studies/robustrefinement.h"
#include "nec/engine/study.h"

#include <array>
#include <memory>

namespace kelvane::nec {

// The capacitors "Choose C" tries: the E12 values from 22 to 180 pF with 20
// and 200 pF at the ends, logarithmic steps a builder can buy.
QList<double> choiceCapacitors();

// What one capacitor gives: the refined lengths and, on each band at the
// refined lengths, the efficiency (trap and wire loss) and the 2:1 bandwidth.
struct CapacitorPoint {
    double capacitancePf = 0;
    bool converged = false;
    Reason reason;                          // why there are no lengths, when there are none
    double s1M = 0;
    double s2M = 0;
    std::array<double, 2> resonanceMhz{};   // where the refined antenna resonates, near f1 and f2
    std::array<double, 2> efficiencyPercent{};
    std::array<double, 2> bandwidthKhz{};   // where the SWR stays at 2 or below around each target
    std::array<double, 2> swr{};            // at f1 and f2, against the reference impedance

    // Whether the antenna is matched within 2:1 at both band frequencies.
    bool matchesBoth() const { return swr[0] <= 2 && swr[1] <= 2; }
    int runs = 0;

    double legM() const { return s1M + s2M; }
};

// The 2:1 bandwidth in kHz of a sweep around a target: the width of the stretch
// with an SWR of 2 or less that holds the frequency nearest the target,
// interpolated at its edges; 0 when the target's SWR is above 2. A stretch
// that reaches an end of the sweep is counted to there.
double bandwidthKhz(const QList<FeedPoint>& sweep, double targetMhz, double referenceOhm);

// Refines a design for one capacitor (starting from the window's method's
// lengths, the coil recomputed for the capacitor) and then sweeps both bands
// at the refined lengths.
class CapacitorStudy : public Study {
public:
    CapacitorStudy(const Design& design, double capacitancePf, double referenceOhm = 50);

    std::optional<Deck> nextRun() override;
    void takeRun(const QList<FeedPoint>& points) override;
    int expectedFrequencies() const override;

    const Design& start() const { return m_refine->start(); }
    const RobustRefineStudy& refinement() const { return *m_refine; }
    // Complete once the study is over; a failed refinement gives a point without lengths.
    const CapacitorPoint& point() const { return m_point; }
    bool ended() const { return m_ended; }

    // Per band. Over real ground every frequency costs the engine a Sommerfeld
    // solution, and the sweep would take half of Choose C's time: there the
    // points lie twice as far apart, and the 2:1 edges are still interpolated.
    static constexpr int sweepPoints = 21;
    static constexpr int sweepPointsOverRealGround = 11;
    static constexpr double sweepSpan = 0.04;
    int pointsPerBand() const;

private:
    std::unique_ptr<RobustRefineStudy> m_refine;
    double m_referenceOhm;
    bool m_sweeping = false;
    bool m_ended = false;
    CapacitorPoint m_point;
};

} // namespace kelvane::nec
