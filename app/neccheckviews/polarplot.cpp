#include "app/neccheckviews/polarplot.h"

#include "app/neccheckviews/plotframe.h"
#include "controls/numberformatting.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane::neccheckviews {

using kelvane::nec::PatternCut;
using kelvane::nec::PatternPoint;

namespace {

double radians(double deg)
{
    return deg * std::numbers::pi / 180;
}

} // namespace

PolarPlot::PolarPlot(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // The keyboard reaches the pattern, and a screen reader says what it shows.
    setFocusPolicy(Qt::TabFocus);
}

QSize PolarPlot::minimumSizeHint() const
{
    const int em = fontMetrics().height();
    return {em * 11, em * 10};
}

QSize PolarPlot::sizeHint() const
{
    const int em = fontMetrics().height();
    return {em * 16, em * 15};
}

void PolarPlot::showCut(const PatternCut& cut, const QString& title, bool upperHalfOnly)
{
    m_cut = cut;
    m_title = title;
    m_upperHalf = upperHalfOnly;
    m_max.reset();
    for (const PatternPoint& p : cut.points) {
        if (p.gainDbi && std::isfinite(*p.gainDbi) && (!m_max || *p.gainDbi > *m_max->gainDbi))
            m_max = p;
    }
    if (!m_max) {
        showEmpty(title, tr("The engine found no field in this cut."));
        return;
    }
    m_outer = std::ceil(*m_max->gainDbi / 5 - 1e-9) * 5;
    if (m_outer - *m_max->gainDbi < 1)
        m_outer += 5;  // keep the lobe off the frame
    setAccessibleName(title);
    setAccessibleDescription(description());
    update();
}

void PolarPlot::showEmpty(const QString& title, const QString& reason)
{
    m_cut = {};
    m_max.reset();
    m_title = title;
    m_reason = reason;
    setAccessibleName(title);
    setAccessibleDescription(reason);
    update();
}

QString PolarPlot::maximumText() const
{
    if (!m_max)
        return {};
    return tr("max %1 dBi at %2°").arg(kelvane::formatForUser(*m_max->gainDbi, 1), kelvane::formatForUser(m_cut.kind == PatternCut::Kind::Azimuth
                                                                                 ? std::fmod(360 - m_max->angleDeg, 360)
                                                                                 : m_max->angleDeg,
                                                                             0));
}

double PolarPlot::radiusOf(std::optional<double> gainDbi) const
{
    if (!gainDbi || !std::isfinite(*gainDbi))
        return 0;
    return std::clamp((*gainDbi - (m_outer - rangeDb)) / rangeDb, 0.0, 1.0);
}

QPointF PolarPlot::unitPoint(double angleDeg, std::optional<double> gainDbi) const
{
    const double r = radiusOf(gainDbi);
    if (m_cut.kind == PatternCut::Kind::Azimuth) {
        // The engine's φ runs counter-clockwise; a compass bearing is −φ, clockwise from the top.
        const double bearing = radians(-angleDeg);
        return {r * std::sin(bearing), r * std::cos(bearing)};
    }
    const double elevation = radians(angleDeg);
    return {r * std::cos(elevation), r * std::sin(elevation)};
}

void PolarPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    kelvane::neccheckviews::beginPlot(p, *this, m_title, 1.5);
    if (isEmpty()) {
        kelvane::neccheckviews::drawWhyEmpty(p, *this, m_reason);
        return;
    }
    const QFontMetrics fm = fontMetrics();
    const int em = fm.height();
    const QColor text = palette().color(QPalette::Text);

    // Room for the title, the bearings and the maximum's line under the plot.
    const QRectF room(em * 1.8, em * 2.6, width() - em * 3.6, height() - em * 5.4);
    const double radius = m_upperHalf ? std::min(room.width() / 2, room.height() - em * 0.2)
                                      : std::min(room.width(), room.height()) / 2;
    const QPointF centre(room.center().x(), m_upperHalf ? room.top() + radius + em * 0.2 : room.center().y());
    auto toScreen = [&](QPointF unit) { return QPointF(centre.x() + unit.x() * radius, centre.y() - unit.y() * radius); };

    // Rings every 10 dB and spokes every 30°.
    const QColor grid(0xc8, 0xc8, 0xc8);
    p.setPen(QPen(grid, 1));
    const int startAngle = 0;
    const int span = m_upperHalf ? 180 : 360;
    for (int ring = 0; ring < 3; ++ring) {
        const double r = radius * (rangeDb - ring * 10) / rangeDb;
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        p.drawArc(box, startAngle * 16, span * 16);
    }
    for (int a = 0; a < span + (m_upperHalf ? 1 : 0); a += 30) {
        const double t = radians(a);
        p.drawLine(centre, QPointF(centre.x() + radius * std::cos(t), centre.y() - radius * std::sin(t)));
    }
    // Angle labels: bearings on a compass, elevations from the horizon.
    p.setPen(text);
    for (int a = 0; a < span + (m_upperHalf ? 1 : 0); a += m_upperHalf ? 30 : 45) {
        double screenDeg = 0;
        int shown = a;
        if (m_cut.kind == PatternCut::Kind::Azimuth) {
            screenDeg = 90 - a;  // bearing a, clockwise from the top
        } else {
            screenDeg = a;
            shown = a <= 180 ? a : a - 360;
        }
        const double t = radians(screenDeg);
        const QPointF at(centre.x() + (radius + em * 0.9) * std::cos(t), centre.y() - (radius + em * 0.7) * std::sin(t));
        const QString label = QString::number(shown) + QStringLiteral("°");
        p.drawText(QRectF(at.x() - em * 1.5, at.y() - em / 2.0, em * 3, em), Qt::AlignCenter, label);
    }
    // The gain scale where each ring crosses the spoke to the right, just above
    // it: the horizon over ground and the wire's end in an azimuth cut, where
    // the lobes are not. The unit goes on the outer ring when there is room.
    p.setPen(palette().color(QPalette::PlaceholderText));
    const double gap = radius * 10 / rangeDb;
    for (int ring = 0; ring < 3; ++ring) {
        const double db = m_outer - ring * 10;
        const double r = radius * (rangeDb - ring * 10) / rangeDb;
        QString label = kelvane::formatForUser(db, 0);
        if (ring == 0 && fm.horizontalAdvance(tr("%1 dBi").arg(label)) + 8 < gap)
            label = tr("%1 dBi").arg(label);
        const qreal w = fm.horizontalAdvance(label) + 4;
        const qreal x = ring == 0 ? centre.x() + r - w : centre.x() + r - w / 2;
        p.drawText(QRectF(x, centre.y() - em - 1, w, em), Qt::AlignCenter, label);
    }

    // The pattern, closed on a full turn.
    QPolygonF line;
    for (const PatternPoint& pt : std::as_const(m_cut.points))
        line << toScreen(unitPoint(pt.angleDeg, pt.gainDbi));
    const QColor lobe(0x1f, 0x6f, 0xb4);
    QColor fill = lobe;
    fill.setAlpha(40);
    QPainterPath path;
    path.addPolygon(line);
    if (!m_upperHalf)
        path.closeSubpath();
    p.fillPath(path, fill);
    p.setPen(QPen(lobe, 2));
    p.drawPath(path);

    const QPointF maxAt = toScreen(unitPoint(m_max->angleDeg, m_max->gainDbi));
    p.setPen(QPen(QColor(0xc0, 0x30, 0x30), 2));
    p.setBrush(QColor(0xc0, 0x30, 0x30));
    p.drawEllipse(maxAt, 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(text);
    p.drawText(QRectF(0, height() - em * 1.4, width(), em * 1.2), Qt::AlignCenter,
               tr("%1; rings in dBi").arg(maximumText()));
}

QString PolarPlot::description() const
{
    if (!m_max)
        return m_reason;
    const bool azimuth = m_cut.kind == PatternCut::Kind::Azimuth;
    QString text = azimuth ? tr("Azimuth pattern in dBi, broadside up, bearings clockwise; %1.").arg(maximumText())
                           : tr("Elevation pattern in dBi; %1.").arg(maximumText());
    // The width of the lobe the maximum is in: the angles either side where
    // the gain first falls 3 dB below it.
    const double floor = *m_max->gainDbi - 3;
    qsizetype at = 0;
    while (at < m_cut.points.size() && m_cut.points[at].angleDeg != m_max->angleDeg)
        ++at;
    if (at == m_cut.points.size())
        return text;
    qsizetype low = at;
    while (low > 0 && m_cut.points[low - 1].gainDbi && *m_cut.points[low - 1].gainDbi >= floor)
        --low;
    qsizetype high = at;
    while (high + 1 < m_cut.points.size() && m_cut.points[high + 1].gainDbi && *m_cut.points[high + 1].gainDbi >= floor)
        ++high;
    if (low > 0 && high + 1 < m_cut.points.size()) {
        const double width = std::abs(m_cut.points[high].angleDeg - m_cut.points[low].angleDeg);
        text += QLatin1Char(' ') + tr("3 dB beam width %1°.").arg(kelvane::formatForUser(width, 0));
    }
    return text;
}

} // namespace kelvane::neccheckviews
