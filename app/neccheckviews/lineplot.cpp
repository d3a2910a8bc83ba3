/*
 * Holds the description of a plot with one horizontal and up to two vertical axes, and paints it
 * afresh from that on each paint event. The setters only store and ask for a repaint, so a caller
 * starts with showEmpty() to drop the old content, then sets the axes and adds series, lines,
 * shades and legend entries. Margins, tick counts and legend rows are derived from the font and
 * the widget's size at the time of use. plotArea() is the common base: painting and tickLabels()
 * both take their geometry from it.
 */
#include "app/neccheckviews/lineplot.h"

#include "app/neccheckviews/axisticks.h"
#include "app/neccheckviews/plotframe.h"
#include "controls/numberformatting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kelvane::neccheckviews {

namespace {

constexpr QColor shadeColor(0xff, 0xf1, 0xc8);
constexpr QColor gridColor(0xe2, 0xe2, 0xe2);
constexpr QColor frameColor(0x80, 0x80, 0x80);

// A small triangle at an edge, pointing out of the plot: the value lies beyond.
void drawEdgeMark(QPainter& p, QPointF at, bool up, const QColor& color)
{
    const qreal s = 4;
    QPainterPath path;
    // Widget y grows downwards, so pointing up means subtracting. The base is 8 pixels wide and
    // the tip lies 5.6 pixels from it.
    const qreal dir = up ? -1 : 1;
    path.moveTo(at.x() - s, at.y());
    path.lineTo(at.x() + s, at.y());
    path.lineTo(at.x(), at.y() + dir * s * 1.4);
    path.closeSubpath();
    p.fillPath(path, color);
}

} // namespace

LinePlot::LinePlot(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // The keyboard reaches the plot, and a screen reader says what it shows.
    setFocusPolicy(Qt::TabFocus);
}

void LinePlot::setTitle(const QString& title)
{
    m_title = title;
    setAccessibleName(title);
    update();
}

void LinePlot::showEmpty(const QString& reason)
{
    m_reason = reason;
    // A screen reader gets the reason too, until the caller sets a description of the new content.
    setAccessibleDescription(reason);
    m_series.clear();
    m_legend.clear();
    m_shades.clear();
    m_lines.clear();
    // The axes go back to their defaults, so a right axis of the last plot does not linger in one
    // that sets only the left.
    m_x = {};
    m_left = {};
    m_right = {};
    update();
}

void LinePlot::setXAxis(const QString& title, double low, double high)
{
    // No ticks and decimals of −1 leave the choice of both to ticksOf().
    m_x = Axis{title, low, high, true, {}, -1};
    update();
}

void LinePlot::setYAxis(Side side, const QString& title, double low, double high, std::vector<double> ticks, int decimals)
{
    (side == Side::Left ? m_left : m_right) = Axis{title, low, high, true, std::move(ticks), decimals};
    update();
}

void LinePlot::addSeries(const Series& series)
{
    m_series << series;
    update();
}

void LinePlot::addLegendEntry(const LegendEntry& entry)
{
    m_legend << entry;
    update();
}

void LinePlot::addShade(const Shade& shade)
{
    m_shades << shade;
    update();
}

void LinePlot::addLine(const Line& line)
{
    m_lines << line;
    update();
}

QSize LinePlot::minimumSizeHint() const
{
    // Sizes are multiples of the font height, so they grow with the user's font: at 16 pixels the
    // minimum is 256 by 176.
    const int em = fontMetrics().height();
    return {em * 16, em * 11};
}

QSize LinePlot::sizeHint() const
{
    const int em = fontMetrics().height();
    return {em * 26, em * 17};
}

