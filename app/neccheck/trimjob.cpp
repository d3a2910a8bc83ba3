#include "app/neccheck/trimjob.h"

using namespace kelvane::nec;

namespace kelvane::neccheck {

TrimJob::TrimJob(QObject* parent) : QObject(parent)
{
    connect(&m_runner, &StudyRunner::finished, this, &TrimJob::onStudyFinished);
}

TrimJob::~TrimJob()
{
    blockSignals(true);
    disconnect(&m_runner, nullptr, this, nullptr);
}

void TrimJob::setDesign(const Design& design)
{
    m_runner.cancel();
    m_design = design;
    m_table.reset();
}

void TrimJob::setEnginePath(const QString& path)
{
    m_runner.engine().setEnginePath(path);
}

void TrimJob::setTimeLimit(std::chrono::milliseconds limit)
{
    m_runner.engine().setTimeLimit(limit);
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
