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

// x with at most `digits` significant digits (at least 1), for a number whose
// size is not known beforehand, such as one a user entered: trailing zeros and
// a bare separator dropped, and an exponent ("1.5e-07", "2.5e+12") where the
// decimal point would stand more than four places before the first digit or
// `digits` places or more after it. Written as Qt's 'g' writes it, so that it
// reads like the numbers of the engine's decks: rounded from the exact binary
// value with ties away from zero, minus zero as 0, infinity and not-a-number as
// words.
QString formatSignificant(double x, int digits, QChar separator);

// x as a user reads it: formatFixed with the process's decimal separator. Every
// number on screen, in the report and on the build sheet is written by it.
QString formatForUser(double x, int decimals);

} // namespace kelvane
