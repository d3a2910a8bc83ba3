#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <vector>

namespace kelvane::neccheckviews {

// A plot of lines over one x axis and up to two y axes (left, right), drawn
// with a painter: ticks on round values written with the user's decimal
// separator, shaded x ranges, reference lines, and points beyond an axis drawn
// at its edge with a mark. Without lines it shows, in the middle, why it is
// empty, so that it never looks like a result.
class LinePlot : public QWidget {
    Q_OBJECT
public:
    enum class Side { Left, Right };

    struct Series {
        QList<QPointF> points;
        QColor color;
        Qt::PenStyle style = Qt::SolidLine;
        Side side = Side::Left;
        qreal width = 1.6;
    };
    struct LegendEntry {
        QString text;
        QColor color;
        Qt::PenStyle style = Qt::SolidLine;
    };
    struct Axis {
        QString title;
        double low = 0;
        double high = 1;
        bool shown = false;
        std::vector<double> ticks;  // empty: the nice-numbers rule chooses
        int decimals = -1;          // with fixed ticks; -1: from the rule
    };
    struct Shade {
        double low = 0;
        double high = 0;
        QString label;
    };
    struct Line {
        double at = 0;
        bool vertical = true;
        Side side = Side::Left;  // of a horizontal line
        QString label;
        QColor color;
        Qt::PenStyle style = Qt::DashLine;
    };

    explicit LinePlot(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return m_title; }

    // Removes every line, axis and mark, and says why the plot is empty (the
    // accessible description says so too, until a plot describes its lines).
    void showEmpty(const QString& reason);
    bool isEmpty() const { return m_series.isEmpty(); }
    QString emptyReason() const { return isEmpty() ? m_reason : QString(); }

    void setXAxis(const QString& title, double low, double high);
    void setYAxis(Side side, const QString& title, double low, double high, std::vector<double> ticks = {},
                  int decimals = -1);
    void addSeries(const Series& series);
    void addLegendEntry(const LegendEntry& entry);
    void addShade(const Shade& shade);
    void addLine(const Line& line);

    const QList<Series>& series() const { return m_series; }
    const Axis& xAxis() const { return m_x; }
    const Axis& yAxis(Side side) const { return side == Side::Left ? m_left : m_right; }
    const QList<Shade>& shades() const { return m_shades; }
    const QList<Line>& lines() const { return m_lines; }
    const QList<LegendEntry>& legend() const { return m_legend; }
    // The tick labels as drawn at the current size.
    QStringList tickLabels(const Axis& axis) const;
    // How many points lie beyond their axis and are drawn at its edge.
    int pointsAtEdge() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Ticks {
        std::vector<double> values;
        int decimals = 0;
    };
    Ticks ticksOf(const Axis& axis, int pixels, bool horizontal) const;
    QRectF plotArea() const;
    int legendHeight(int width) const;

    QString m_title;
    QString m_reason;
    Axis m_x;
    Axis m_left;
    Axis m_right;
    QList<Series> m_series;
    QList<LegendEntry> m_legend;
    QList<Shade> m_shades;
    QList<Line> m_lines;
};

} // namespace kelvane::neccheckviews
