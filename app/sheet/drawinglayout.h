#pragma once

#include "app/sheet/sheetcontent.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QPaintDevice;

namespace kelvane::sheet {

// Where every line, part and label of the sheet's dipole drawing goes, in mm
// from the page's corner. Worked out apart from the painting, so that what
// the page shows can be checked without reading its pixels.
struct DrawingLayout {
    enum class Stroke : std::uint8_t { Rope, Wire, Dimension, Extension, FeedLine, Leader, Mast, Ground };
    struct Line {
        QLineF at;
        Stroke stroke = Stroke::Wire;
    };

    // VeeTrap: a trap on the inverted V's view, drawn small on the slope.
    enum class PartKind : std::uint8_t { Trap, EndInsulator, CentreInsulator, VeeTrap };
    struct Part {
        PartKind kind = PartKind::Trap;
        QPointF centre;
        QRectF box;  // all the part's ink
    };

    struct Label {
        QString text;
        QRectF box;  // the text's own bounding box, not the column it was set in
        int flags = 0;
        double points = 0;
    };

    QList<Line> lines;
    QList<Part> parts;
    QList<Label> labels;
    double scale = 0;  // 1 : scale
    // The section (0 for S1, 1 for S2) too short to draw to scale, drawn
    // longer so that its trap and insulator stand apart.
    std::optional<int> stretched;
    // An inverted V: the view of it as it hangs, below the legs drawn
    // straight, to its own scale (1 : veeScale), and where its ground, mast
    // top and ends are.
    double veeScale = 0;
    double groundY = 0;
    QPointF apex;
    std::array<QPointF, 2> veeEnds{};  // left, right
    double bottom = 0;  // below everything drawn
};

// Lays out the whole dipole across a column of the page, starting at `top`,
// its text set at `fontScale` of its size and measured as `device` sets it.
DrawingLayout layOutDrawing(const SheetContent& sheet, double left, double top, double width, double fontScale,
                            const QPaintDevice& device);

} // namespace kelvane::sheet
