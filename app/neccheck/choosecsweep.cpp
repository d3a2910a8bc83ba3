#include "app/neccheck/choosecsweep.h"

#include <QMetaObject>

#include <utility>

using namespace kelvane::nec;

namespace kelvane::neccheck {

ChooseCSweep::ChooseCSweep(QObject* parent) : QObject(parent), m_capacitors(choiceCapacitors())
{
    connect(&m_engines, &ParallelStudies::studyFinished, this, &ChooseCSweep::onStudyFinished);
    connect(&m_engines, &ParallelStudies::progress, this, &ChooseCSweep::onProgress);
    connect(&m_engines, &ParallelStudies::finished, this, &ChooseCSweep::onFinished);
}

ChooseCSweep::~ChooseCSweep()
{
    // Nobody hears a sweep that goes with its owner; the engines go before
    // the studies they feed.
    blockSignals(true);
    m_engines.cancel();
    disconnect(&m_engines, nullptr, this, nullptr);
}

void ChooseCSweep::setDesign(const Design& design)
{
    stopForgotten();
    m_design = design;
}

bool ChooseCSweep::differsInWhatItKeeps(const Design& design, double referenceOhm) const
{
    const auto swept = [](Design d) {
        d.capacitancePf = d.inductanceUh = d.s1M = d.s2M = 0;
        return d;
    };
    return !sameDesign(swept(design), swept(m_design)) || referenceOhm != m_referenceOhm;
}

void ChooseCSweep::setCapacitors(const QList<double>& capacitorsPf)
{
    stopForgotten();
    m_capacitors = capacitorsPf;
}

void ChooseCSweep::setEnginePath(const QString& path)
{
    m_engines.setEnginePath(path);
}

void ChooseCSweep::setTimeLimit(std::chrono::milliseconds limit)
{
    m_engines.setTimeLimit(limit);
}

void ChooseCSweep::setParallelRuns(int n)
{
    m_engines.setParallelRuns(n);
}

void ChooseCSweep::start()
{
    if (m_engines.isRunning()) {
        // The sweep on its way out (of an earlier design, or of a view closed
        // before) takes a moment to stop; this one starts then.
        if (m_forgotten)
            m_startWhenStopped = true;
        return;
    }
    if (const QList<Reason> problems = validate(m_design); !problems.isEmpty()) {
        emit refused(problems);
        return;
    }
    forgetEnded();
    QList<Study*> studies;
    for (const double capacitancePf : std::as_const(m_capacitors)) {
        m_studies.push_back(std::make_unique<CapacitorStudy>(m_design, capacitancePf, m_referenceOhm));
        m_ended.push_back(false);
        studies << m_studies.back().get();
    }
    emit started();
    m_engines.start(studies);
}

void ChooseCSweep::cancel()
{
    m_startWhenStopped = false;
    m_engines.cancel();
}

void ChooseCSweep::stopForgotten()
{
    if (m_engines.isRunning()) {
        m_forgotten = true;
        cancel();
    }
    m_startWhenStopped = false;
}

void ChooseCSweep::forgetEnded()
{
    if (!m_engines.isRunning()) {
        m_studies.clear();
        m_ended.clear();
    }
}

QList<CapacitorPoint> ChooseCSweep::points() const
{
    QList<CapacitorPoint> out;
    if (m_forgotten)
        return out;
    for (std::size_t i = 0; i < m_studies.size(); ++i)
        if (m_ended[i] && !m_studies[i]->failed())
            out << m_studies[i]->point();
    return out;
}

ChooseCSweep::Summary ChooseCSweep::summary() const
{
    Summary s;
    for (const CapacitorPoint& p : points())
        s.found += p.converged ? 1 : 0;
    // A capacitor whose simulation failed has no answer at all, not "no lengths".
    for (std::size_t i = 0; i < m_studies.size(); ++i)
        if (m_ended[i] && m_studies[i]->failed() && s.failed++ == 0)
            s.firstFailure = m_studies[i]->error();
    return s;
}

void ChooseCSweep::onProgress(int done, int total)
{
    if (!m_forgotten)
        emit progress(done, total);
}

void ChooseCSweep::onStudyFinished(int index)
{
    if (m_forgotten || index < 0 || std::size_t(index) >= m_studies.size())
        return;
    m_ended[std::size_t(index)] = true;
    emit rowEnded(index);
}

void ChooseCSweep::onFinished(bool cancelled)
{
    const bool forgotten = std::exchange(m_forgotten, false);
    emit finished(cancelled, forgotten);
    // From the event loop: the engines of the sweep that has just ended are
    // still on the stack here, and a new sweep replaces them.
    if (forgotten && m_startWhenStopped)
        QMetaObject::invokeMethod(this, [this] {
            if (std::exchange(m_startWhenStopped, false))
                start();
        }, Qt::QueuedConnection);
}

} // namespace kelvane::neccheck
