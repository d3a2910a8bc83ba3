#include "controls/decimalacceptance.h"

#include "controls/numberreading.h"

#include <cmath>
#include <limits>

namespace kelvane {

DecimalPattern readDecimalPattern(QStringView pattern, QChar separator)
{
    DecimalPattern p;
    const qsizetype at = pattern.indexOf(separator);
    p.decimals = at < 0 ? 0 : static_cast<int>(pattern.size() - at - 1);
    p.signPermitted = pattern.startsWith(QLatin1Char('-'));
    const auto limit = readNumber(pattern, separator);
    p.magnitudeLimit = limit ? std::fabs(*limit) : std::numeric_limits<double>::quiet_NaN();
    return p;
}

std::optional<double> acceptedDecimal(QStringView text, const DecimalPattern& pattern, QChar separator)
{
    const int N = pattern.decimals;
    const qsizetype firstSeparator = text.indexOf(separator);
    const bool decimalsOk = firstSeparator < 0 || (N > 0 && text.size() - firstSeparator - 1 <= N);
    const bool signOk = pattern.signPermitted || !text.contains(QLatin1Char('-'));
    const auto number = readNumber(text, separator);
    // Written so that a NaN limit (an unreadable pattern) refuses every number.
    const bool magnitudeOk = number && std::fabs(*number) <= pattern.magnitudeLimit;

    if (decimalsOk && signOk && magnitudeOk)
        return number;
    return std::nullopt;
}

DecimalVerdict judgeDecimalText(QStringView text, const DecimalPattern& pattern, QChar separator)
{
    const bool sign = pattern.signPermitted;
    const bool decimals = pattern.decimals >= 1;
    const QChar minus = QLatin1Char('-');

    if (text.isEmpty())
        return {DecimalVerdict::Empty, 0};
    const bool partial = (text.size() == 1 && text[0] == minus && sign)
                         || (text.size() == 1 && text[0] == separator && decimals)
                         || (text.size() == 2 && text[0] == minus && text[1] == separator && sign && decimals);
    if (partial)
        return {DecimalVerdict::Partial, 0};
    if (const auto number = acceptedDecimal(text, pattern, separator))
        return {DecimalVerdict::Number, *number};
    return {DecimalVerdict::Refused, 0};
}

} // namespace kelvane
