#include "app/window/fieldroles.h"

#include <QPalette>
#include <QWidget>

namespace kelvane::window {

QColor roleColour(FieldRole role)
{
    switch (role) {
    case FieldRole::Input: return QColor(0, 255, 0);    // clLime
    case FieldRole::Result: return QColor(255, 255, 0); // clYellow
    }
    return {};
}

void paintForRole(QWidget& field, FieldRole role)
{
    QPalette palette = field.palette();
    const QColor colour = roleColour(role);
    palette.setColor(QPalette::Active, QPalette::Base, colour);
    palette.setColor(QPalette::Inactive, QPalette::Base, colour);
    field.setPalette(palette);
}

} // namespace kelvane::window
