#pragma once

#include "app/neccheck/choosecsweep.h"
#include "app/neccheck/trimjob.h"
#include "nec/studies/bandcheck.h"
#include "nec/design.h"
#include "nec/studies/robustrefinement.h"
#include "nec/engine/study.h"
#include "nec/swr.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace kelvane::neccheck {

// The jobs of the NEC-2 check and what they found, for one design at a time:
// the check of the window's lengths, "Refine lengths" and the check of the
// refined lengths. Only one job runs; one asked for while another runs waits
// until the running one has heard its cancel, and the results of a job that
// belongs to a design no longer followed are dropped when it ends. Results that
// belong to an earlier design stay, marked stale, until a job replaces them.
// It also owns the jobs of Choose C and the trim assistant, which run beside
// those, each with the engine and time limit set here.
// It holds no words for the user: the window says what each signal means.
class CheckSession : public QObject {
    Q_OBJECT
public:
    enum class Job { None, Check, Refine, RefinedCheck };
    // Why the check on show went, so that the window can say it in the plots.
    enum class Cleared { NothingYet, Running, DesignChanged, Cancelled, Failed, EngineMissing, EarlierDesign };
    Q_ENUM(Job)
    Q_ENUM(Cleared)

    explicit CheckSession(QObject* parent = nullptr);
    ~CheckSession() override;

    // Takes a design in place of the one followed and forgets every result of it.
    void adoptDesign(const kelvane::nec::Design& design);
    // The design as the main window now shows it, the ground kept: a running
    // job is stopped and dropped, and results on show become stale.
    void followDesign(const kelvane::nec::Design& design);
    // Another ground is another antenna: every result goes. False when the
    // ground is the one followed already.
    bool setGround(kelvane::nec::Ground ground);
    // How the wire hangs and what covers it, for every job from now on; false
    // when they are the design's already.
    bool setWire(const kelvane::nec::Shape& shape, const std::optional<kelvane::nec::Insulation>& insulation);
    const kelvane::nec::Design& design() const { return m_design; }
    bool hasDesign() const { return m_hasDesign; }

    void setEnginePath(const QString& path);
    QString enginePath() const { return m_enginePath; }
    void setEngineTimeLimit(std::chrono::milliseconds limit);
    std::chrono::milliseconds engineTimeLimit() const { return m_timeLimit; }
    void setReferenceImpedance(double ohm) { m_referenceOhm = ohm; }
    // True when the engine can be found; otherwise says so with engineMissing().
    bool engineReady();

    void runCheck() { start(Job::Check); }
    void refine() { start(Job::Refine); }
    // Stops the running job; it ends as cancelled, and a job waiting for it is dropped.
    void cancel();

    Job job() const { return m_job; }
    bool isBusy() const { return m_job != Job::None; }
    bool isStale() const { return m_stale; }
    // The check of the window's lengths on show, if one has finished.
    const kelvane::nec::CheckReport* report() const { return m_report ? &*m_report : nullptr; }
    // The antenna the results describe: the refined one once its check has
    // run, else the window's. Only while a check is on show.
    const kelvane::nec::CheckReport& shownReport() const;
    bool refinedShown() const { return m_refinedShown; }
    // A refinement has ended and what it found (or why not) is on show.
    bool refinementShown() const { return m_refinementShown; }
    // The last refinement, running or ended; null once dropped.
    const kelvane::nec::RobustRefineStudy* refinement() const { return m_refine.get(); }
    // The refinement on show, when it converged for the design followed.
    const kelvane::nec::RobustRefineResult* currentRefinement() const;
    const kelvane::nec::NecCheck& check() const { return m_check; }
    const kelvane::nec::NecCheck& refinedCheck() const { return m_refinedCheck; }
    // The lengths the antenna is cut to: the refined ones once there are some
    // for the design followed, else the window's.
    kelvane::nec::Design lengthsToCut() const;

    ChooseCSweep& chooseC() { return m_chooseC; }
    TrimJob& trim() { return m_trim; }
    const TrimJob& trim() const { return m_trim; }

signals:
    void stateChanged();
    void busyChanged(bool busy);
    // A job has started or ended (Job::None).
    void jobChanged(CheckSession::Job job);
    void progress(int done, int total);
    void designChanged();
    // The design or the lengths to cut have settled: views that answer for one
    // design follow them.
    void designSettled();
    void checkCleared(CheckSession::Cleared why);
    void refinementCleared();
    // The refined antenna took the window's place in the results, or the other way.
    void shownAntennaChanged();
    void jobStarted(CheckSession::Job job);
    void noDesign();
    void engineMissing(const kelvane::nec::Reason& reason);
    void designRefused(const QList<kelvane::nec::Reason>& problems);
    // The design changed while a job ran; that job has been stopped.
    void runningJobDropped();
    // Its report is on show, or report() is null and check() says why.
    void checkFinished();
    // The refinement has ended; refinement() says how. A check of the refined
    // lengths may follow.
    void refinementEnded(const kelvane::nec::StudyStats& stats);
    // The check of the refined lengths has ended; refinedShown() and
    // refinedCheck() say how.
    void refinedCheckFinished();
    // The refinement and the check of its lengths, if one ran, have ended.
    void refineFinished();

private:
    void start(Job job);
    void setJob(Job job);
    void setStale(bool stale);
    void clearCheck(Cleared why = Cleared::NothingYet);
    void clearRefinement();
    void stopEngines();
    void startPending();
    kelvane::nec::BandCheckOptions checkOptions() const;
    void onStudyFinished(const kelvane::nec::StudyStats& stats);
    void onCheckFinished();
    void onRefinedCheckFinished();

    kelvane::nec::Design m_design;
    bool m_hasDesign = false;
    Job m_job = Job::None;
    Job m_pending = Job::None;  // to start once a cancelled job has ended
    bool m_discard = false;     // the running job's results belong to a design no longer followed
    bool m_stale = false;       // what is on show belongs to an earlier design
    bool m_refinedShown = false;
    bool m_refinementShown = false;
    std::optional<kelvane::nec::CheckReport> m_report;
    std::unique_ptr<kelvane::nec::RobustRefineStudy> m_refine;
    kelvane::nec::Design m_refinedDesign;
    QString m_enginePath;
    std::chrono::milliseconds m_timeLimit = kelvane::nec::EngineRunner::defaultTimeLimit;
    double m_referenceOhm = kelvane::nec::defaultReferenceOhm;

    ChooseCSweep m_chooseC;
    TrimJob m_trim;
    // Last, so that they go first: the engines are stopped before the studies go.
    kelvane::nec::StudyRunner m_runner;
    kelvane::nec::NecCheck m_check;         // the window's lengths
    kelvane::nec::NecCheck m_refinedCheck;  // the refined lengths, for the dashed curves
};

} // namespace kelvane::neccheck
