#pragma once

#include <QLabel>

namespace kelvane::window {

// A label that tells when the layout moves or resizes it, so the window can
// bind a handler to its bounds in the form description.
class TBoundsLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void boundsChanged();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace kelvane::window
