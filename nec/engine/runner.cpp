#include "nec/engine/runner.h"

#include "nec/decks/deckbatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kelvane::nec {

namespace {

const QString engineName = QStringLiteral("nec2c");
const QString deckFile = QStringLiteral("design.nec");
const QString outputFile = QStringLiteral("design.out");

RunResult failed(RunResult::Status status, Reason error)
{
    RunResult r;
    r.status = status;
    r.error = std::move(error);
    return r;
}

} // namespace

EngineRunner::EngineRunner(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<RunResult>();
    m_limitTimer.setSingleShot(true);
    connect(&m_limitTimer, &QTimer::timeout, this, &EngineRunner::onTimeLimit);
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, &EngineRunner::pollProgress);

    m_process.setArguments({QStringLiteral("-i"), deckFile, QStringLiteral("-o"), outputFile});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));  // numbers with a point, whatever the user's locale
    m_process.setProcessEnvironment(env);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
}

EngineRunner::~EngineRunner()
{
    if (m_running) {
        m_process.disconnect(this);
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    cleanUp();
}

void EngineRunner::setEnginePath(const QString& path)
{
    m_enginePath = path;
}

QString EngineRunner::resolvedEngine() const
{
    if (m_enginePath.isEmpty())
        return QStandardPaths::findExecutable(engineName);
    const QFileInfo info(m_enginePath);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

Reason EngineRunner::missingEngine() const
{
    if (m_enginePath.isEmpty())
        return because(ReasonCode::EngineNotOnSearchPath);
    return because(ReasonCode::EngineNotAtPath, {}, QStringList{QDir::toNativeSeparators(m_enginePath)});
}

bool EngineRunner::prepare(const Deck& deck, RunResult& failure)
{
    const QString program = resolvedEngine();
    if (program.isEmpty()) {
        failure = failed(RunResult::Status::EngineMissing, missingEngine());
        return false;
    }
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kelvane-nec-XXXXXX"));
    if (!m_dir->isValid()) {
        failure = failed(RunResult::Status::Failed,
                         because(ReasonCode::NoTemporaryFolder, {}, QStringList{m_dir->errorString()}));
        cleanUp();
        return false;
    }
    QFile file(m_dir->filePath(deckFile));
    if (!file.open(QIODevice::WriteOnly) || file.write(deck.text) != deck.text.size() || !file.flush()) {
        failure = failed(RunResult::Status::Failed,
                         because(ReasonCode::InputNotWritten, {}, QStringList{file.errorString()}));
        file.close();
        cleanUp();
        return false;
    }
    file.close();

    m_expected = expectedOutput(deck);
    m_reported = 0;
    m_cancelled = false;
    m_timedOut = false;
    m_process.setProgram(program);
    m_process.setWorkingDirectory(m_dir->path());
    m_running = true;
    m_clock.start();
    return true;
}

void EngineRunner::start(const Deck& deck)
{
    if (m_running)
        return;
    RunResult failure;
    if (!prepare(deck, failure)) {
        // Always answer after start() has returned, as a running engine would.
        QMetaObject::invokeMethod(this, [this, failure] { emit finished(failure); }, Qt::QueuedConnection);
        return;
    }
    connect(&m_process, &QProcess::finished, this, &EngineRunner::onFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &EngineRunner::onErrorOccurred);
    connect(&m_process, &QProcess::started, this, &EngineRunner::started);
    m_limitTimer.start(m_timeLimit);
    m_progressTimer.start();
    m_process.start();
}

RunResult EngineRunner::run(const Deck& deck)
{
    if (m_running)
        return failed(RunResult::Status::Failed, because(ReasonCode::AlreadyRunning));
    RunResult failure;
    if (!prepare(deck, failure))
        return failure;
    m_process.start();
    if (!m_process.waitForStarted(int(m_timeLimit.count()))) {
        const QString why = m_process.errorString();
        cleanUp();
        return failed(RunResult::Status::Failed, because(ReasonCode::EngineNotStarted, {}, QStringList{why}));
    }
    if (!m_process.waitForFinished(int(std::max<qint64>(1, m_timeLimit.count() - m_clock.elapsed())))) {
        m_timedOut = true;
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    return collect(m_process.exitCode(), m_process.exitStatus());
}

void EngineRunner::cancel()
{
    if (!m_running || m_cancelled)
        return;
    m_cancelled = true;
    m_process.kill();  // finished() follows from onFinished
}

void EngineRunner::onFinished(int exitCode, QProcess::ExitStatus status)
{
    finish(collect(exitCode, status));
}

void EngineRunner::onErrorOccurred(QProcess::ProcessError error)
{
    // A crash, a kill or a time-out also ends in finished(); only a failed start does not.
    if (error != QProcess::FailedToStart || !m_running)
        return;
    const QString why = m_process.errorString();
    RunResult r = m_cancelled ? failed(RunResult::Status::Cancelled, because(ReasonCode::Cancelled))
                              : failed(RunResult::Status::Failed, because(ReasonCode::EngineNotStarted, {}, QStringList{why}));
    r.elapsedMs = m_clock.elapsed();
    cleanUp();
    finish(r);
}

void EngineRunner::onTimeLimit()
{
    if (!m_running)
        return;
    m_timedOut = true;
    m_process.kill();
}

void EngineRunner::pollProgress()
{
    if (!m_dir)
        return;
    QFile out(m_dir->filePath(outputFile));
    if (!out.open(QIODevice::ReadOnly))
        return;
    const int done = int(out.read(largestOutput).count("FREQUENCY :"));
    if (done != m_reported) {
        m_reported = done;
        emit progress(std::min<int>(done, int(m_expected.frequenciesMhz.size())), int(m_expected.frequenciesMhz.size()));
    }
}

RunResult EngineRunner::collect(int exitCode, QProcess::ExitStatus status)
{
    RunResult r;
    r.elapsedMs = m_clock.elapsed();
    if (m_cancelled) {
        r.status = RunResult::Status::Cancelled;
        r.error = because(ReasonCode::Cancelled);
    } else if (m_timedOut) {
        r.error = because(ReasonCode::EngineTimedOut, {m_timeLimit.count() / 1000.0});
    } else if (status == QProcess::CrashExit) {
        r.error = because(ReasonCode::EngineCrashed);
    } else {
        QFile out(m_dir->filePath(outputFile));
        QByteArray text;
        if (out.open(QIODevice::ReadOnly)) {
            if (out.size() > largestOutput)
                r.error = because(ReasonCode::OutputTooLarge, {double(out.size())});
            else
                text = out.readAll();
        }
        if (!r.error.isSet()) {
            auto points = readOutput(text, m_expected);
            if (exitCode != 0) {
                r.error = because(ReasonCode::EngineExitCode, {double(exitCode)},
                                  points.ok() ? because(ReasonCode::EngineEndedWithError) : points.error());
            }
            else if (!points.ok())
                r.error = points.error();
            else {
                r.status = RunResult::Status::Ok;
                r.points = std::move(points.value());
                r.output = std::move(text);
            }
        }
    }
    cleanUp();
    return r;
}

void EngineRunner::cleanUp()
{
    m_limitTimer.stop();
    m_progressTimer.stop();
    m_process.disconnect(this);
    m_running = false;
    m_dir.reset();  // removes the folder and everything in it
}

void EngineRunner::finish(RunResult result)
{
    emit finished(result);
}

} // namespace kelvane::nec
