#pragma once

#include "nec/engine/study.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <vector>

namespace kelvane::nec {

// Runs many studies side by side, each on its own engine process, as many at a
// time as the machine has cores. The studies must outlive the run.
class ParallelStudies : public QObject {
    Q_OBJECT
public:
    explicit ParallelStudies(QObject* parent = nullptr);
    ~ParallelStudies() override;

    void setEnginePath(const QString& path) { m_enginePath = path; }
    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }
    // At most this many engines at once; the default is the number of cores.
    void setParallelRuns(int n);
    int parallelRuns() const { return m_parallel; }

    bool isRunning() const { return m_running; }
    // Ignored while running.
    void start(const QList<Study*>& studies);
    // Stops every engine at once; the studies not yet over end with "Cancelled."
    // and finished() follows. A cancel that comes when every study has ended
    // already cuts nothing short, and finished() says so.
    void cancel();
    // Engines running at this moment.
    int runningEngines() const;

signals:
    void studyFinished(int index);
    // Studies that ran to their end, well or not; one a cancel cut short is
    // not among them, so the count stays where the work got to.
    void progress(int done, int total);
    // cancelled: a cancel cut at least one study short.
    void finished(bool cancelled);

private:
    void startNext(std::size_t slot);
    void onSlotFinished(std::size_t slot);
    bool cutShort(const Study& study) const;

    QString m_enginePath;
    std::chrono::milliseconds m_timeLimit = EngineRunner::defaultTimeLimit;
    int m_parallel = 1;
    std::vector<std::unique_ptr<StudyRunner>> m_slots;
    std::vector<int> m_slotStudy;  // which study each slot runs, -1 for none
    QList<Study*> m_studies;
    int m_next = 0;
    int m_done = 0;       // studies over, also those a cancel cut short
    int m_completed = 0;  // studies that ran to their end
    bool m_running = false;
    bool m_cancelled = false;
};

} // namespace kelvane::nec
