/*
 * Tests how EngineRunner finds, starts, watches and stops the nec2c process and turns its output
 * into results. Most tests use a fake engine script, steered through environment variables that
 * the child process inherits, so each sets its mode before starting a run. Failures are tried
 * through both the blocking run() and the asynchronous start() with its finished signal, and must
 * read the same either way. TMPDIR points to a folder of the test's own, where anything left after
 * a run shows up as a failure.
 */
#include "nec/engine/runner.h"
#include "necdesigns.h"
#include "necsentence.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::nec;
using namespace std::chrono_literals;

namespace {

const QString fakeEngine = QStringLiteral(NEC_ENGINES "/fake_nec2c.sh");

// The deck behind the three_frequencies fixture.
Deck threeFrequencies()
{
    // The last number is the count of frequencies. Other tests depend on it: three points,
    // progress "of 3", and the truncated output's "1 of 3".
    const auto deck = writeDeck(necdesigns::twentyFifteen(), {{13.0, 0.5, 3}});
    // QVERIFY returns without a value and so cannot be used in a function that returns a Deck;
    // qFatal ends the program instead.
    if (!deck.ok())
        qFatal("%s", qPrintable(sentence(deck.error())));
    return deck.value();
}

void fake(const char* mode, const QString& output = QString())
{
    // Both variables stay set for later tests, so each call writes both. Otherwise an output path
    // from an earlier test would remain in force.
    qputenv("FAKE_NEC2C_MODE", mode);
    qputenv("FAKE_NEC2C_OUTPUT", output.toLocal8Bit());
}

RunResult awaitFinished(QSignalSpy& spy)
{
    // wait() only notices signals emitted after it is called, so one already recorded is taken
    // without waiting. After 20 s without an answer the caller gets a default RunResult. Taking
    // the signal out of the spy lets cancel() check afterwards that no second one arrived.
    if (spy.isEmpty() && !spy.wait(20000))
        return {};
    return spy.takeFirst().at(0).value<RunResult>();
}

} // namespace

