#include "nec/engine/study.h"

namespace kelvane::nec {

StudyStats runStudy(Study& study, EngineRunner& runner)
{
    StudyStats stats;
    QElapsedTimer clock;
    clock.start();
    while (const std::optional<Deck> deck = study.nextRun()) {
        const RunResult r = runner.run(*deck);
        ++stats.runs;
        stats.lastStatus = r.status;
        if (!r.ok()) {
            study.stop(r.error);
            break;
        }
        stats.frequencies += int(r.points.size());
        study.takeOutput(r.output);
        study.takeRun(r.points);
    }
    stats.elapsedMs = clock.elapsed();
    return stats;
}

StudyRunner::StudyRunner(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<StudyStats>();
    connect(&m_engine, &EngineRunner::finished, this, &StudyRunner::onRunFinished);
    connect(&m_engine, &EngineRunner::progress, this, &StudyRunner::onRunProgress);
}

void StudyRunner::start(Study* study)
{
    if (m_study || !study)
        return;
    m_study = study;
    m_stats = {};
    m_clock.start();
    emit progress(0, std::max(1, study->expectedFrequencies()));
    next();
}

void StudyRunner::cancel()
{
    // Between runs the study is already over and its end is on its way.
    if (m_study && m_engine.isRunning())
        m_engine.cancel();  // onRunFinished follows with Cancelled
}

void StudyRunner::next()
{
    if (!m_study)
        return;
    std::optional<Deck> deck;
    if (!m_study->failed())
        deck = m_study->nextRun();
    if (!deck) {
        // Report after this call returns, as after a run.
        QMetaObject::invokeMethod(this, &StudyRunner::end, Qt::QueuedConnection);
        return;
    }
    m_currentRunSize = int(deck->frequenciesMhz.size());
    m_engine.start(*deck);
}

void StudyRunner::onRunFinished(const RunResult& r)
{
    if (!m_study)
        return;
    ++m_stats.runs;
    m_stats.lastStatus = r.status;
    if (!r.ok()) {
        m_study->stop(r.error);
        end();
        return;
    }
    m_stats.frequencies += int(r.points.size());
    m_study->takeOutput(r.output);
    m_study->takeRun(r.points);
    emit progress(m_stats.frequencies, std::max(m_study->expectedFrequencies(), m_stats.frequencies + 1));
    next();
}

void StudyRunner::onRunProgress(int done, int)
{
    if (!m_study)
        return;
    const int sofar = m_stats.frequencies + done;
    emit progress(sofar, std::max(m_study->expectedFrequencies(), m_stats.frequencies + m_currentRunSize));
}

void StudyRunner::end()
{
    if (!m_study)
        return;
    m_stats.elapsedMs = m_clock.elapsed();
    m_study = nullptr;
    emit finished(m_stats);
}

} // namespace kelvane::nec
