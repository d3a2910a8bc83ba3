#pragma once

#include "nec/decks/deckwriter.h"
#include "nec/output/outputreader.h"
#include "nec/reason.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <memory>

class QTemporaryDir;

namespace kelvane::nec {

struct RunResult {
    enum class Status { Ok, Failed, Cancelled, EngineMissing };
    Status status = Status::Failed;
    QList<FeedPoint> points;  // only when Ok
    QByteArray output;        // the engine's printed output, when Ok (patterns, currents)
    Reason error;             // why there are no points, unless Ok
    qint64 elapsedMs = 0;     // from start to the output read

    bool ok() const { return status == Status::Ok; }
};

// Runs the engine once on one deck: as a separate program with a fixed argument
// list (never through a shell), in a private temporary folder that is removed
// afterwards, with a time limit. start() returns at once and finished() follows;
// run() blocks, for tests and measurements.
class EngineRunner : public QObject {
    Q_OBJECT
public:
    explicit EngineRunner(QObject* parent = nullptr);
    ~EngineRunner() override;

    // The engine program; empty (the default) looks "nec2c" up on PATH.
    void setEnginePath(const QString& path);
    QString enginePath() const { return m_enginePath; }
    // The program that would run, or empty with missingEngine() to show.
    QString resolvedEngine() const;
    Reason missingEngine() const;

    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }
    std::chrono::milliseconds timeLimit() const { return m_timeLimit; }

    bool isRunning() const { return m_running; }
    // Ignored while a run is in progress.
    void start(const Deck& deck);
    // Stops the running engine; finished() then reports Cancelled.
    void cancel();
    RunResult run(const Deck& deck);

    static constexpr std::chrono::milliseconds defaultTimeLimit{60000};
    static constexpr qint64 largestOutput = 64 * 1024 * 1024;

signals:
    // The engine process of a start() is running (a cancel now stops a live engine).
    void started();
    // Frequencies the engine has written so far in this run.
    void progress(int done, int total);
    void finished(const kelvane::nec::RunResult& result);

private:
    bool prepare(const Deck& deck, RunResult& failure);
    RunResult collect(int exitCode, QProcess::ExitStatus status);
    void cleanUp();
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);
    void onTimeLimit();
    void pollProgress();
    void finish(RunResult result);

    QString m_enginePath;
    std::chrono::milliseconds m_timeLimit = defaultTimeLimit;
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_process;
    bool m_running = false;
    QTimer m_limitTimer;
    QTimer m_progressTimer;
    QElapsedTimer m_clock;
    OutputExpectation m_expected;
    int m_reported = 0;
    bool m_cancelled = false;
    bool m_timedOut = false;
};

} // namespace kelvane::nec

Q_DECLARE_METATYPE(kelvane::nec::RunResult)
