#pragma once

#include <QChar>
#include <QString>

namespace kelvane {

// x in fixed notation with exactly `decimals` digits after the separator (none
// and no separator when decimals is 0), rounded from its exact binary value
// with ties to even, at least one digit before the separator, no digit
// grouping. A number that rounds to zero is written without a minus sign, so
// that it fits a pattern that permits no sign. Infinity and not-a-number come
// out as words that number reading refuses.
QString formatFixed(double x, int decimals, QChar separator);

// x as a user reads it: formatFixed with the process's decimal separator. Every
// number on screen, in the report and on the build sheet is written by it.
QString formatForUser(double x, int decimals);

} // namespace kelvane
