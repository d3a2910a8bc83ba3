#pragma once

#include "app/design/multibanddesignervalue.h"
#include "nec/engine/study.h"
#include "nec/output/necreport.h"
#include "nec/studies/bandcheck.h"
#include "nec/studies/multibandrefiner.h"
#include "nec/studies/multibandtrimming.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace kelvane::multiband {

// The multiband designer's design and its one NEC-2 job, "Refine with NEC-2":
// every section refined together, then the refined antenna checked on every
// band. New inputs give the line model's lengths at once; they stop a running
// job, whose results are dropped, and mark results on show as belonging to an
// earlier design, until the next refinement replaces them. A refinement asked
// for while a dropped one is still stopping starts once it has.
// It holds no words: the window says what each signal means.
class MultibandSession : public QObject {
    Q_OBJECT
public:
    enum class Phase { None, Refine, Check, Trim };
    Q_ENUM(Phase)

    explicit MultibandSession(QObject* parent = nullptr);
    ~MultibandSession() override;

    void setInputs(const calc::MultibandInputs& inputs);
    // A whole design, as a design file keeps it: its refined lengths, which
    // belong to it, are kept with it, and their reference impedance is taken.
    void takeDesign(const design::MultibandDesignerValue& value);
    void setGround(nec::Ground ground);
    void setWire(const design::WireAsHung& wire);
    // The SWR of the results follows; they stay current.
    void setReferenceImpedance(double ohm);
    double referenceImpedance() const { return m_referenceOhm; }
    // The design with the line model's lengths, and the refined ones while
    // they belong to it.
    const design::MultibandDesignerValue& value() const { return m_value; }

    void setEnginePath(const QString& path);
    void setEngineTimeLimit(std::chrono::milliseconds limit);
    std::chrono::milliseconds engineTimeLimit() const { return m_timeLimit; }
    // True when the engine can be found; otherwise says so with engineMissing().
    bool engineReady();

    void refine();
    // Measures the trim table of the antenna to build: how each section moves
    // every band's resonance.
    void measureTrim();
    // Stops the running job; it ends as cancelled.
    void cancel();
    Phase phase() const { return m_phase; }
    bool isBusy() const { return m_phase != Phase::None; }

    // The check of the refined antenna on show, if a refinement has finished;
    // stale once the design has changed since.
    const nec::MultibandCheckReport* report() const { return m_report ? &*m_report : nullptr; }
    const std::optional<nec::MultibandRefineResult>& refinement() const { return m_refinement; }
    bool isStale() const { return m_stale; }
    const nec::StudyStats& refineStats() const { return m_stats; }
    // The trim table of the design shown, once measured; dropped when the design changes.
    const std::optional<nec::MultibandTrimTable>& trimTable() const { return m_trimTable; }

signals:
    // New inputs, ground or wire: the line model's lengths are those of value().
    void valueChanged();
    void busyChanged(bool busy);
    void phaseChanged(kelvane::multiband::MultibandSession::Phase phase);
    void progress(int done, int total);
    void engineMissing(const kelvane::nec::Reason& reason);
    // The design cannot be simulated, or the refinement or the check failed
    // (a cancel among the reasons).
    void failed(const kelvane::nec::Reason& reason);
    // Results came, went stale or were dropped.
    void resultsChanged();
    // The trim table came, or went with the design it was measured for.
    void trimTableChanged();
    // The design changed while the job ran; it has been stopped and its
    // results will be dropped.
    void runningJobDropped();

private:
    void designChanged();
    void setPhase(Phase phase);
    void startRefinement();
    void onTrimFinished();
    void onStudyFinished(const nec::StudyStats& stats);
    void onCheckFinished();
    void endDropped();

    design::MultibandDesignerValue m_value;
    double m_referenceOhm = 50;
    QString m_enginePath;
    std::chrono::milliseconds m_timeLimit = nec::EngineRunner::defaultTimeLimit;
    Phase m_phase = Phase::None;
    bool m_discard = false;  // the running job simulates a design no longer shown
    bool m_pending = false;  // a refinement to start once the dropped job has ended
    bool m_stale = false;
    std::unique_ptr<nec::MultibandRefineStudy> m_study;
    std::unique_ptr<nec::MultibandTrimStudy> m_trimStudy;
    std::optional<nec::MultibandTrimTable> m_trimTable;
    std::optional<nec::MultibandRefineResult> m_refinement;
    std::optional<nec::MultibandCheckReport> m_report;
    nec::StudyStats m_stats;
    // Last, so that they go first: the engines stop before the study goes.
    nec::StudyRunner m_runner;
    nec::NecCheck m_check;
};

} // namespace kelvane::multiband
