#pragma once

#include <QString>

class QPainter;
class QWidget;

namespace kelvane::neccheckviews {

// What every plot of the check draws first: antialiased, faded when the widget
// is disabled, its title in bold across the top (titleEms font heights tall).
void beginPlot(QPainter& p, const QWidget& plot, const QString& title, double titleEms);

// In place of a plot with nothing to show: the sentence that says why.
void drawWhyEmpty(QPainter& p, const QWidget& plot, const QString& reason);

} // namespace kelvane::neccheckviews
