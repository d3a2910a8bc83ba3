#include "app/sheet/sheetpainter.h"

#include "app/sheet/drawinglayout.h"
#include "app/sheet/sheetfont.h"
#include "app/sheet/translation.h"
#include "controls/numberformatting.h"

#include <QCoreApplication>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kelvane::sheet {

namespace {

constexpr double marginMm = 15;
constexpr double lineWidthMm = 0.3;

// Places everything in millimetres from the page's corner, whatever the
// device's resolution; text is set in points. A measuring pass runs the same
// layout without painting, to find the text size that fits the page.
class Canvas {
public:
    Canvas(QPainter& painter, double fontScale, bool paint)
        : m_painter(painter), m_scale(painter.device()->logicalDpiX() / 25.4), m_fontScale(fontScale), m_paint(paint)
    {
    }

    bool painting() const { return m_paint; }
    QPainter& painter() { return m_painter; }
    double px(double mm) const { return mm * m_scale; }
    QPointF at(double xMm, double yMm) const { return {px(xMm), px(yMm)}; }

    double fontScale() const { return m_fontScale; }
    QFont font(double points, bool bold = false) const { return sheetFont(points, m_fontScale, bold); }

    // Text in the box a layout has measured for it.
    void label(const QString& text, const QRectF& boxMm, const QFont& f, int flags)
    {
        if (!m_paint)
            return;
        m_painter.setFont(f);
        m_painter.drawText(QRectF(at(boxMm.x(), boxMm.y()), QSizeF(px(boxMm.width()), px(boxMm.height()))), flags, text);
    }

    // Text wrapped into a column; returns the height it takes, in mm.
    double text(const QString& text, double xMm, double yMm, double widthMm, const QFont& f,
                int flags = Qt::AlignLeft)
    {
        m_painter.setFont(f);
        const QRectF box(at(xMm, yMm), QSizeF(px(widthMm), px(1000)));
        const QRectF used = m_painter.boundingRect(box, flags | Qt::TextWordWrap | Qt::AlignTop, text);
        if (m_paint)
            m_painter.drawText(box, flags | Qt::TextWordWrap | Qt::AlignTop, text);
        return used.height() / m_scale;
    }

    double textWidth(const QString& text, const QFont& f)
    {
        m_painter.setFont(f);
        return m_painter.boundingRect(QRectF(0, 0, px(1000), px(1000)), Qt::AlignLeft | Qt::AlignTop, text).width() / m_scale;
    }

    void line(double x1, double y1, double x2, double y2)
    {
        if (m_paint)
            m_painter.drawLine(at(x1, y1), at(x2, y2));
    }

private:
    QPainter& m_painter;
    double m_scale;
    double m_fontScale;
    bool m_paint;
};

struct Pens {
    static QPen solid(const Canvas& c, double widthMm = lineWidthMm) { return QPen(Qt::black, c.px(widthMm)); }

