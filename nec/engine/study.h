#pragma once

#include "nec/decks/deckwriter.h"
#include "nec/output/outputreader.h"
#include "nec/reason.h"
#include "nec/engine/runner.h"

#include <QObject>

#include <optional>

namespace kelvane::nec {

// A piece of work that needs several engine runs, each chosen from the results
// of the runs before it. It only decides; StudyRunner (in the background) or
// runStudy() (blocking) does the running.
class Study {
public:
    virtual ~Study() = default;

    // The next deck to run, or nothing when the study is over: then it has either
    // its result or an error.
    virtual std::optional<Deck> nextRun() = 0;
    virtual void takeRun(const QList<FeedPoint>& points) = 0;
    // What the engine printed for that run, handed over just before takeRun()
    // to a study that reads more than the feed point (a pattern's average gain).
    virtual void takeOutput(const QByteArray& output) { Q_UNUSED(output); }
    // For a progress bar: about how many frequencies the whole study runs.
    virtual int expectedFrequencies() const = 0;

    // Ends the study from outside: the engine failed or the user cancelled.
    void stop(Reason why) { m_error = std::move(why); }
    bool failed() const { return m_error.isSet(); }
    const Reason& error() const { return m_error; }

protected:
    void fail(Reason why) { m_error = std::move(why); }

private:
    Reason m_error;
};

struct StudyStats {
    int runs = 0;
    int frequencies = 0;
    qint64 elapsedMs = 0;
    RunResult::Status lastStatus = RunResult::Status::Ok;
};

// Runs a study to its end, blocking.
StudyStats runStudy(Study& study, EngineRunner& runner);

// Runs a study in the background, one engine run after another, so that a window
// stays responsive. The study must outlive the run.
class StudyRunner : public QObject {
    Q_OBJECT
public:
    explicit StudyRunner(QObject* parent = nullptr);

    EngineRunner& engine() { return m_engine; }
    bool isRunning() const { return m_study != nullptr; }
    // Ignored while a study is running.
    void start(Study* study);
    // Stops the running engine: the study ends as cancelled and finished() follows.
    void cancel();

signals:
    // Frequencies done of about how many in all.
    void progress(int done, int total);
    void finished(const kelvane::nec::StudyStats& stats);

private:
    void next();
    void onRunFinished(const RunResult& result);
    void onRunProgress(int done, int total);
    void end();

    EngineRunner m_engine;
    Study* m_study = nullptr;
    StudyStats m_stats;
    QElapsedTimer m_clock;
    int m_currentRunSize = 0;
};

} // namespace kelvane::nec

Q_DECLARE_METATYPE(kelvane::nec::StudyStats)
