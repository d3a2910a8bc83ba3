#include "nec/engine/enginepool.h"

#include <QThread>

namespace kelvane::nec {

struct EnginePool::Slot {
    EngineRunner runner;
    int job = -1;       // the run in progress, or -1
    int written = 0;    // frequencies its engine has written so far
};

EnginePool::EnginePool(QObject* parent) : QObject(parent)
{
    setSize(0);
}

EnginePool::~EnginePool() = default;

void EnginePool::setSize(int size)
{
    if (isBusy())
        return;
    if (size <= 0)
        size = std::max(1, QThread::idealThreadCount());
    m_engines.clear();
    for (int i = 0; i < size; ++i) {
        auto slot = std::make_unique<Slot>();
        Slot* s = slot.get();
        s->runner.setEnginePath(m_enginePath);
        s->runner.setTimeLimit(m_timeLimit);
        connect(&s->runner, &EngineRunner::finished, this, [this, s](const RunResult& r) { onEngineFinished(s, r); });
        connect(&s->runner, &EngineRunner::progress, this, [this, s](int done, int) {
            s->written = done;
            int sum = 0;
            for (const auto& e : m_engines)
                sum += e->job >= 0 ? e->written : 0;
            emit progress(sum);
        });
        m_engines.push_back(std::move(slot));
    }
}

void EnginePool::setEnginePath(const QString& path)
{
    m_enginePath = path;
    for (const auto& e : m_engines)
        e->runner.setEnginePath(path);
}

void EnginePool::setTimeLimit(std::chrono::milliseconds limit)
{
    m_timeLimit = limit;
    for (const auto& e : m_engines)
        e->runner.setTimeLimit(limit);
}

QString EnginePool::resolvedEngine() const
{
    return m_engines.front()->runner.resolvedEngine();
}

Reason EnginePool::missingEngine() const
{
    return m_engines.front()->runner.missingEngine();
}

int EnginePool::start(const Deck& deck)
{
    const int job = m_nextJob++;
    m_queue.append({job, deck});
    launch();
    return job;
}

void EnginePool::launch()
{
    for (const auto& e : m_engines) {
        if (m_queue.isEmpty())
            return;
        if (e->job >= 0)
            continue;
        auto [job, deck] = m_queue.takeFirst();
        e->job = job;
        e->written = 0;
        e->runner.start(deck);
    }
}

void EnginePool::cancel()
{
    m_queue.clear();
    // Every engine is killed here and now; each reports Cancelled afterwards.
    for (const auto& e : m_engines)
        if (e->job >= 0)
            e->runner.cancel();
}

bool EnginePool::isBusy() const
{
    return running() > 0 || !m_queue.isEmpty();
}

int EnginePool::running() const
{
    int n = 0;
    for (const auto& e : m_engines)
        n += e->job >= 0 ? 1 : 0;
    return n;
}

void EnginePool::onEngineFinished(Slot* slot, const RunResult& result)
{
    const int job = slot->job;
    slot->job = -1;
    slot->written = 0;
    emit finished(job, result);
    launch();
}

} // namespace kelvane::nec