    static QPen of(const Canvas& c, DrawingLayout::Stroke stroke)
    {
        using Stroke = DrawingLayout::Stroke;
        switch (stroke) {
        case Stroke::Rope: {
            QPen rope = solid(c, 0.25);
            rope.setStyle(Qt::DashLine);
            return rope;
        }
        case Stroke::Wire: return solid(c, 0.45);
        case Stroke::FeedLine: return solid(c, 0.3);
        case Stroke::Dimension:
        case Stroke::Extension:
        case Stroke::Leader: return solid(c, 0.2);
        case Stroke::Mast: return solid(c, 0.7);
        case Stroke::Ground: return solid(c, 0.35);
        }
        return solid(c);
    }
};

void trapSymbol(Canvas& c, double x, double y)
{
    const double half = 3.5;
    QPainterPath coil;
    const int bumps = 4;
    const double bump = 2 * half / bumps;
    coil.moveTo(c.at(x - half, y));
    for (int i = 0; i < bumps; ++i) {
        const double left = x - half + i * bump;
        coil.arcTo(QRectF(c.at(left, y - bump / 2), QSizeF(c.px(bump), c.px(bump))), 180, -180);
    }
    c.painter().setPen(Pens::solid(c, 0.35));
    c.painter().setBrush(Qt::NoBrush);
    if (c.painting())
        c.painter().drawPath(coil);
    // The capacitor across the coil.
    const double top = y - 5;
    c.line(x - half, y, x - half, top);
    c.line(x + half, y, x + half, top);
    c.line(x - half, top, x - 0.6, top);
    c.line(x + 0.6, top, x + half, top);
    c.line(x - 0.6, top - 1.6, x - 0.6, top + 1.6);
    c.line(x + 0.6, top - 1.6, x + 0.6, top + 1.6);
}

// A trap on the inverted V's view: a small coil's box, filled.
void veeTrap(Canvas& c, double x, double y)
{
    c.painter().setPen(Pens::solid(c, 0.3));
    c.painter().setBrush(Qt::black);
    if (c.painting())
        c.painter().drawEllipse(c.at(x, y), c.px(1.4), c.px(1.4));
    c.painter().setBrush(Qt::NoBrush);
}

void insulator(Canvas& c, double x, double y)
{
    c.painter().setPen(Pens::solid(c, 0.3));
    c.painter().setBrush(Qt::white);
    if (c.painting())
        c.painter().drawEllipse(c.at(x, y), c.px(2.2), c.px(1.2));
    c.painter().setBrush(Qt::NoBrush);
}

void centreInsulator(Canvas& c, double x, double y)
{
    c.painter().setPen(Pens::solid(c, 0.3));
    c.painter().setBrush(Qt::white);
    if (c.painting())
        c.painter().drawRect(QRectF(c.at(x - 2, y - 1.5), QSizeF(c.px(4), c.px(3))));
    c.painter().setBrush(Qt::NoBrush);
}

// The whole dipole to scale across the column, one leg dimensioned in full.
double drawing(Canvas& c, const SheetContent& sheet, double left, double top, double width)
{
    const DrawingLayout layout = layOutDrawing(sheet, left, top, width, c.fontScale(), *c.painter().device());
    for (const DrawingLayout::Line& line : layout.lines) {
        c.painter().setPen(Pens::of(c, line.stroke));
        c.line(line.at.x1(), line.at.y1(), line.at.x2(), line.at.y2());
    }
    for (const DrawingLayout::Part& part : layout.parts) {
        switch (part.kind) {
        case DrawingLayout::PartKind::Trap: trapSymbol(c, part.centre.x(), part.centre.y()); break;
        case DrawingLayout::PartKind::EndInsulator: insulator(c, part.centre.x(), part.centre.y()); break;
        case DrawingLayout::PartKind::CentreInsulator: centreInsulator(c, part.centre.x(), part.centre.y()); break;
        case DrawingLayout::PartKind::VeeTrap: veeTrap(c, part.centre.x(), part.centre.y()); break;
        }
    }
    c.painter().setPen(Qt::black);
    for (const DrawingLayout::Label& label : layout.labels)
        c.label(label.text, label.box, c.font(label.points), label.flags);

    const double noteTop = layout.bottom + 2;
    const QString scale = formatForUser(std::round(layout.scale), 0);
    const QString drawn = layout.stretched
                              ? tr("Drawn to scale, 1 : %1, except S%2, which is too short to draw to scale and is drawn "
                                   "longer. ")
                                    .arg(scale, formatForUser(double(*layout.stretched + 1), 0))
                              : tr("Drawn to scale, 1 : %1. ").arg(scale);
    const QString hung = layout.veeScale > 0
                             ? tr("The inverted V as it hangs, to scale, 1 : %1. ")
                                   .arg(formatForUser(std::round(layout.veeScale), 0))
                             : QString();
    const QString note = drawn + hung + sheet.drawingNote;
    return noteTop + c.text(note, left, noteTop, width, c.font(7)) - top;
}

double heading(Canvas& c, const QString& text, double left, double top, double width, double points = 10.5)
{
    return c.text(text, left, top, width, c.font(points, true)) + 1;
}

double table(Canvas& c, const Table& t, double left, double top, double width, double titlePoints = 10.5)
{
    double y = top + heading(c, t.title, left, top, width, titlePoints);
    const QFont body = c.font(8);
    const QFont bold = c.font(8, true);
    const int columns = int(t.header.size());
    // Each column as wide as its widest cell, the rest shared out.
    QList<double> widths(columns, 0);
    for (int i = 0; i < columns; ++i)
        widths[i] = c.textWidth(t.header[i], bold);
    for (const TableRow& row : t.rows) {
        if (row.heading)
            continue;
        for (int i = 0; i < std::min(columns, int(row.cells.size())); ++i)
            widths[i] = std::max(widths[i], c.textWidth(row.cells[i], body));
    }
    double natural = 0;
    for (double w : widths)
        natural += w;
    const double gap = columns > 1 ? std::max(2.0, (width - natural) / (columns - 1)) : 0;
    const auto cellsAt = [&](const QStringList& cells, const QFont& f) {
        double x = left;
        double height = 0;
        for (int i = 0; i < columns && i < cells.size(); ++i) {
            height = std::max(height, c.text(cells[i], x, y, widths[i] + 0.5, f));
            x += widths[i] + gap;
        }
        return height;
    };
    y += cellsAt(t.header, bold) + 0.4;
    c.painter().setPen(Pens::solid(c, 0.2));
    c.line(left, y, left + std::min(width, natural + gap * (columns - 1)), y);
    y += 0.8;
    for (const TableRow& row : t.rows) {
        if (row.heading)
            y += 0.8 + c.text(row.cells.value(0), left, y + 0.8, width, bold);
        else
            y += cellsAt(row.cells, body) + 0.3;
    }
    for (const QString& note : t.notes)
        y += 0.8 + c.text(note, left, y + 0.8, width, c.font(7.5));
    return y - top;
}

double captionedValues(Canvas& c, const QString& title, const QList<CaptionedValue>& values, double left, double top,
                       double width)
{
    double y = top + heading(c, title, left, top, width);
    const QFont body = c.font(8);
    double captionWidth = 0;
    for (const CaptionedValue& v : values)
        captionWidth = std::max(captionWidth, c.textWidth(v.caption, body));
    for (const CaptionedValue& v : values) {
        c.text(v.caption, left, y, captionWidth + 1, body);
        y += c.text(v.value, left + captionWidth + 3, y, width - captionWidth - 3, body) + 0.3;
    }
    return y - top;
}

// A framed note that must not be overlooked.
double warningBox(Canvas& c, const QString& text, double left, double top, double width)
{
    constexpr double padding = 1.8;
    const double height = c.text(text, left + padding, top + padding, width - 2 * padding, c.font(8.5, true)) + 2 * padding;
    c.painter().setPen(Pens::solid(c, 0.5));
    c.painter().setBrush(Qt::NoBrush);
    if (c.painting())
        c.painter().drawRect(QRectF(c.at(left, top), QSizeF(c.px(width), c.px(height))));
    return height;
}

double layOut(Canvas& c, const SheetContent& sheet, const QSizeF& pageMm)
{
    const double left = marginMm;
    const double width = pageMm.width() - 2 * marginMm;
    double y = marginMm;
    c.painter().setPen(Qt::black);
    y += c.text(sheet.title, left, y, width, c.font(15, true));
    y += c.text(sheet.subtitle, left, y, width, c.font(9)) + 1.5;
    for (const QString& line : sheet.inputs)
        y += c.text(line, left, y, width, c.font(9));
    if (!sheet.inputsNote.isEmpty())
        y += c.text(sheet.inputsNote, left, y, width, c.font(7.5));
    y += 3;
    y += drawing(c, sheet, left, y, width) + 4;
    c.painter().setPen(Qt::black);
    if (!sheet.lengthsWarning.isEmpty()) {
        y += warningBox(c, sheet.lengthsWarning, left, y, width) + 2.5;
        c.painter().setPen(Qt::black);
    }
    y += table(c, sheet.lengths, left, y, width) + 4;

    const double half = (width - 6) / 2;
    const double trapHeight = captionedValues(c, sheet.trapTitle, sheet.trap, left, y, half);
    double buildHeight = 0;
    if (!sheet.trapBuild.isEmpty())
        buildHeight = captionedValues(c, sheet.trapBuildTitle, sheet.trapBuild, left + half + 6, y, half);
    y += std::max(trapHeight, buildHeight) + 1.5;
    if (!sheet.trapMismatch.isEmpty()) {
        y += warningBox(c, sheet.trapMismatch, left, y, width) + 1.5;
        c.painter().setPen(Qt::black);
    }
    if (!sheet.trapWiring.isEmpty())
        y += c.text(sheet.trapWiring, left, y, width, c.font(8)) + 1.5;
    y += c.text(sheet.benchCheck, left, y, width, c.font(8)) + 4;

    y += heading(c, sheet.simulationTitle, left, y, width);
    if (sheet.bands)
        y += table(c, *sheet.bands, left, y, width, 9) + 2.5;
    if (sheet.trim)
        y += table(c, *sheet.trim, left, y, width, 9) + 2.5;
    if (sheet.measured)
        y += table(c, *sheet.measured, left, y, width, 9) + 2.5;
    for (const QString& note : sheet.trimmingNotes)
        y += c.text(note, left, y, width, c.font(8)) + 1;
    return y;
}

} // namespace

QPageSize pageSizeOf(Paper paper)
{
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

void paintSheet(QPainter& painter, const SheetContent& sheet, const QSizeF& pageMm)
{
    const double bottom = pageMm.height() - marginMm;
    double fontScale = 1.0;
    for (; fontScale > 0.6; fontScale -= 0.05) {
        Canvas measure(painter, fontScale, false);
        if (layOut(measure, sheet, pageMm) <= bottom)
            break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Canvas canvas(painter, fontScale, true);
    layOut(canvas, sheet, pageMm);
    painter.restore();
}

} // namespace kelvane::sheet
