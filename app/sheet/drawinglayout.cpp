#include "app/sheet/drawinglayout.h"

#include "app/sheet/sheetfont.h"
#include "app/sheet/translation.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>

namespace kelvane::buildsheet {

namespace {

using Stroke = DrawingLayout::Stroke;
using PartKind = DrawingLayout::PartKind;

constexpr double ropeMm = 7;
constexpr double trapHalfMm = 3.5;
constexpr double labelPoints = 7.5;
constexpr double smallPoints = 7;

class Layout {
public:
    Layout(double fontScale, const QPaintDevice& device)
        : m_fontScale(fontScale), m_device(device), m_pxPerMm(device.logicalDpiX() / 25.4)
    {
    }

    void line(double x1, double y1, double x2, double y2, Stroke stroke)
    {
        m_layout.lines << DrawingLayout::Line{QLineF(x1, y1, x2, y2), stroke};
    }

    void part(PartKind kind, double x, double y, const QRectF& box) { m_layout.parts << DrawingLayout::Part{kind, {x, y}, box}; }

    // Dimension line with end ticks, between two x positions at height y.
    void dimension(double x1, double x2, double y)
    {
        line(x1, y, x2, y, Stroke::Dimension);
        for (double x : {x1, x2}) {
            line(x, y - 1.5, x, y + 1.5, Stroke::Dimension);
            line(x - 0.8, y + 0.8, x + 0.8, y - 0.8, Stroke::Dimension);  // architect's tick
        }
    }

    // A label aligned in a column of the given width. Labels are not wrapped:
    // a long one is placed where it fits rather than broken up.
    DrawingLayout::Label label(const QString& text, double points, double x, double y, double width, int flags)
    {
        const QFontMetricsF metrics(sheetFont(points, m_fontScale), &m_device);
        const int all = flags | Qt::AlignTop;
        const QRectF column(x * m_pxPerMm, y * m_pxPerMm, width * m_pxPerMm, 1000 * m_pxPerMm);
        const QRectF used = metrics.boundingRect(column, all, text);
        return {text, QRectF(used.x() / m_pxPerMm, used.y() / m_pxPerMm, used.width() / m_pxPerMm, used.height() / m_pxPerMm),
                all, points};
    }

    void add(const DrawingLayout::Label& label) { m_layout.labels << label; }

    DrawingLayout& result() { return m_layout; }

private:
    double m_fontScale;
    const QPaintDevice& m_device;
    double m_pxPerMm;
    DrawingLayout m_layout;
};

QString twoLines(const QString& label)
{
    return QString(label).replace(QStringLiteral(", cut "), QStringLiteral("\ncut "));
}

} // namespace

DrawingLayout layOutDrawing(const SheetContent& sheet, double left, double top, double width, double fontScale,
                            const QPaintDevice& device)
{
    Layout l(fontScale, device);
    const double s1 = sheet.drawnM[0];
    const double s2 = sheet.drawnM[1];
    const double leg = s1 + s2;
    const double mmPerMetre = (width - 2 * ropeMm) / (2 * leg);
    const double centre = left + width / 2;
    const double axis = top + 12;
    const double trapAt = s1 * mmPerMetre;
    const double endAt = leg * mmPerMetre;

    // Rope beyond the end insulators, then the wire.
    l.line(left, axis, centre - endAt, axis, Stroke::Rope);
    l.line(centre + endAt, axis, left + width, axis, Stroke::Rope);
    l.line(centre - endAt, axis, centre - trapAt - trapHalfMm, axis, Stroke::Wire);
    l.line(centre - trapAt + trapHalfMm, axis, centre + trapAt - trapHalfMm, axis, Stroke::Wire);
    l.line(centre + trapAt + trapHalfMm, axis, centre + endAt, axis, Stroke::Wire);
    for (double side : {-1.0, 1.0}) {
        const double trap = centre + side * trapAt;
        const double end = centre + side * endAt;
        l.part(PartKind::Trap, trap, axis, QRectF(trap - trapHalfMm - 0.2, axis - 6.8, 2 * trapHalfMm + 0.4, 7.9));
        l.part(PartKind::EndInsulator, end, axis, QRectF(end - 2.4, axis - 1.4, 4.8, 2.8));
    }
    // Centre insulator and the feed line hanging from it.
    l.part(PartKind::CentreInsulator, centre, axis, QRectF(centre - 2.2, axis - 1.7, 4.4, 3.4));
    l.line(centre - 0.5, axis + 1.5, centre - 0.5, axis + 9, Stroke::FeedLine);
    l.line(centre + 0.5, axis + 1.5, centre + 0.5, axis + 9, Stroke::FeedLine);

    l.add(l.label(tr("centre insulator"), smallPoints, centre - 20, axis - 7, 40, Qt::AlignHCenter));
    l.add(l.label(tr("feed point: coax to the rig"), smallPoints, centre + 1.5, axis + 6, 40, Qt::AlignLeft));
    for (double side : {-1.0, 1.0})
        l.add(l.label(tr("trap"), smallPoints, centre + side * trapAt - 10, axis - 10.5, 20, Qt::AlignHCenter));
    l.add(l.label(tr("end insulator"), smallPoints, left + width - 30, axis - 6.5, 30, Qt::AlignRight));
    l.add(l.label(tr("end insulator"), smallPoints, left, axis - 6.5, 30, Qt::AlignLeft));

    // The left leg: its sections marked; the right one: their lengths.
    const double dimY = axis + 12;
    l.dimension(centre - trapAt, centre, dimY);
    l.dimension(centre - endAt, centre - trapAt, dimY);
    l.add(l.label(QStringLiteral("S1"), labelPoints, centre - trapAt, dimY - 4, trapAt, Qt::AlignHCenter));
    l.add(l.label(QStringLiteral("S2"), labelPoints, centre - endAt, dimY - 4, endAt - trapAt, Qt::AlignHCenter));
    l.dimension(centre, centre + trapAt, dimY);
    l.dimension(centre + trapAt, centre + endAt, dimY + 9);
    l.line(centre + endAt, axis + 1.5, centre + endAt, dimY + 10.5, Stroke::Extension);
    l.line(centre + trapAt, axis + 1.5, centre + trapAt, dimY + 10.5, Stroke::Extension);
    const double s1Room = std::max(trapAt - 2, 40.0);
    const auto s1Label = l.label(twoLines(sheet.drawnLabels[0]), labelPoints, centre + trapAt / 2 - s1Room / 2, dimY + 1,
                                 s1Room, Qt::AlignHCenter);
    const auto s2Label = l.label(twoLines(sheet.drawnLabels[1]), labelPoints, left + width - 60, dimY + 11, 60, Qt::AlignRight);
    l.add(s1Label);
    l.add(s2Label);

    DrawingLayout& layout = l.result();
    layout.scale = 1000 / mmPerMetre;
    layout.bottom = dimY + std::max(s1Label.box.height() + 1, 11.0 + s2Label.box.height());
    return layout;
}

} // namespace kelvane::buildsheet
