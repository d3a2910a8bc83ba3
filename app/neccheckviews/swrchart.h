#pragma once

#include "app/neccheckviews/amateurbands.h"
#include "app/neccheckviews/lineplot.h"
#include "app/measured/measuredsweep.h"
#include "nec/output/outputreader.h"

#include <optional>

namespace kelvane::neccheckviews {

// One band of a check: feed resistance and reactance (ohms, left) and the SWR
// against the reference impedance (right, 1 to 5 with a line at 2:1) over the
// sweep, with the amateur bands shaded and a dashed line at the band's own
// frequency. Another antenna may be drawn dashed beside it for comparison
// (after a refinement, the window's lengths beside the refined ones); the axes
// are scaled to the antenna shown, not to the comparison.
class SwrChart : public LinePlot {
    Q_OBJECT
public:
    explicit SwrChart(const QString& title, QWidget* parent = nullptr);

    void showSweep(const QList<kelvane::nec::FeedPoint>& sweep, double targetMhz, double referenceOhm);
    // The antenna shown is named label in the legend, the comparison comparisonLabel.
    void showComparison(const QList<kelvane::nec::FeedPoint>& sweep, const QString& label,
                        const QString& comparisonLabel);
    // The sweep measured on the built antenna, drawn over the simulated curves
    // (where they are) in colours and a dash of its own; none forgets it.
    void showMeasured(const std::optional<kelvane::measured::MeasuredSweep>& sweep);
    void setReference(double referenceOhm);
    void setRegion(kelvane::IaruRegion region);
    // Forgets the curves; the plot says why it is empty (by default, that
    // there is nothing to plot yet).
    void clear(const QString& reason = {});

    // What is drawn, for tests: points in the R, X and SWR lines, and the SWR
    // values (unclipped).
    int pointCount() const;
    QList<QPointF> swrPoints() const;
    bool showsComparison() const { return !m_comparison.isEmpty(); }
    // The measured points drawn in each measured line (those within the sweep shown).
    int measuredPointCount() const { return m_measuredPoints; }

    static constexpr double topSwr = 5;

    // What a screen reader says of the plot, from the numbers it draws: the
    // resonance, the lowest SWR and the 2:1 band, or why it is empty.
    QString description() const;

private:
    void rebuild();
    QList<QPointF> swrOf(const QList<kelvane::nec::FeedPoint>& sweep) const;
    QString resonanceText(const QList<kelvane::nec::FeedPoint>& sweep) const;
    void addMeasured(double lowMhz, double highMhz);

    QList<kelvane::nec::FeedPoint> m_sweep;
    QList<kelvane::nec::FeedPoint> m_comparison;
    std::optional<kelvane::measured::MeasuredSweep> m_measured;
    int m_measuredPoints = 0;
    QString m_label;
    QString m_comparisonLabel;
    double m_target = 0;
    double m_reference = 50;
    kelvane::IaruRegion m_region = kelvane::IaruRegion::One;
    QString m_reason;
};

} // namespace kelvane::neccheckviews
