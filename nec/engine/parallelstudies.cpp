#include "nec/engine/parallelstudies.h"

#include <QThread>

namespace kelvane::nec {

ParallelStudies::ParallelStudies(QObject* parent) : QObject(parent), m_parallel(std::max(1, QThread::idealThreadCount()))
{
}

ParallelStudies::~ParallelStudies() = default;  // each runner's engine kills its process

void ParallelStudies::setParallelRuns(int n)
{
    if (!m_running)
        m_parallel = std::max(1, n);
}

void ParallelStudies::start(const QList<Study*>& studies)
{
    if (m_running)
        return;
    m_studies = studies;
    m_next = 0;
    m_done = 0;
    m_completed = 0;
    m_cancelled = false;
    m_running = true;
    m_slots.clear();
    m_slotStudy.clear();
    const std::size_t slotCount = std::size_t(std::min<qsizetype>(m_parallel, std::max<qsizetype>(1, studies.size())));
    for (std::size_t s = 0; s < slotCount; ++s) {
        auto runner = std::make_unique<StudyRunner>();
        runner->engine().setEnginePath(m_enginePath);
        runner->engine().setTimeLimit(m_timeLimit);
        connect(runner.get(), &StudyRunner::finished, this, [this, s] { onSlotFinished(s); });
        m_slots.push_back(std::move(runner));
        m_slotStudy.push_back(-1);
    }
    emit progress(0, int(m_studies.size()));
    if (m_studies.isEmpty()) {
        m_running = false;
        QMetaObject::invokeMethod(this, [this] { emit finished(false); }, Qt::QueuedConnection);
        return;
    }
    for (std::size_t s = 0; s < slotCount; ++s)
        startNext(s);
}

void ParallelStudies::startNext(std::size_t slot)
{
    if (m_cancelled || m_next >= m_studies.size()) {
        m_slotStudy[slot] = -1;
        return;
    }
    m_slotStudy[slot] = m_next;
    m_slots[slot]->start(m_studies[m_next++]);
}

void ParallelStudies::onSlotFinished(std::size_t slot)
{
    const int index = m_slotStudy[slot];
    if (index < 0)
        return;
    ++m_done;
    if (!cutShort(*m_studies[index]))
        ++m_completed;
    emit studyFinished(index);
    emit progress(m_completed, int(m_studies.size()));
    startNext(slot);
    if (m_done == m_studies.size()) {
        m_running = false;
        // Only what the cancel stopped makes the run a cancelled one: a cancel
        // that came after the last engine had ended, its result on the way,
        // stopped nothing.
        emit finished(m_completed < m_studies.size());
    }
}

bool ParallelStudies::cutShort(const Study& study) const
{
    return m_cancelled && study.error().code == ReasonCode::Cancelled;
}

void ParallelStudies::cancel()
{
    if (!m_running || m_cancelled)
        return;
    m_cancelled = true;
    // The studies that never started end here; the running ones when their engine stops.
    for (int i = m_next; i < m_studies.size(); ++i)
        m_studies[i]->stop(because(ReasonCode::Cancelled));
    m_done += int(m_studies.size()) - m_next;
    m_next = int(m_studies.size());
    for (const auto& runner : m_slots)
        runner->cancel();
}

int ParallelStudies::runningEngines() const
{
    int n = 0;
    for (const auto& runner : m_slots)
        n += runner->engine().isRunning() ? 1 : 0;
    return n;
}

} // namespace kelvane::nec
