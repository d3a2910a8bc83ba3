#pragma once

#include "app/neccheck/choosecsweep.h"
#include "nec/studies/capacitorsweep.h"
#include "nec/design.h"
#include "nec/engine/parallelstudies.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

class QChart;
class QChartView;
class QCloseEvent;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QTableWidget;

namespace kelvane::neccheck {

// "Choose C": refines the design as shown for each capacitor from 20 to 200 pF,
// all cores at once, and plots against C the lengths, the efficiency and the
// 2:1 bandwidth on each band, with a mark where no lengths exist. Clicking a
// capacitor (a point or a row of the table) offers it to the main window.
// It shows a sweep that the check session owns.
class ChooseCView : public QWidget {
    Q_OBJECT
public:
    explicit ChooseCView(ChooseCSweep& sweep, QWidget* parent = nullptr);

    // Forgets the results on show and stops a sweep of another design.
    void setDesign(const kelvane::nec::Design& design);
    // Drops the results when the design changes in what the sweep does not
    // vary (the capacitor and the lengths it does), or the reference impedance
    // of the bandwidths does, and says so.
    void followDesign(const kelvane::nec::Design& design, double referenceOhm);
    void setEnginePath(const QString& path);
    // For each engine run; from the next sweep on.
    void setTimeLimit(std::chrono::milliseconds limit);
    void setReferenceImpedance(double ohm);
    // The capacitors to try; choiceCapacitors() unless set.
    void setCapacitors(const QList<double>& capacitorsPf);
    void setParallelRuns(int n);

    bool isRunning() const;
    const kelvane::nec::ParallelStudies& engines() const { return m_sweep.engines(); }

    // What is on show, in the order of the capacitors; for tests.
    QList<kelvane::nec::CapacitorPoint> points() const;
    enum class Curve { S1, S2, Leg, EfficiencyF1, EfficiencyF2, BandwidthF1, BandwidthF2, NoSolution };
    QList<QPointF> plotted(Curve curve) const;

public slots:
    void start();
    void cancel();
    // Offers the capacitor of a table row to the main window.
    void chooseRow(int row);

signals:
    void capacitorChosen(double capacitancePf);
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString designChanged() const;
    void buildLayout();
    void onStarted();
    void onRowEnded(int row);
    void onProgress(int done, int total);
    void onFinished(bool cancelled, bool forgotten);
    void onPointClicked(const QPointF& point);
    void clearResults();
    void clearShown();
    void redraw();
    void fillRow(int row);

    ChooseCSweep& m_sweep;
    QString m_whyCleared;  // shown once the forgotten sweep has ended

    QLabel* m_designLabel;
    QPushButton* m_startButton;
    QPushButton* m_cancelButton;
    QProgressBar* m_progress;
    QLabel* m_status;
    QTableWidget* m_table;
    QList<QLineSeries*> m_lines;   // by Curve, up to BandwidthF2
    QScatterSeries* m_noSolution;
    QList<QChart*> m_charts;
};

} // namespace kelvane::neccheck
