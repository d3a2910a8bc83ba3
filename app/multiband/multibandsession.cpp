#include "app/multiband/multibandsession.h"

#include "nec/reason.h"

#include <utility>

namespace kelvane::multiband {

using nec::ReasonCode;

MultibandSession::MultibandSession(QObject* parent) : QObject(parent)
{
    m_value = design::multibandDesignerValueOf({}, nec::Ground::FreeSpace, {});
    connect(&m_runner, &nec::StudyRunner::finished, this, &MultibandSession::onStudyFinished);
    connect(&m_runner, &nec::StudyRunner::progress, this, &MultibandSession::progress);
    connect(&m_check, &nec::NecCheck::finished, this, &MultibandSession::onCheckFinished);
    connect(&m_check, &nec::NecCheck::progress, this, &MultibandSession::progress);
}

MultibandSession::~MultibandSession()
{
    // The engines stop on their way out and must find no one to tell.
    blockSignals(true);
    disconnect(&m_runner, nullptr, this, nullptr);
    disconnect(&m_check, nullptr, this, nullptr);
}

void MultibandSession::setInputs(const calc::MultibandInputs& inputs)
{
    if (design::sameInputs(inputs, m_value.inputs))
        return;
    m_value = design::multibandDesignerValueOf(inputs, m_value.ground, m_value.wire);
    designChanged();
}

void MultibandSession::takeDesign(const design::MultibandDesignerValue& value)
{
    m_value = design::multibandDesignerValueOf(value.inputs, value.ground, value.wire);
    designChanged();
    if (value.refined && value.refined->ground == value.ground) {
        m_value.refined = value.refined;
        m_referenceOhm = value.refined->referenceOhm;
    }
}

void MultibandSession::setGround(nec::Ground ground)
{
    if (ground == m_value.ground)
        return;
    m_value.ground = ground;
    designChanged();
}

void MultibandSession::setWire(const design::WireAsHung& wire)
{
    if (wire == m_value.wire)
        return;
    m_value.wire = wire;
    designChanged();
}

void MultibandSession::setReferenceImpedance(double ohm)
{
    m_referenceOhm = ohm;
    if (m_value.refined)
        m_value.refined->referenceOhm = ohm;
}

// Whatever was found, or is being found, belongs to the design before.
void MultibandSession::designChanged()
{
    m_value.refined.reset();
    emit valueChanged();
    if (m_trimTable) {
        m_trimTable.reset();
        emit trimTableChanged();
    }
    if (isBusy() && !m_discard) {
        m_discard = true;
        m_runner.cancel();
        m_check.cancel();
        emit runningJobDropped();
    }
    if ((m_report || m_refinement) && !m_stale) {
        m_stale = true;
        emit resultsChanged();
    }
}

void MultibandSession::setEnginePath(const QString& path)
{
    m_enginePath = path;
    m_runner.engine().setEnginePath(path);
}

void MultibandSession::setEngineTimeLimit(std::chrono::milliseconds limit)
{
    m_timeLimit = limit;
    m_runner.engine().setTimeLimit(limit);
}

bool MultibandSession::engineReady()
{
    if (!m_runner.engine().resolvedEngine().isEmpty())
        return true;
    emit engineMissing(m_runner.engine().missingEngine());
    return false;
}

void MultibandSession::refine()
{
    if (isBusy()) {
        // Only a dropped job is waited for; a current one is not run twice.
        m_pending = m_discard;
        return;
    }
    startRefinement();
}

void MultibandSession::startRefinement()
{
    if (!engineReady())
        return;
    if (!m_value.firstLengths.ok()) {
        emit failed(nec::because(ReasonCode::InvalidDesign));
        return;
    }
    const nec::MultibandDesign start = m_value.lineModelDesign();
    if (const nec::Reason problems = nec::designProblems(start); problems.isSet()) {
        emit failed(problems);
        return;
    }
    m_study = std::make_unique<nec::MultibandRefineStudy>(start);
    setPhase(Phase::Refine);
    m_runner.start(m_study.get());
}

void MultibandSession::measureTrim()
{
    if (isBusy() || !engineReady())
        return;
    if (!m_value.firstLengths.ok()) {
        emit failed(nec::because(ReasonCode::InvalidDesign));
        return;
    }
    const nec::MultibandDesign antenna = m_value.antennaToBuild();
    if (const nec::Reason problems = nec::designProblems(antenna); problems.isSet()) {
        emit failed(problems);
        return;
    }
    m_trimStudy = std::make_unique<nec::MultibandTrimStudy>(antenna);
    setPhase(Phase::Trim);
    m_runner.start(m_trimStudy.get());
}

void MultibandSession::onTrimFinished()
{
    const std::unique_ptr<nec::MultibandTrimStudy> study = std::move(m_trimStudy);
    if (m_discard) {
        endDropped();
        return;
    }
    setPhase(Phase::None);
    if (!study->finished()) {
        emit failed(study->failed() ? study->error() : nec::because(ReasonCode::Cancelled));
        return;
    }
    m_trimTable = study->table();
    emit trimTableChanged();
}

void MultibandSession::cancel()
{
    m_pending = false;
    m_runner.cancel();
    m_check.cancel();
}

void MultibandSession::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    const bool wasBusy = isBusy();
    m_phase = phase;
    emit phaseChanged(phase);
    if (wasBusy != isBusy())
        emit busyChanged(isBusy());
}

void MultibandSession::endDropped()
{
    m_discard = false;
    m_study.reset();
    setPhase(Phase::None);
    if (std::exchange(m_pending, false))
        startRefinement();
}

void MultibandSession::onStudyFinished(const nec::StudyStats& stats)
{
    if (m_phase == Phase::Trim) {
        onTrimFinished();
        return;
    }
    if (m_phase != Phase::Refine)
        return;
    if (m_discard) {
        endDropped();
        return;
    }
    m_stats = stats;
    if (m_study->failed() || !m_study->converged()) {
        const nec::Reason why = m_study->failed() ? m_study->error() : nec::because(ReasonCode::MultibandRefineNotConverged, {double(m_study->result().steps)});
        m_study.reset();
        setPhase(Phase::None);
        emit failed(why);
        return;
    }
    nec::BandCheckOptions options;
    options.referenceOhm = m_referenceOhm;
    options.enginePath = m_enginePath;
    options.timeLimit = m_timeLimit;
    setPhase(Phase::Check);
    m_check.start(m_study->refinedDesign(), options);
}

void MultibandSession::onCheckFinished()
{
    if (m_phase != Phase::Check)
        return;
    if (m_discard) {
        endDropped();
        return;
    }
    if (!m_check.succeeded()) {
        m_study.reset();
        setPhase(Phase::None);
        emit failed(m_check.error());
        return;
    }
    m_refinement = m_study->result();
    m_report = m_check.multibandReport();
    m_study.reset();
    m_stale = false;
    design::MultibandRefined refined;
    refined.sectionsM = m_refinement->sectionsM;
    for (const nec::BandReport& band : m_report->bands)
        refined.resonanceMhz << band.resonanceMhz.value_or(qQNaN());
    refined.ground = m_value.ground;
    refined.referenceOhm = m_referenceOhm;
    m_value.refined = refined;
    setPhase(Phase::None);
    emit resultsChanged();
}

} // namespace kelvane::multiband
