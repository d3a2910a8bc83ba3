#pragma once

#include "nec/amateurbands.h"
#include "nec/decks/multibandsegmentation.h"
#include "nec/engine/study.h"
#include "nec/multibanddesign.h"

#include <QList>

#include <optional>

namespace kelvane::nec {

// Where the swept feed has an SWR of at most a limit, within one band.
struct SwrSpan {
    double fromMhz = 0;
    double toMhz = 0;
};

// An amateur band on which the antenna can be used without a tuner, with the
// frequencies where.
struct WorkingBand {
    AmateurBand band;
    double lowestSwr = 0;
    double lowestSwrMhz = 0;
    std::optional<SwrSpan> swr2;  // from the first to the last frequency of the band with an SWR of 2 or less
    std::optional<SwrSpan> swr3;  // likewise for 3
};

struct WorkingBandsReport {
    IaruRegion region = IaruRegion::One;
    double referenceOhm = 50;
    QList<WorkingBand> bands;  // each band with an SWR of 3 or less somewhere in it, lowest first
    int frequencies = 0;       // how many the engine computed, both rounds
};

struct WorkingBandsOptions {
    IaruRegion region = IaruRegion::One;
    double referenceOhm = 50;
    double lowestMhz = 1.8;
    double highestMhz = 54;
    // The coarse round: the points of a band lie at most this fraction of its
    // frequency apart. A half-wave dipole's 2:1 bandwidth is 3 % or more of its
    // frequency, a loaded trap section's still 1 % or more: at 0.5 % every SWR
    // dip that reaches 2 has at least two points inside it, and a dip to 3 more.
    double spacing = 0.005;
    // The fine round, around each band's lowest point when that is below
    // `nearLimit`: where the SWR is lowest between two coarse points, and
    // whether it dips under 2 or 3 between them.
    double nearLimit = 4;
    int finePoints = 11;
};

// "Every band this antenna works on": the SWR against the reference impedance
// on each amateur band between 1.8 and 54 MHz, for any design of two to six
// bands. Each amateur band is its own structure, with the traps' loss at the
// band's middle, and every band goes into one engine run: a coarse round over
// whole bands, then one fine round around the lowest point of each band that
// comes near the limits. The segments are the design's own plan (a 1/80 wave
// at its highest band), which stays finer than a 1/20 wave up to 54 MHz for
// any top band above 13.5 MHz.
class WorkingBandsStudy : public Study {
public:
    explicit WorkingBandsStudy(const MultibandDesign& design, const WorkingBandsOptions& options = {});

    std::optional<Deck> nextRun() override;
    void takeRun(const QList<FeedPoint>& points) override;
    int expectedFrequencies() const override;

    bool finished() const { return m_round == Round::Done && !failed(); }
    const WorkingBandsReport& report() const { return m_report; }

private:
    enum class Round { Coarse, Fine, Done };
    struct Sample {
        double mhz = 0;
        double swr = 0;
    };
    std::optional<Deck> deckOf(const QList<FrequencySweep>& sweeps);
    void writeReport();

    MultibandDesign m_design;
    WorkingBandsOptions m_options;
    QList<AmateurBand> m_bands;
    QList<QList<Sample>> m_samples;       // per amateur band, rising
    QList<FrequencySweep> m_fine;         // per amateur band; a count of 0: none
    Round m_round = Round::Coarse;
    WorkingBandsReport m_report;
};

// The study run to its end, blocking.
Outcome<WorkingBandsReport> findWorkingBands(const MultibandDesign& design, const WorkingBandsOptions& options = {});

} // namespace kelvane::nec
