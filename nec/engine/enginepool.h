#pragma once

#include "nec/engine/runner.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <vector>

namespace kelvane::nec {

// Runs decks in separate engine processes, at most `size` at once; more are
// queued. Every finished run is reported with the number start() gave it.
// cancel() kills every running engine at once and drops the queue.
class EnginePool : public QObject {
    Q_OBJECT
public:
    explicit EnginePool(QObject* parent = nullptr);
    ~EnginePool() override;

    void setSize(int size);  // 0 or less: QThread::idealThreadCount()
    int size() const { return int(m_engines.size()); }
    void setEnginePath(const QString& path);
    // For each run, on every engine.
    void setTimeLimit(std::chrono::milliseconds limit);
    QString resolvedEngine() const;
    Reason missingEngine() const;

    // Queues a run; returns its number.
    int start(const Deck& deck);
    void cancel();
    bool isBusy() const;
    int running() const;

signals:
    void finished(int job, const kelvane::nec::RunResult& result);
    // Frequencies written by the running engines, summed.
    void progress(int done);

private:
    struct Slot;
    void launch();
    void onEngineFinished(Slot* slot, const RunResult& result);

    QString m_enginePath;
    std::chrono::milliseconds m_timeLimit = EngineRunner::defaultTimeLimit;
    std::vector<std::unique_ptr<Slot>> m_engines;
    QList<std::pair<int, Deck>> m_queue;
    int m_nextJob = 0;
};

} // namespace kelvane::nec
