#pragma once

#include "nec/design.h"
#include "nec/engine/parallelstudies.h"
#include "nec/reason.h"
#include "nec/studies/capacitorsweep.h"
#include "nec/swr.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <memory>
#include <vector>

namespace kelvane::neccheck {

// Choose C's job: one refinement of the design for each capacitor, all engines
// at once, and what each found. A sweep of a design no longer followed stops
// and is forgotten; one asked for meanwhile starts once it has stopped. It
// holds no words: ChooseCView says what it found.
class ChooseCSweep : public QObject {
    Q_OBJECT
public:
    explicit ChooseCSweep(QObject* parent = nullptr);
    ~ChooseCSweep() override;

    const kelvane::nec::Design& design() const { return m_design; }
    // The design to sweep; a running sweep of another one stops, forgotten.
    void setDesign(const kelvane::nec::Design& design);
    // True when the design differs from the one swept in what a sweep keeps
    // (everything but the capacitor and the lengths it finds), or the
    // reference impedance of the bandwidths does.
    bool differsInWhatItKeeps(const kelvane::nec::Design& design, double referenceOhm) const;
    double referenceImpedance() const { return m_referenceOhm; }
    void setReferenceImpedance(double ohm) { m_referenceOhm = ohm; }
    const QList<double>& capacitors() const { return m_capacitors; }
    // A running sweep stops, forgotten.
    void setCapacitors(const QList<double>& capacitorsPf);
    void setEnginePath(const QString& path);
    void setTimeLimit(std::chrono::milliseconds limit);
    void setParallelRuns(int n);

    const kelvane::nec::ParallelStudies& engines() const { return m_engines; }
    bool isRunning() const { return m_engines.isRunning(); }
    // The running sweep belongs to a design no longer followed.
    bool isForgotten() const { return m_forgotten; }
    bool hasResults() const { return isRunning() || !m_studies.empty(); }

    // Starts a sweep of the design, unless one runs: then one starts once a
    // forgotten sweep has stopped.
    void start();
    void cancel();
    // Stops a running sweep as no longer wanted; nothing starts after it.
    void stopForgotten();
    // Forgets the capacitors that have ended; a running sweep keeps its
    // studies until its engines have stopped.
    void forgetEnded();

    // Per capacitor of the sweep that ran last, in the order of capacitors().
    int rows() const { return int(m_studies.size()); }
    bool hasEnded(int row) const { return m_ended[std::size_t(row)]; }
    const kelvane::nec::CapacitorStudy& study(int row) const { return *m_studies[std::size_t(row)]; }
    // The capacitors that have ended with an answer; none while a forgotten sweep stops.
    QList<kelvane::nec::CapacitorPoint> points() const;

    struct Summary {
        int found = 0;   // capacitors with lengths
        int failed = 0;  // capacitors whose simulation failed
        kelvane::nec::Reason firstFailure;
    };
    Summary summary() const;

signals:
    // A sweep has started, with rows() capacitors.
    void started();
    // The design cannot be simulated: no sweep started.
    void refused(const QList<kelvane::nec::Reason>& problems);
    void rowEnded(int row);
    void progress(int done, int total);
    // The sweep has ended; a forgotten one has nothing to show.
    void finished(bool cancelled, bool forgotten);

private:
    void onStudyFinished(int index);
    void onProgress(int done, int total);
    void onFinished(bool cancelled);

    kelvane::nec::Design m_design;
    QList<double> m_capacitors;
    double m_referenceOhm = kelvane::nec::defaultReferenceOhm;
    bool m_forgotten = false;         // the running sweep is of a design no longer followed
    bool m_startWhenStopped = false;  // a sweep asked for while the forgotten one stops
    std::vector<std::unique_ptr<kelvane::nec::CapacitorStudy>> m_studies;
    std::vector<bool> m_ended;  // per study: it has finished, well or not
    // Last, so that it goes first: the engines stop before the studies go.
    kelvane::nec::ParallelStudies m_engines;
};

} // namespace kelvane::neccheck
