#include "app/window/boundslabel.h"

namespace kelvane::window {

void TBoundsLabel::moveEvent(QMoveEvent* event)
{
    QLabel::moveEvent(event);
    emit boundsChanged();
}

void TBoundsLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    emit boundsChanged();
}

} // namespace kelvane::window
