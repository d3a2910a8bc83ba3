#pragma once

class QWidget;

namespace kelvane::window {

// The window is laid out at 120 pixels per inch, with every child's position
// relative to its parent's client area (inside a group box: below its title).
// It is scaled once, at creation, by the screen's density, and further where
// the default font needs more room than the layout gives a caption or field.

double formScaleFactor(const QWidget& form, double designPixelsPerInch = 120.0);
void scaleForm(QWidget& form, double factor);

} // namespace kelvane::window