// Works in two passes, because the number of ticks that fit depends on the label width, and the
// width on the decimals of the ticks. A trial with 6 ticks gives the decimals, from which the
// final count follows.
LinePlot::Ticks LinePlot::ticksOf(const Axis& axis, int pixels, bool horizontal) const
{
    // Ticks given by the caller are used as they are, whatever the room; decimals left at −1 count
    // as 0.
    if (!axis.ticks.empty()) {
        Ticks fixed{axis.ticks, std::max(axis.decimals, 0)};
        return fixed;
    }
    const QFontMetrics fm = fontMetrics();
    // Room for a label and some air around it; vertical axes need less.
    const auto probe = kelvane::neccheckviews::niceTicks(axis.low, axis.high, 6);
    const int labelWidth = std::max(fm.horizontalAdvance(kelvane::formatForUser(axis.low, probe.decimals + 1)),
                                    fm.horizontalAdvance(kelvane::formatForUser(axis.high, probe.decimals + 1)));
    const int room = horizontal ? labelWidth + 2 * fm.height() : int(fm.height() * 2.2);
    // With 400 pixels, labels of 40 and a font height of 16, the room is 72 and 5 ticks are asked
    // for. The lower bound of 1 on the room prevents a division by zero.
    const int count = std::clamp(pixels / std::max(room, 1), 2, 12);
    const auto t = kelvane::neccheckviews::niceTicks(axis.low, axis.high, count);
    return {t.values, t.decimals};
}

QStringList LinePlot::tickLabels(const Axis& axis) const
{
    const QRectF area = plotArea();
    // The axis is recognised by its address, so the caller has to pass the member itself; a copy
    // of the x axis would be treated as a vertical one.
    const bool horizontal = &axis == &m_x;
    const Ticks t = ticksOf(axis, int(horizontal ? area.width() : area.height()), horizontal);
    QStringList labels;
    for (double v : t.values)
        labels << kelvane::formatForUser(v, t.decimals);
    return labels;
}

// Each point is held against the axis its series belongs to, and a value exactly on a limit does
// not count. legendHeight() and paintEvent() both use the result to decide on the extra legend
// entry.
int LinePlot::pointsAtEdge() const
{
    int n = 0;
    for (const Series& s : m_series) {
        const Axis& y = s.side == Side::Left ? m_left : m_right;
        for (const QPointF& p : s.points)
            n += p.y() > y.high || p.y() < y.low ? 1 : 0;
    }
    return n;
}

// Repeats the wrapping that the entry lambda in paintEvent() does, without drawing. Entry widths
// and the wrap condition have to stay the same in both, or the legend gets too little or too much
// height.
int LinePlot::legendHeight(int width) const
{
    const QFontMetrics fm = fontMetrics();
    const int entries = int(m_legend.size()) + (pointsAtEdge() > 0 ? 1 : 0);
    if (entries == 0)
        return 0;
    int rows = 1;
    int x = 0;
    for (int i = 0; i < entries; ++i) {
        // The index one past the stored entries stands for the extra entry about points at the
        // edge.
        const QString text = i < m_legend.size() ? m_legend[i].text : tr("beyond the axis, drawn at its edge");
        const int w = fm.height() * 2 + fm.horizontalAdvance(text) + fm.height();
        // The first entry of a row never wraps, so one wider than the widget takes a single row
        // and leaves no empty one above it.
        if (x > 0 && x + w > width) {
            ++rows;
            x = 0;
        }
        x += w;
    }
    return rows * (fm.height() + 2) + 4;
}

QRectF LinePlot::plotArea() const
{
    const QFontMetrics fm = fontMetrics();
    const int em = fm.height();
    auto axisWidth = [&](const Axis& a) {
        if (!a.shown)
            return em;
        // ticksOf() cannot be used here, as it needs the pixel height that this function is still
        // working out. A fixed count of 8 gives labels to measure instead.
        const auto probe = kelvane::neccheckviews::niceTicks(a.low, a.high, 8);
        int w = 0;
        for (double v : a.ticks.empty() ? probe.values : a.ticks)
            w = std::max(w, fm.horizontalAdvance(kelvane::formatForUser(v, a.ticks.empty() ? probe.decimals : std::max(a.decimals, 0))));
        // The two font heights added hold the rotated axis title and the gaps around it.
        return w + em * 2;
    };
    const qreal top = m_title.isEmpty() ? em : em * 2;
    const qreal left = axisWidth(m_left);
    const qreal right = axisWidth(m_right);
    // The 8 pixels are the margins of 4 on either side that paintEvent() leaves around the legend.
    const qreal bottom = em * 2.6 + legendHeight(width() - 8);
    // At least 10 pixels each way, so a tiny widget does not give a negative width or height.
    return QRectF(left, top, std::max(10.0, width() - left - right), std::max(10.0, height() - top - bottom));
}

void LinePlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    kelvane::neccheckviews::beginPlot(p, *this, m_title, 1.6);
    if (isEmpty()) {
        kelvane::neccheckviews::drawWhyEmpty(p, *this, m_reason);
        return;
    }
    const QFontMetrics fm = fontMetrics();
    const int em = fm.height();
    const QColor text = palette().color(QPalette::Text);

    const QRectF area = plotArea();
    // Both mappings divide by the axis range, so high and low must differ. Vertically the value is
    // taken off the bottom: on an axis from 0 to 10, with the bottom at 200 and a height of 180,
    // 2.5 lands at 155.
    auto xAt = [&](double x) { return area.left() + (x - m_x.low) / (m_x.high - m_x.low) * area.width(); };
    auto yAt = [&](const Axis& a, double y) {
        return area.bottom() - (y - a.low) / (a.high - a.low) * area.height();
    };

    // Bands first, so that everything else is drawn over them.
    for (const Shade& s : std::as_const(m_shades)) {
        // A shade partly outside the axis is cut at the frame; one wholly outside collapses to
        // zero width and is skipped below.
        const qreal l = std::clamp(xAt(s.low), area.left(), area.right());
        const qreal r = std::clamp(xAt(s.high), area.left(), area.right());
        if (r <= l)
            continue;
        p.fillRect(QRectF(l, area.top(), r - l, area.height()), shadeColor);
        p.setPen(QColor(0x8a, 0x6d, 0x00));
        p.drawText(QRectF(l, area.top() + 2, r - l, em), Qt::AlignCenter, s.label);
    }

    const Ticks xt = ticksOf(m_x, int(area.width()), true);
    // Horizontal grid lines follow one axis only, the left if it is shown; two sets of ticks would
    // rarely coincide.
    const Axis& gridAxis = m_left.shown ? m_left : m_right;
    const Ticks yt = ticksOf(gridAxis, int(area.height()), false);
    p.setPen(QPen(gridColor, 1));
    for (double v : xt.values)
        p.drawLine(QPointF(xAt(v), area.top()), QPointF(xAt(v), area.bottom()));
    for (double v : yt.values)
        p.drawLine(QPointF(area.left(), yAt(gridAxis, v)), QPointF(area.right(), yAt(gridAxis, v)));

    p.save();
    // Lines are not clamped to the axis range, so this clip is what keeps one outside it from
    // crossing the labels. The extra pixel leaves room for strokes on the frame itself.
    p.setClipRect(area.adjusted(-1, -1, 1, 1));
    for (const Line& l : std::as_const(m_lines)) {
        p.setPen(QPen(l.color, 1.2, l.style));
        if (l.vertical) {
            const qreal x = xAt(l.at);
            p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            if (!l.label.isEmpty())
                p.drawText(QRectF(x + 3, area.bottom() - em - 2, fm.horizontalAdvance(l.label) + 4, em),
                           Qt::AlignLeft, l.label);
        } else {
            const Axis& a = l.side == Side::Left ? m_left : m_right;
            const qreal y = yAt(a, l.at);
            p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            if (!l.label.isEmpty()) {
                const qreal w = fm.horizontalAdvance(l.label) + 4;
                p.drawText(QRectF(area.right() - w - 2, y - em, w, em), Qt::AlignRight, l.label);
            }
        }
    }
    for (const Series& s : std::as_const(m_series)) {
        const Axis& a = s.side == Side::Left ? m_left : m_right;
        QPolygonF line;
        QList<std::pair<QPointF, bool>> marks;
        for (const QPointF& pt : s.points) {
            // Values beyond the axis are drawn at its limit and ones that are not finite at the
            // top, so the curve goes on without a gap. On an SWR axis ending at 5, a value of 9 is
            // drawn at 5.
            const double y = std::isfinite(pt.y()) ? std::clamp(pt.y(), a.low, a.high) : a.high;
            const QPointF at(xAt(pt.x()), yAt(a, y));
            line << at;
            // Negated so that NaN, for which every comparison is false, is marked at the top edge
            // where it was placed.
            if (!(pt.y() <= a.high))
                marks.append({at, true});
            else if (pt.y() < a.low)
                marks.append({at, false});
        }
        p.setPen(QPen(s.color, s.width, s.style, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(line);
        for (const auto& [at, up] : marks)
            drawEdgeMark(p, at, up, s.color);
    }
    // Lifts the clip; tick labels, titles and the legend lie outside the plot area.
    p.restore();

    p.setPen(QPen(frameColor, 1));
    p.drawRect(area);
    p.setPen(text);
    for (std::size_t i = 0; i < xt.values.size(); ++i) {
        const QString label = kelvane::formatForUser(xt.values[i], xt.decimals);
        const qreal x = xAt(xt.values[i]);
        const qreal w = fm.horizontalAdvance(label);
        p.drawText(QRectF(x - w / 2 - 2, area.bottom() + 2, w + 4, em), Qt::AlignCenter, label);
    }
    p.drawText(QRectF(area.left(), area.bottom() + em + 2, area.width(), em), Qt::AlignCenter, m_x.title);
    auto drawY = [&](const Axis& a, bool left) {
        if (!a.shown)
            return;
        const Ticks t = ticksOf(a, int(area.height()), false);
        for (double v : t.values) {
            const qreal y = yAt(a, v);
            const QString label = kelvane::formatForUser(v, t.decimals);
            if (left)
                p.drawText(QRectF(0, y - em / 2.0, area.left() - 4, em), Qt::AlignRight | Qt::AlignVCenter, label);
            else
                p.drawText(QRectF(area.right() + 4, y - em / 2.0, width(), em), Qt::AlignLeft | Qt::AlignVCenter, label);
        }
        p.save();
        const qreal x = left ? em * 0.2 : width() - em * 1.1;
        // The origin moves to the middle of the title's strip before turning, so a rectangle
        // centred on zero, as long as the area is high, centres the title along the axis.
        p.translate(x + em / 2.0, area.center().y());
        p.rotate(left ? -90 : 90);
        p.drawText(QRectF(-area.height() / 2, -em / 2.0, area.height(), em), Qt::AlignCenter, a.title);
        p.restore();
    };
    drawY(m_left, true);
    drawY(m_right, false);

    // The legend, in rows under the axis title.
    qreal lx = 4;
    // Clears the tick labels and the axis title, which together take two font heights and 2
    // pixels. plotArea() reserves 2.6 font heights plus the legend's own.
    qreal ly = area.bottom() + em * 2.4;
    auto entry = [&](const QString& label, const QColor& color, Qt::PenStyle style, bool edgeMark) {
        const qreal w = em * 2 + fm.horizontalAdvance(label) + em;
        // The same wrap as in legendHeight(), shifted by the left margin of 4.
        if (lx > 4 && lx + w > width() - 4) {
            lx = 4;
            ly += em + 2;
        }
        const qreal mid = ly + em / 2.0;
        if (edgeMark) {
            drawEdgeMark(p, QPointF(lx + em * 0.8, mid + 2), true, text);
        } else {
            p.setPen(QPen(color, 2, style));
            p.drawLine(QPointF(lx, mid), QPointF(lx + em * 1.6, mid));
        }
        p.setPen(text);
        p.drawText(QRectF(lx + em * 1.8, ly, w, em), Qt::AlignLeft | Qt::AlignVCenter, label);
        lx += w;
    };
    for (const LegendEntry& e : std::as_const(m_legend))
        entry(e.text, e.color, e.style, false);
    if (pointsAtEdge() > 0)
        entry(tr("beyond the axis, drawn at its edge"), text, Qt::SolidLine, true);
}

} // namespace kelvane::neccheckviews
