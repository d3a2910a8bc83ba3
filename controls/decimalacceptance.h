#pragma once

#include <QChar>
#include <QStringView>

#include <optional>

namespace kelvane {

// What a decimal field's digit pattern fixes, read off the pattern text: the
// decimals (every character after the first separator), whether a sign is
// permitted (the pattern starts with "-"), and the largest magnitude (the
// pattern read as a number; NaN when it does not read, which no number fits).
struct DecimalPattern {
    int decimals = 0;
    bool signPermitted = false;
    double magnitudeLimit = 0;
};

DecimalPattern readDecimalPattern(QStringView pattern, QChar separator);

// The four rules a text that is neither empty nor partial must pass: at most
// the pattern's decimals after the first separator (none without decimals), no
// "-" unless the pattern permits a sign, a readable number, and a magnitude
// within the limit. Gives the number read, or nothing for a refused text.
std::optional<double> acceptedDecimal(QStringView text, const DecimalPattern& pattern, QChar separator);

// How a decimal field judges the whole of its text after a change.
struct DecimalVerdict {
    enum Kind {
        Empty,   // the field holds 0
        Partial, // "-", the separator, or "-" and the separator, where the pattern admits them: 0
        Number,  // accepted: the field holds `value`
        Refused, // the last accepted text goes back
    };
    Kind kind = Refused;
    double value = 0;
};

DecimalVerdict judgeDecimalText(QStringView text, const DecimalPattern& pattern, QChar separator);

} // namespace kelvane
