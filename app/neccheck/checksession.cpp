#include "app/neccheck/checksession.h"

#include <utility>

using namespace kelvane::nec;

namespace kelvane::neccheck {

CheckSession::CheckSession(QObject* parent) : QObject(parent)
{
    connect(&m_runner, &StudyRunner::finished, this, &CheckSession::onStudyFinished);
    connect(&m_runner, &StudyRunner::progress, this, &CheckSession::progress);
    connect(&m_check, &NecCheck::finished, this, &CheckSession::onCheckFinished);
    connect(&m_check, &NecCheck::progress, this, &CheckSession::progress);
    connect(&m_refinedCheck, &NecCheck::finished, this, &CheckSession::onRefinedCheckFinished);
    connect(&m_refinedCheck, &NecCheck::progress, this, &CheckSession::progress);
}

CheckSession::~CheckSession()
{
    // The engines stop on their way out; a study that hears its engine end
    // then must find no one to tell, as whoever listened is going too.
    blockSignals(true);
    disconnect(&m_runner, nullptr, this, nullptr);
    disconnect(&m_check, nullptr, this, nullptr);
    disconnect(&m_refinedCheck, nullptr, this, nullptr);
}

void CheckSession::adoptDesign(const Design& design)
{
    m_design = design;
    m_hasDesign = true;
    emit designChanged();
    clearCheck();
    clearRefinement();
    emit designSettled();
}

void CheckSession::followDesign(const Design& design)
{
    Design followed = design;
    followed.ground = m_design.ground;
    if (m_hasDesign && sameDesign(followed, m_design))
        return;
    const bool hadResults = m_report || m_refinementShown;
    m_design = followed;
    m_hasDesign = true;
    emit designChanged();
    if (isBusy()) {
        // What is running simulates the earlier design: it is stopped and its
        // results are dropped.
        if (m_job == Job::Check)
            clearCheck(Cleared::DesignChanged);
        m_pending = Job::None;
        m_discard = true;
        stopEngines();
        emit runningJobDropped();
    }
    if (hadResults)
        setStale(true);
    emit designSettled();
}

bool CheckSession::setGround(Ground ground)
{
    if (ground == m_design.ground)
        return false;
    m_design.ground = ground;
    emit designChanged();
    clearCheck();
    clearRefinement();
    emit designSettled();
    return true;
}

bool CheckSession::setWire(const Shape& shape, const std::optional<Insulation>& insulation)
{
    Design wired = m_design;
    wired.shape = shape;
    wired.insulation = insulation;
    if (sameDesign(wired, m_design))
        return false;
    m_design = wired;
    emit designChanged();
    clearCheck();
    clearRefinement();
    emit designSettled();
    return true;
}

void CheckSession::setEnginePath(const QString& path)
{
    m_enginePath = path;
    m_runner.engine().setEnginePath(path);
    m_chooseC.setEnginePath(path);
    m_trim.setEnginePath(path);
    if (!isBusy())
        engineReady();
}

void CheckSession::setEngineTimeLimit(std::chrono::milliseconds limit)
{
    m_timeLimit = limit;
    m_runner.engine().setTimeLimit(limit);
    m_chooseC.setTimeLimit(limit);
    m_trim.setTimeLimit(limit);
}

bool CheckSession::engineReady()
{
    if (!m_runner.engine().resolvedEngine().isEmpty())
        return true;
    emit engineMissing(m_runner.engine().missingEngine());
    clearCheck(Cleared::EngineMissing);
    return false;
}

void CheckSession::cancel()
{
    m_pending = Job::None;
    stopEngines();
}

void CheckSession::stopEngines()
{
    m_runner.cancel();
    m_check.cancel();
    m_refinedCheck.cancel();
}

const CheckReport& CheckSession::shownReport() const
{
    return m_refinedShown ? m_refinedCheck.report() : *m_report;
}

const RobustRefineResult* CheckSession::currentRefinement() const
{
    if (m_stale || !m_refine || !m_refine->converged() || !sameDesign(m_refine->start(), m_design))
        return nullptr;
    return &m_refine->result();
}

Design CheckSession::lengthsToCut() const
{
    Design cut = m_design;
    if (m_refine && m_refine->converged() && sameDesign(m_refine->start(), m_design)) {
        cut.s1M = m_refine->result().s1M;
        cut.s2M = m_refine->result().s2M;
    }
    return cut;
}

BandCheckOptions CheckSession::checkOptions() const
{
    BandCheckOptions options;
    options.referenceOhm = m_referenceOhm;
    options.enginePath = m_enginePath;
    options.timeLimit = m_timeLimit;
    return options;
}

void CheckSession::setJob(Job job)
{
    const bool was = isBusy();
    m_job = job;
    emit jobChanged(job);
    emit stateChanged();
    if (was != isBusy())
        emit busyChanged(isBusy());
}

void CheckSession::setStale(bool stale)
{
    m_stale = stale;
    emit stateChanged();
}

void CheckSession::clearCheck(Cleared why)
{
    setStale(false);
    m_refinedShown = false;
    m_report.reset();
    emit checkCleared(why);
    // Without this, a refinement of an earlier design would stay on show
    // beside the check of this one as if it were this one's. One still running
    // is dropped when it ends.
    if (m_refine && m_job != Job::Refine && !sameDesign(m_refine->start(), m_design)) {
        m_refine.reset();
        clearRefinement();
    }
    emit stateChanged();
}

void CheckSession::clearRefinement()
{
    setStale(false);
    m_refinementShown = false;
    emit refinementCleared();
    // The check on show describes the window's lengths again.
    if (std::exchange(m_refinedShown, false) && m_report)
        emit shownAntennaChanged();
    emit stateChanged();
}

void CheckSession::start(Job job)
{
    if (!m_hasDesign) {
        emit noDesign();
        return;
    }
    if (isBusy()) {
        // Let the running job end first; its results belong to what was asked
        // before and are dropped, even if it ends well before it hears the cancel.
        m_pending = job;
        m_discard = true;
        stopEngines();
        return;
    }
    if (!engineReady())
        return;
    if (const QList<Reason> problems = validate(m_design); !problems.isEmpty()) {
        emit designRefused(problems);
        return;
    }
    if (job == Job::Check) {
        clearCheck(Cleared::Running);
        emit jobStarted(job);
        setJob(job);
        m_check.start(m_design, checkOptions());
    } else if (job == Job::Refine) {
        // The refined antenna is drawn beside the check on show, which must
        // then be the check of the design being refined.
        if (m_stale && m_report)
            clearCheck(Cleared::EarlierDesign);
        clearRefinement();
        m_refine = std::make_unique<RobustRefineStudy>(m_design);
        // Until the new refinement has lengths, the ones to cut are the window's.
        emit designSettled();
        emit jobStarted(job);
        setJob(job);
        m_runner.start(m_refine.get());
    } else if (job == Job::RefinedCheck) {
        emit jobStarted(job);
        setJob(job);
        m_refinedCheck.start(m_refinedDesign, checkOptions());
    }
}

void CheckSession::startPending()
{
    if (m_pending != Job::None)
        start(std::exchange(m_pending, Job::None));
}

void CheckSession::onCheckFinished()
{
    if (m_job != Job::Check)
        return;
    setJob(Job::None);
    if (std::exchange(m_discard, false)) {
        // Asked for before the design changed: nobody waits for it.
    } else if (m_check.succeeded()) {
        m_report = m_check.report();
        emit stateChanged();
        emit checkFinished();
    } else {
        clearCheck(m_check.cancelled() ? Cleared::Cancelled : Cleared::Failed);
        emit checkFinished();
    }
    startPending();
}

void CheckSession::onStudyFinished(const StudyStats& stats)
{
    if (m_job != Job::Refine)
        return;
    setJob(Job::None);
    bool refinedCheck = false;
    if (std::exchange(m_discard, false)) {
        m_refine.reset();
    } else {
        if (m_refine) {
            m_refinementShown = true;
            emit refinementEnded(stats);
        }
        // Draw the refined antenna beside the window's, once a check is on show.
        refinedCheck = m_refine && m_refine->converged() && m_report && m_pending == Job::None;
        if (!refinedCheck)
            emit refineFinished();
    }
    if (refinedCheck) {
        m_refinedDesign = m_design;
        m_refinedDesign.s1M = m_refine->result().s1M;
        m_refinedDesign.s2M = m_refine->result().s2M;
        start(Job::RefinedCheck);
        return;
    }
    startPending();
}

void CheckSession::onRefinedCheckFinished()
{
    if (m_job != Job::RefinedCheck)
        return;
    setJob(Job::None);
    if (std::exchange(m_discard, false)) {
        // As with the check: it belongs to an earlier design.
    } else {
        if (m_refinedCheck.succeeded() && m_report) {
            // From now on the results describe the antenna to build.
            m_refinedShown = true;
            emit shownAntennaChanged();
            emit stateChanged();
        }
        emit refinedCheckFinished();
        emit refineFinished();
    }
    startPending();
}

} // namespace kelvane::neccheck