class TestRunner : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;  // the runner's temporary folders go in here, to see them removed

    // Hidden entries count too, since a leftover with a leading dot would otherwise be missed. The
    // entries "." and ".." are left out because they exist in an empty folder as well.
    bool tmpIsEmpty() const { return QDir(m_tmp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // Qt Test calls this slot before the others, so the variable is in place before a runner
        // creates its first temporary folder.
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
        QCOMPARE(QDir::tempPath(), QDir(m_tmp.path()).canonicalPath());
    }

    void missingEngine_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such file") << "/nonexistent/nec2c"
                                      << "The NEC-2 engine nec2c was not found at /nonexistent/nec2c. Install the "
                                         "Debian package nec2c (sudo apt install nec2c) and try again.";
        // This file exists but is not meant to be run. The user gets the same message as for a
        // file that is not there.
        QTest::newRow("not executable") << QStringLiteral(NEC_FIXTURES "/three_frequencies.nec")
                                        << "The NEC-2 engine nec2c was not found at " NEC_FIXTURES "/three_frequencies.nec. "
                                           "Install the Debian package nec2c (sudo apt install nec2c) and try again.";
    }

    void missingEngine()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        EngineRunner runner;
        runner.setEnginePath(path);
        QVERIFY(runner.resolvedEngine().isEmpty());
        const RunResult blocking = runner.run(threeFrequencies());
        QCOMPARE(blocking.status, RunResult::Status::EngineMissing);
        QCOMPARE(sentence(blocking.error), message);

        // The spy must be connected before start(), or it could miss the signal.
        QSignalSpy spy(&runner, &EngineRunner::finished);
        runner.start(threeFrequencies());
        QVERIFY(spy.isEmpty());  // answered after start() returned
        const RunResult async = awaitFinished(spy);
        QCOMPARE(async.status, RunResult::Status::EngineMissing);
        QCOMPARE(sentence(async.error), message);
        QVERIFY(tmpIsEmpty());
    }

    void missingFromPath()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", m_tmp.path().toLocal8Bit());
        EngineRunner runner;
        const QString message = sentence(runner.missingEngine());
        const bool found = !runner.resolvedEngine().isEmpty();
        // The search path is restored before the first check, because a failing QVERIFY returns at
        // once and would leave the later tests with the wrong PATH. That is why the answers are
        // kept in variables.
        qputenv("PATH", path);
        QVERIFY(!found);
        QCOMPARE(message, QStringLiteral("The NEC-2 engine nec2c was not found on the search path. Install the "
                                         "Debian package nec2c (sudo apt install nec2c) and try again."));
    }

    void fixedArgumentsAndOutputRead()
    {
        fake("copy", QStringLiteral(NEC_FIXTURES "/three_frequencies.out"));
        EngineRunner runner;
        runner.setEnginePath(fakeEngine);
        const RunResult r = runner.run(threeFrequencies());
        QVERIFY2(r.ok(), qPrintable(sentence(r.error)));
        QCOMPARE(r.points.size(), 3);
        // The numbers are read from a recorded output, so they can be compared exactly;
        // realEngine() has to allow 0.01 ohm.
        QCOMPARE(r.points[1].impedanceOhm, std::complex<double>(60.527, 24.388));
        QVERIFY(tmpIsEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        QTest::newRow("exit code, no output") << QByteArray("fail") << QString() << "nec2c wrote no output (exit code 3).";
        QTest::newRow("crash") << QByteArray("crash") << QString() << "nec2c crashed.";
        QTest::newRow("engine error") << QByteArray("copy") << QStringLiteral(NEC_FIXTURES "/load_error.out")
                                      << "nec2c reported an error: LOADING DATA CARD ERROR, NO SEGMENT HAS AN ITAG = 4";
        // The recording breaks off inside a number, "6.0527E+0", after one complete frequency. The
        // message quotes that last line so the user can see where the output ended.
        QTest::newRow("truncated") << QByteArray("copy") << QStringLiteral(NEC_FIXTURES "/truncated.out")
                                   << "nec2c's output ends early, after 1 of 3 frequencies; its last line reads "
                                      "\"1 14 1.0000E+00 0.0000E+00 1.4214E-02 -5.7272E-03 6.0527E+0\".";
    }

    void failures()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QString, output);
        QFETCH(QString, message);
        fake(mode.constData(), output);
        EngineRunner runner;
        runner.setEnginePath(fakeEngine);
        const RunResult blocking = runner.run(threeFrequencies());
        QCOMPARE(blocking.status, RunResult::Status::Failed);
        QCOMPARE(sentence(blocking.error), message);
        // Holds for the truncated output too: the one frequency that was complete is not passed on
        // as a partial result.
        QVERIFY(blocking.points.isEmpty());

        QSignalSpy spy(&runner, &EngineRunner::finished);
        runner.start(threeFrequencies());
        const RunResult async = awaitFinished(spy);
        QCOMPARE(async.status, RunResult::Status::Failed);
        QCOMPARE(sentence(async.error), message);
        QVERIFY(tmpIsEmpty());
    }

    void timeLimit()
    {
        fake("slow");
        EngineRunner runner;
        runner.setEnginePath(fakeEngine);
        runner.setTimeLimit(300ms);
        const RunResult blocking = runner.run(threeFrequencies());
        QCOMPARE(sentence(blocking.error), QStringLiteral("nec2c did not finish within 0.3 s and was stopped."));

        QSignalSpy spy(&runner, &EngineRunner::finished);
        runner.start(threeFrequencies());
        const RunResult async = awaitFinished(spy);
        QCOMPARE(async.status, RunResult::Status::Failed);
        QCOMPARE(sentence(async.error), QStringLiteral("nec2c did not finish within 0.3 s and was stopped."));
        QVERIFY(tmpIsEmpty());
    }

    void cancel()
    {
        fake("slow");
        EngineRunner runner;
        runner.setEnginePath(fakeEngine);
        QSignalSpy spy(&runner, &EngineRunner::finished);
        QSignalSpy started(&runner, &EngineRunner::started);
        runner.start(threeFrequencies());
        QVERIFY(runner.isRunning());
        runner.start(threeFrequencies());  // ignored while running
        // isRunning() is already true before the process is up. Waiting for started makes sure
        // that cancel() meets a live process.
        QVERIFY(started.wait(10000));
        runner.cancel();
        const RunResult r = awaitFinished(spy);
        QCOMPARE(r.status, RunResult::Status::Cancelled);
        QCOMPARE(sentence(r.error), QStringLiteral("Cancelled."));
        QVERIFY(!runner.isRunning());
        // Runs the event loop for another 50 ms, so that a late signal from the killed process or
        // from the ignored second start() would be recorded before the next check.
        QTest::qWait(50);
        QVERIFY(spy.isEmpty());  // one answer only
        QVERIFY(tmpIsEmpty());
    }

    void destroyedWhileRunning()
    {
        fake("slow");
        QElapsedTimer clock;
        clock.start();
        {
            // The block ends the runner's life while the engine is still busy. Its destructor has
            // to stop the process and remove the temporary folder, without waiting for the slow
            // engine to finish.
            EngineRunner runner;
            runner.setEnginePath(fakeEngine);
            QSignalSpy started(&runner, &EngineRunner::started);
            runner.start(threeFrequencies());
            QVERIFY(started.wait(10000));
        }
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(tmpIsEmpty());
    }

    void progress()
    {
        fake("progress", QStringLiteral(NEC_FIXTURES "/three_frequencies.out"));
        EngineRunner runner;
        runner.setEnginePath(fakeEngine);
        QSignalSpy progress(&runner, &EngineRunner::progress);
        QSignalSpy spy(&runner, &EngineRunner::finished);
        runner.start(threeFrequencies());
        const RunResult r = awaitFinished(spy);
        QVERIFY2(r.ok(), qPrintable(sentence(r.error)));
        QVERIFY(!progress.isEmpty());
        // The two arguments are the frequencies done and the total. Only the first signal is
        // checked, not how many arrive.
        QCOMPARE(progress.first().at(0).toInt(), 1);
        QCOMPARE(progress.first().at(1).toInt(), 3);
    }

    void realEngine()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty())
            QSKIP("nec2c is not installed (Debian package nec2c); the real engine is not tried.");
        qunsetenv("FAKE_NEC2C_MODE");
        EngineRunner runner;
        const RunResult r = runner.run(threeFrequencies());
        QVERIFY2(r.ok(), qPrintable(sentence(r.error)));
        QCOMPARE(r.points.size(), 3);
        // The same deck as the fixture, so the same numbers.
        QVERIFY(std::abs(r.points[0].impedanceOhm - std::complex<double>(49.082, -102.65)) < 0.01);
        QVERIFY(std::abs(r.points[2].impedanceOhm - std::complex<double>(79.118, 197.20)) < 0.01);
        QVERIFY(r.points[2].efficiencyPercent.has_value());
        QVERIFY(tmpIsEmpty());

        // A deck the engine refuses: its own words and its exit code come back.
        QFile bad(QStringLiteral(NEC_FIXTURES "/load_error.nec"));
        QVERIFY(bad.open(QIODevice::ReadOnly));
        Deck deck = threeFrequencies();
        // Only the text is replaced; the deck keeps its design and its three frequencies.
        deck.text = bad.readAll();
        const RunResult refused = runner.run(deck);
        QCOMPARE(refused.status, RunResult::Status::Failed);
        // Here the exit code follows the engine's words. The recorded output of the same error in
        // failures() gives the sentence without it.
        QCOMPARE(sentence(refused.error), QStringLiteral("nec2c reported an error: LOADING DATA CARD ERROR, NO SEGMENT HAS AN ITAG = 4 "
                                               "(exit code 255)"));
        QVERIFY(tmpIsEmpty());
    }
};

// The asynchronous runs and the waiting spies need an event loop, which requires at least a
// QCoreApplication.
QTEST_GUILESS_MAIN(TestRunner)
#include "tst_runner.moc"
