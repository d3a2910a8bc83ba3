#pragma once

#include "nec/design.h"
#include "nec/engine/study.h"
#include "nec/reason.h"
#include "nec/studies/modelfit.h"
#include "nec/studies/trimming.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace kelvane::neccheck {

// The trim assistant's job: how the resonances move with S1 and S2 at the
// lengths the antenna was cut to. It holds no words: TrimView says what it found.
class TrimJob : public QObject {
    Q_OBJECT
public:
    explicit TrimJob(QObject* parent = nullptr);
    ~TrimJob() override;

    const kelvane::nec::Design& design() const { return m_design; }
    // The lengths the antenna was cut to. A table of other lengths must not
    // appear: a running measurement ends as cancelled, and the table goes.
    void setDesign(const kelvane::nec::Design& design);
    void setEnginePath(const QString& path);
    void setTimeLimit(std::chrono::milliseconds limit);

    bool isRunning() const { return m_runner.isRunning(); }
    const std::optional<kelvane::nec::TrimTable>& table() const { return m_table; }
    // Why the last measurement ended without a table.
    const kelvane::nec::Reason& error() const { return m_error; }

    // Starts measuring the table, unless a measurement runs.
    void start();
    void cancel();

    // Learning from the built antenna: the model of the design fitted to the
    // two resonances measured on it (with the traps' bench resonance, when
    // known), and the fitted model's cuts. Beside the table, in an engine of its own.
    void startFit(double f1Mhz, double f2Mhz, std::optional<double> benchTrapMhz);
    bool isFitting() const { return m_fitRunner.isRunning(); }
    const std::optional<kelvane::nec::ModelFit>& fit() const { return m_fit; }
    std::optional<double> fitBenchTrapMhz() const { return m_fitBench; }
    const kelvane::nec::Reason& fitError() const { return m_fitError; }

signals:
    void started();
    // The design cannot be simulated: nothing started.
    void refused(const QList<kelvane::nec::Reason>& problems);
    // The engine has ended; when it ended a measurement, table() holds its
    // table or error() says why not.
    void finished(const kelvane::nec::StudyStats& stats, bool measured);
    void fitStarted();
    // fit() holds the fit, or fitError() says why there is none.
    void fitFinished();

private:
    void onStudyFinished(const kelvane::nec::StudyStats& stats);
    void onFitFinished();

    kelvane::nec::Design m_design;
    std::unique_ptr<kelvane::nec::TrimStudy> m_study;
    std::optional<kelvane::nec::TrimTable> m_table;
    kelvane::nec::Reason m_error;
    std::unique_ptr<kelvane::nec::ModelFitStudy> m_fitStudy;
    std::optional<kelvane::nec::ModelFit> m_fit;
    std::optional<double> m_fitBench;
    kelvane::nec::Reason m_fitError;
    // Last, so that they go first: the engines stop before the studies go.
    kelvane::nec::StudyRunner m_runner;
    kelvane::nec::StudyRunner m_fitRunner;
};

} // namespace kelvane::neccheck
