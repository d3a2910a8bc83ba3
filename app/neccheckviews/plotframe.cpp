#include "app/neccheckviews/plotframe.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace kelvane::neccheckviews {

void beginPlot(QPainter& p, const QWidget& plot, const QString& title, double titleEms)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Tab reaches a plot for its description; the frame shows where the focus is.
    if (plot.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&plot);
        plot.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, &plot);
    }
    if (!plot.isEnabled())
        p.setOpacity(0.35);  // faded, as a disabled widget is
    if (title.isEmpty())
        return;
    QFont bold = plot.font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(plot.palette().color(QPalette::Text));
    p.drawText(QRectF(0, 0, plot.width(), plot.fontMetrics().height() * titleEms), Qt::AlignCenter, title);
    p.setFont(plot.font());
}

void drawWhyEmpty(QPainter& p, const QWidget& plot, const QString& reason)
{
    const int em = plot.fontMetrics().height();
    p.setPen(plot.palette().color(QPalette::PlaceholderText));
    p.drawText(plot.rect().adjusted(em, em * 2, -em, -em), Qt::AlignCenter | Qt::TextWordWrap, reason);
}

} // namespace kelvane::neccheckviews
