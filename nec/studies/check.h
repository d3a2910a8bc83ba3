#pragma once

#include "nec/design.h"
#include "nec/output/resonance.h"
#include "nec/engine/study.h"

#include <array>
#include <memory>

namespace kelvane::nec {

// What the engine says about one band of a design.
struct BandCheck {
    double targetMhz = 0;                  // f1 or f2
    QList<FeedPoint> sweep;                // evenly spaced around the target, the target in the middle
    std::optional<double> resonanceMhz;    // nearest the target
    Reason resonanceNote;                  // why there is no resonance, when there is none

    const FeedPoint& atTarget() const { return sweep[sweep.size() / 2]; }
};

struct CheckResult {
    Design design;
    std::array<BandCheck, 2> bands;  // f1, f2
};

struct CheckOptions {
    int pointsPerBand = 41;
    double span = 0.15;  // each sweep runs from target*(1-span) to target*(1+span)
};

// The check of a design: one run sweeps both bands, then a few single-frequency
// runs pin each resonance down.
class CheckStudy : public Study {
public:
    explicit CheckStudy(const Design& design, const CheckOptions& options = {});

    std::optional<Deck> nextRun() override;
    void takeRun(const QList<FeedPoint>& points) override;
    int expectedFrequencies() const override;

    bool finished() const { return m_phase == Phase::Done && !failed(); }
    const CheckResult& result() const { return m_result; }

private:
    enum class Phase { Sweep, Pinning, Done };
    std::optional<Deck> deckFor(const QList<FrequencySweep>& sweeps);
    void startPinning();

    CheckOptions m_options;
    CheckResult m_result;
    Phase m_phase = Phase::Sweep;
    std::array<std::unique_ptr<ResonanceSearch>, 2> m_search;
    int m_band = 0;       // whose resonance is being pinned
    double m_askedMhz = 0;
};

} // namespace kelvane::nec
