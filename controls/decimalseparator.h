#pragma once

#include <QChar>

namespace kelvane {

// The one decimal separator of the process: taken from the system locale the
// first time it is needed, a point or a comma. Tests switch it: those of the
// application through its services (app/shell/services.h), those of the
// libraries below it (controls, the QtCore-only parts) here.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);

} // namespace kelvane
