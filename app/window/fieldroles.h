#pragma once

#include <QColor>

class QWidget;

namespace kelvane::window {

// What a field of the window is for: the user types an input, the window
// writes a result. The colour of a field follows from its role alone.
enum class FieldRole { Input, Result };

QColor roleColour(FieldRole role);

// Gives the field the background of its role, active or not.
void paintForRole(QWidget& field, FieldRole role);

} // namespace kelvane::window
