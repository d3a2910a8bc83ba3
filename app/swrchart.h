#pragma once

#include "nec/outputreader.h"

#include <QChartView>

class QLineSeries;
class QLogValueAxis;
class QValueAxis;

// One band of a check: feed resistance and reactance (ohms, left) and the SWR
// against the reference impedance (log scale, right) over the sweep, with a
// dashed line at the band's own frequency.
class SwrChart : public QChartView {
    Q_OBJECT
public:
    explicit SwrChart(const QString& title, QWidget* parent = nullptr);

    void showSweep(const QList<kelvane::nec::FeedPoint>& sweep, double targetMhz, double referenceOhm);
    void setReference(double referenceOhm);
    void clear();

    // What is drawn, for tests: points in the R, X and SWR lines.
    int pointCount() const;
    QList<QPointF> swrPoints() const;

    static constexpr double largestSwrShown = 100;
    static constexpr double largestOhmShown = 2000;

private:
    void fillSwr();

    QChart* m_chart;
    QLineSeries* m_r;
    QLineSeries* m_x;
    QLineSeries* m_swr;
    QLineSeries* m_marker;
    QValueAxis* m_frequency;
    QValueAxis* m_ohm;
    QLogValueAxis* m_swrAxis;
    QList<kelvane::nec::FeedPoint> m_sweep;
    double m_reference = 50;
};
