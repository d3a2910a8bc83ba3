#pragma once

#include "nec/engine/study.h"
#include "nec/engine/studytask.h"
#include "nec/linearsolve.h"
#include "nec/multibanddesign.h"
#include "nec/outcome.h"

#include <QList>

#include <optional>

namespace kelvane::nec {

// The trimming table of a design of any number of bands: how every band's
// resonance moves when one section of both legs grows, at the (refined)
// lengths. What TrimTable is for two bands, for a builder with a tape measure
// on each section of a multiband dipole. Negative: more wire, lower resonance.
struct MultibandTrimTable {
    QList<double> sectionsM;     // from the feed out
    QList<double> targetMhz;     // the bands
    QList<double> resonanceMhz;  // where the model resonates at sectionsM
    Matrix khzPerCm;             // [band][section]
    double shortestSectionM = 0; // no trim may leave a section shorter
};

struct MultibandTrimAdvice {
    QList<double> changeCm;    // per section: negative takes wire off, positive adds
    QList<double> newLengthM;
};

// Trims of every section that bring the resonances measured on the built
// antenna (one a band) to the targets, in the straight-line model of the
// table; a reason when trimming alone cannot get there.
Outcome<MultibandTrimAdvice> solveTrim(const MultibandTrimTable& table, const QList<double>& measuredMhz);

// The shortest section a trim may leave: what the two-band trim allows, a
// fiftieth of a quarter wave at the lowest band.
double shortestTrimmedSectionM(const MultibandDesign& design);

// Measures the table: the resonances at the lengths, then with each section
// in turn a little longer, all cut by one plan (BandResonances).
class MultibandTrimStudy : public Study {
public:
    explicit MultibandTrimStudy(const MultibandDesign& refined, double probeM = 0.05);

    std::optional<Deck> nextRun() override;
    void takeRun(const QList<FeedPoint>& points) override;
    int expectedFrequencies() const override;

    bool finished() const { return m_finished && !failed(); }
    const MultibandTrimTable& table() const { return m_table; }

private:
    StudyTask<bool> measure();

    MultibandDesign m_design;
    double m_probeM;
    MultibandTrimTable m_table;
    bool m_finished = false;
    EngineChannel m_channel;
    std::optional<StudyTask<bool>> m_task;
};

} // namespace kelvane::nec
