#pragma once

#include "app/neccheck/trimjob.h"
#include "nec/design.h"
#include "nec/engine/study.h"
#include "nec/studies/trimming.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kelvane::neccheck {

// The trim assistant: how many kHz each band's resonance moves per centimetre
// of S1 and of S2 at the refined lengths, and, from the two resonances measured
// on the built antenna, how much to take off (or add to) S1 and S2 on both legs.
// It shows a job that the check session owns.
class TrimView : public QWidget {
    Q_OBJECT
public:
    explicit TrimView(TrimJob& job, QWidget* parent = nullptr);

    // The design with the lengths the antenna was cut to (the refined ones).
    // Forgets the table of another design.
    void setDesign(const kelvane::nec::Design& design);
    void setEnginePath(const QString& path);
    // For each engine run, from the next one on.
    void setTimeLimit(std::chrono::milliseconds limit);

    bool isRunning() const;
    const std::optional<kelvane::nec::TrimTable>& table() const { return m_job.table(); }
    void setMeasured(double f1Mhz, double f2Mhz);
    QString advice() const;
    // What the fitted model says, and its cuts; or why there is no fit.
    QString fitText() const;
    // The traps' resonance measured on the bench, for the fit; none: fit an
    // end effect per section.
    void setBenchTrap(std::optional<double> mhz);

public slots:
    void measureTable();
    void solve();
    void cancel();
    // Fits the model to the measured resonances and works out its cuts.
    void fitModel();

signals:
    void tableReady();
    // A measurement ended, with its table or with the reason on show.
    void finished();
    // A fit ended, with the fitted model or the reason on show.
    void fitFinished();

private:
    void onStarted();
    void onFinished(const kelvane::nec::StudyStats& stats, bool measured);
    void showTable();
    void onFitStarted();
    void onFitFinished();

    TrimJob& m_job;

    QLabel* m_designLabel;
    QPushButton* m_measureButton;
    QPushButton* m_cancelButton;
    QLabel* m_status;
    QTableWidget* m_grid;
    QDoubleSpinBox* m_measured[2];
    QPushButton* m_solveButton;
    QLabel* m_advice;
    QCheckBox* m_benchKnown;
    QDoubleSpinBox* m_bench;
    QPushButton* m_fitButton;
    QLabel* m_fit;
};

} // namespace kelvane::neccheck
