#pragma once

#include "nec/output/pattern.h"

#include <QWidget>

#include <optional>

namespace kelvane::neccheckviews {

// A radiation pattern cut as a polar plot: the gain in dBi on rings 10 dB
// apart (the outer ring the first multiple of 5 dBi above the maximum, the
// centre 30 dB below it), the maximum marked. An azimuth cut is drawn as on a
// compass: broadside up, bearings clockwise. An elevation cut over ground is
// the upper half, the front horizon to the right; in free space it is a full
// turn. Without a cut it says why it is empty.
class PolarPlot : public QWidget {
    Q_OBJECT
public:
    explicit PolarPlot(QWidget* parent = nullptr);

    void showCut(const kelvane::nec::PatternCut& cut, const QString& title, bool upperHalfOnly);
    void showEmpty(const QString& title, const QString& reason);

    bool isEmpty() const { return m_cut.points.isEmpty(); }
    QString emptyReason() const { return isEmpty() ? m_reason : QString(); }
    QString title() const { return m_title; }
    // "max 7.9 dBi at 28°" under the plot, with the user's decimal separator.
    QString maximumText() const;
    // What a screen reader says of the pattern: its maximum, and the gain
    // 3 dB down from it (the beam's width) where the cut shows it.
    QString description() const;
    double outerRingDbi() const { return m_outer; }
    // Where a direction lands on the unit plot (centre 0,0; y up; radius 1 at
    // the outer ring): for tests and for painting.
    QPointF unitPoint(double angleDeg, std::optional<double> gainDbi) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr double rangeDb = 30;
    double radiusOf(std::optional<double> gainDbi) const;

    kelvane::nec::PatternCut m_cut;
    std::optional<kelvane::nec::PatternPoint> m_max;
    QString m_title;
    QString m_reason;
    bool m_upperHalf = false;
    double m_outer = 0;
};

} // namespace kelvane::neccheckviews
