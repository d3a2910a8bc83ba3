#include "app/neccheck/trimjob.h"

using namespace kelvane::nec;

namespace kelvane::neccheck {

TrimJob::TrimJob(QObject* parent) : QObject(parent)
{
    connect(&m_runner, &StudyRunner::finished, this, &TrimJob::onStudyFinished);
    connect(&m_fitRunner, &StudyRunner::finished, this, &TrimJob::onFitFinished);
}

TrimJob::~TrimJob()
{
    blockSignals(true);
    disconnect(&m_runner, nullptr, this, nullptr);
    disconnect(&m_fitRunner, nullptr, this, nullptr);
}

void TrimJob::setDesign(const Design& design)
{
    m_runner.cancel();
    m_fitRunner.cancel();
    m_design = design;
    m_table.reset();
    m_fit.reset();
    m_fitError = {};
}

void TrimJob::setEnginePath(const QString& path)
{
    m_runner.engine().setEnginePath(path);
    m_fitRunner.engine().setEnginePath(path);
}

void TrimJob::setTimeLimit(std::chrono::milliseconds limit)
{
    m_runner.engine().setTimeLimit(limit);
    m_fitRunner.engine().setTimeLimit(limit);
}

void TrimJob::start()
{
    if (m_runner.isRunning())
        return;
    if (const QList<Reason> problems = validate(m_design); !problems.isEmpty()) {
        emit refused(problems);
        return;
    }
    m_table.reset();
    m_study = std::make_unique<TrimStudy>(m_design);
    emit started();
    m_runner.start(m_study.get());
}

void TrimJob::cancel()
{
    m_runner.cancel();
    m_fitRunner.cancel();
}

void TrimJob::startFit(double f1Mhz, double f2Mhz, std::optional<double> benchTrapMhz)
{
    if (m_fitRunner.isRunning())
        return;
    if (const QList<Reason> problems = validate(m_design); !problems.isEmpty()) {
        emit refused(problems);
        return;
    }
    m_fit.reset();
    m_fitError = {};
    m_fitBench = benchTrapMhz;
    m_fitStudy = fitTwoBands(m_design, f1Mhz, f2Mhz, benchTrapMhz);
    emit fitStarted();
    m_fitRunner.start(m_fitStudy.get());
}

void TrimJob::onFitFinished()
{
    if (m_fitStudy) {
        if (m_fitStudy->finished())
            m_fit = m_fitStudy->fit();
        else
            m_fitError = m_fitStudy->error().isSet() ? m_fitStudy->error() : because(ReasonCode::Cancelled);
    }
    m_fitStudy.reset();
    emit fitFinished();
}

void TrimJob::onStudyFinished(const StudyStats& stats)
{
    if (m_study) {
        if (m_study->finished())
            m_table = m_study->table();
        else
            m_error = m_study->error();
    }
    const bool measured = m_study != nullptr;
    m_study.reset();
    emit finished(stats, measured);
}

} // namespace kelvane::neccheck
