#pragma once

#include <QChar>
#include <QStringView>

#include <optional>

namespace kelvane {

// Reads a decimal number written with the given separator. Characters of code
// 32 or below are ignored at both ends. What remains must be: an optional "+"
// or "-", digits with at most one separator among them (digits may be missing
// on one side of it, not on both), then optionally E or e, an optional sign
// and at least one digit. Everything else is refused: group separators, a
// point when the separator is a comma, non-ASCII digits, and the words for
// infinity and not-a-number (a not-a-number would slip through every range
// check further on).
//
// A number too large for a double is refused; one too small becomes a zero of
// its sign. Runs in one pass, so a pasted text of any length is read quickly.
std::optional<double> readNumber(QStringView text, QChar separator);

} // namespace kelvane
