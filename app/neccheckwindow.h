#pragma once

#include "nec/check.h"
#include "nec/robustrefinement.h"
#include "nec/study.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ChooseCView;
class SwrChart;
class TrimView;

// "NEC-2 check": what the NEC-2 engine says about a design. It shows the
// resonances found near f1 and f2, the feed impedance, SWR and efficiency at f1
// and f2, a plot of each band, and "Refine lengths", which adjusts S1 and S2
// until the simulated antenna resonates on both bands. The engine runs in the
// background; the window stays responsive and can cancel it. It is an ordinary,
// non-modal top-level window.
class NecCheckWindow : public QWidget {
    Q_OBJECT
public:
    explicit NecCheckWindow(QWidget* parent = nullptr);
    ~NecCheckWindow() override;

    // The design to check. Forgets every earlier result, cancels a running engine
    // and starts a check of the new design.
    void setDesign(const kelvane::nec::Design& design);
    const kelvane::nec::Design& design() const { return m_design; }

    // Where the engine is; empty (the default) looks "nec2c" up on PATH.
    void setEnginePath(const QString& path);
    void setEngineTimeLimit(std::chrono::milliseconds limit);

    void setReferenceImpedance(double ohm);
    double referenceImpedance() const;

    bool isBusy() const;

public slots:
    void runCheck();
    void refineLengths();
    void cancel();
    // "Choose C" and the trim assistant, each in a window of its own.
    void openChooseC();
    void openTrimAssistant();

signals:
    void busyChanged(bool busy);
    void checkFinished();   // its results or its reason are on show
    void refineFinished();
    void lengthsRefined(double s1M, double s2M);
    // The user picked a trap capacitor in "Choose C".
    void capacitorChosen(double capacitancePf);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Job { None, Check, Refine };

    void buildLayout();
    void start(Job job);
    bool engineReady();
    void onStudyFinished(const kelvane::nec::StudyStats& stats);
    void onProgress(int done, int total);
    void onGroundChosen(int index);
    void showCheck();
    void showRefinement(const kelvane::nec::StudyStats& stats);
    void showSwr();
    void clearCheck();
    void clearRefinement();
    void showDesign();
    void setBusy(Job job);
    void setStatus(const QString& text, bool problem = false);

    QString number(double v, int decimals) const;
    QString mhz(double v) const;
    QString metres(double v) const;
    QString impedance(std::complex<double> z) const;
    QString swr(double s) const;
    QString duration(qint64 ms) const;

    kelvane::nec::Design m_design;
    bool m_hasDesign = false;
    Job m_job = Job::None;
    Job m_pending = Job::None;  // to start once a cancelled job has ended
    bool m_discard = false;     // the running job's results belong to a design no longer on show
    std::unique_ptr<kelvane::nec::CheckStudy> m_check;      // the one on show or running
    std::unique_ptr<kelvane::nec::RobustRefineStudy> m_refine;
    bool m_checkShown = false;

    QLabel* m_designLabel;
    QComboBox* m_ground;
    QDoubleSpinBox* m_reference;
    QPushButton* m_run;
    QPushButton* m_refineButton;
    QPushButton* m_cancel;
    QProgressBar* m_progress;
    QLabel* m_status;
    QLabel* m_resonance[2];
    QLabel* m_impedance[2];
    QLabel* m_swr[2];
    QLabel* m_efficiency[2];
    QLabel* m_s1Window;
    QLabel* m_s2Window;
    QLabel* m_s1Refined;
    QLabel* m_s2Refined;
    QLabel* m_refineStats;
    SwrChart* m_chart[2];
    QPushButton* m_chooseCButton;
    QPushButton* m_trimButton;
    ChooseCView* m_chooseC = nullptr;
    TrimView* m_trim = nullptr;
    QString m_enginePath;

    // Last, so that it goes first: the engine is stopped before the studies go.
    kelvane::nec::StudyRunner m_runner;
};
