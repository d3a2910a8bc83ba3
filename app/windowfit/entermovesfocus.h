#pragma once

#include <QObject>

class QAbstractSpinBox;

namespace kelvane::windowfit {

// Enter in a spin box takes its value, as Tab would, and moves the focus on to
// the next control, as it does in the decimal fields.
class EnterMovesFocus : public QObject {
    Q_OBJECT

public:
    // Installs the filter on spin, owned by it.
    static void install(QAbstractSpinBox& spin);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace kelvane::windowfit
