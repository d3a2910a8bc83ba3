#pragma once

#include "app/design/lengthstobuild.h"
#include "nec/findings.h"
#include "nec/bandcheck.h"
#include "nec/robustrefinement.h"
#include "nec/study.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class BandSummaryView;
class CurrentPlot;
class PolarPlot;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ChooseCView;
class SwrChart;
class TrimView;

// "NEC-2 check": what the NEC-2 engine says about a design. For each band it
// shows the resonance, the feed impedance and SWR at f1 and f2, the 2:1 and
// 1.5:1 bandwidths, gain and take-off angle, efficiency and where the loss
// goes, a plot of the band, the patterns and the current along a leg; and
// "Refine lengths", which adjusts S1 and S2 until the simulated antenna
// resonates on both bands, then draws the refined antenna's curves beside the
// window's. The sweep and the decks can be exported for other programs. The engine runs in the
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
    // The design to refine: "Refine lengths" of it starts at once. Results of
    // this very design stay, so that the refined antenna is drawn beside a
    // check of it that is on show.
    void refineDesign(const kelvane::nec::Design& design);
    const kelvane::nec::Design& design() const { return m_design; }
    // The design as the main window now shows it: the design line and the
    // "window" column follow at once, results of the earlier design stay on
    // show marked as such, and the next run simulates this one. The ground
    // stays the user's choice.
    void followDesign(const kelvane::nec::Design& design);

    // Where the engine is; empty (the default) looks "nec2c" up on PATH.
    void setEnginePath(const QString& path);
    // For each engine run of every study: the check, the refinement, Choose C
    // and the trim assistant.
    void setEngineTimeLimit(std::chrono::milliseconds limit);

    void setReferenceImpedance(double ohm);
    double referenceImpedance() const;

    bool isBusy() const;

    // What the check on show found, if a check has finished.
    const kelvane::nec::CheckReport* report() const;
    // Everything on show that belongs to the design shown: the check, the
    // refinement and the check of its lengths, the trim table.
    kelvane::nec::CheckFindings simulation() const;

    // "1 run", "2 runs".
    static QString runCount(int runs);

public slots:
    void runCheck();
    void refineLengths();
    void cancel();
    void exportDeck();
    void exportTouchstone();
    void exportCsv();
    // "Choose C" and the trim assistant, each in a window of its own.
    void openChooseC();
    void openTrimAssistant();
    // Makes the refined lengths on show the ones to build.
    void useRefinedLengths();

signals:
    void busyChanged(bool busy);
    void checkFinished();   // its results or its reason are on show
    void refineFinished();
    void lengthsRefined(double s1M, double s2M);
    // The user picked a trap capacitor in "Choose C".
    void capacitorChosen(double capacitancePf);
    // The refined lengths the user makes the ones to build: with "Use refined
    // lengths", or with a capacitor picked in "Choose C" that has them.
    void lengthsToBuildChosen(const kelvane::design::LengthsToBuild& lengths);
    // The user changed the ground or the reference impedance.
    void settingsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Job { None, Check, Refine, RefinedCheck };

    void buildLayout();
    // Takes a design in place of the one shown and forgets every result of it.
    void adoptDesign(const kelvane::nec::Design& design);
    void start(Job job);
    bool engineReady();
    void onStudyFinished(const kelvane::nec::StudyStats& stats);
    void onCheckFinished();
    void startPending();
    void updateExports();
    // The antenna the results describe: the refined one once its check has
    // run, else the window's.
    const kelvane::nec::CheckReport& shownReport() const;
    // The refinement on show, when it converged for the design shown.
    const kelvane::nec::RobustRefineResult* currentRefinement() const;
    // Hands a capacitor picked in "Choose C" to the main window, and the
    // lengths refined for it once the main window has taken it.
    void onCapacitorPicked(double capacitancePf);
    void onRefinedCheckFinished();
    void onProgress(int done, int total);
    void onGroundChosen(int index);
    void onRegionChosen(int index);
    void showCheck();
    void showPatterns();
    bool saveFile(const QString& path, const QByteArray& bytes);
    QStringList exportComments() const;
    kelvane::nec::BandCheckOptions checkOptions() const;
    void showRefinement(const kelvane::nec::StudyStats& stats);
    void showSwr();
    void referenceTextChanged();
    void clearCheck(const QString& plotReason = {});
    void clearRefinement();
    void showDesign();
    void setBusy(Job job);
    void setStatus(const QString& text, bool problem = false);
    void markResultsStale(bool stale);
    // The lengths the antenna is cut to: the refined ones once there are some
    // for the design shown, else the window's.
    kelvane::nec::Design lengthsToCut() const;
    // Choose C and the trim assistant answer for one design: when it changes,
    // they drop what they show.
    void keepViewsCurrent();

    QString mhz(double v) const;
    QString metres(double v) const;
    QString duration(qint64 ms) const;

    kelvane::nec::Design m_design;
    bool m_hasDesign = false;
    Job m_job = Job::None;
    Job m_pending = Job::None;  // to start once a cancelled job has ended
    bool m_discard = false;     // the running job's results belong to a design no longer on show
    std::optional<kelvane::nec::CheckReport> m_report;     // the check on show
    std::unique_ptr<kelvane::nec::RobustRefineStudy> m_refine;
    bool m_checkShown = false;
    bool m_refinedShown = false;  // the plots show the refined antenna beside the window's
    bool m_stale = false;         // what is on show belongs to an earlier design
    kelvane::nec::Design m_refinedDesign;
    QString m_enginePath;
    std::chrono::milliseconds m_timeLimit = kelvane::nec::EngineRunner::defaultTimeLimit;

    QLabel* m_designLabel;
    QComboBox* m_ground;
    QDoubleSpinBox* m_reference;
    QPushButton* m_run;
    QPushButton* m_refineButton;
    QPushButton* m_useRefined;
    QPushButton* m_cancel;
    QPushButton* m_exportDeck;
    QPushButton* m_exportTouchstone;
    QPushButton* m_exportCsv;
    QComboBox* m_region;
    QProgressBar* m_progress;
    QLabel* m_status;
    BandSummaryView* m_summary;
    QLabel* m_s1Window;
    QLabel* m_s2Window;
    QLabel* m_s1Refined;
    QLabel* m_s2Refined;
    QLabel* m_refineStats;
    QLabel* m_staleNote;
    QWidget* m_resultsArea;
    SwrChart* m_chart[2];
    PolarPlot* m_pattern[2][2];  // [band][elevation, azimuth]
    CurrentPlot* m_current;
    QPushButton* m_chooseCButton;
    QPushButton* m_trimButton;
    ChooseCView* m_chooseC = nullptr;
    TrimView* m_trim = nullptr;
    kelvane::nec::Design m_trimDesign;  // the lengths the trim assistant was given

    // Last, so that they go first: the engines are stopped before the studies go.
    kelvane::nec::StudyRunner m_runner;
    kelvane::nec::NecCheck m_check;         // the window's lengths
    kelvane::nec::NecCheck m_refinedCheck;  // the refined lengths, for the dashed curves
};
