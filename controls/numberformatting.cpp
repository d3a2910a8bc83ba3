#include "controls/numberformatting.h"

#include "controls/decimalseparator.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kelvane {

QString formatFixed(double x, int decimals, QChar separator)
{
    decimals = std::max(decimals, 0);
    // 309 integer digits for the largest double, sign, point and decimals.
    std::string buffer(static_cast<std::size_t>(decimals) + 320, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::fixed, decimals);
    buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));

    const bool roundsToZero = buffer.find_first_of("123456789") == std::string::npos
                              && buffer.find_first_of("0") != std::string::npos;
    if (roundsToZero && !buffer.empty() && buffer.front() == '-')
        buffer.erase(0, 1);

    QString text = QString::fromLatin1(buffer);
    text.replace(QLatin1Char('.'), separator);
    return text;
}

QString formatSignificant(double x, int digits, QChar separator)
{
    // QString::number ignores the locale: always a point, never a group separator.
    QString text = QString::number(x, 'g', std::max(digits, 1));
    text.replace(QLatin1Char('.'), separator);
    return text;
}

QString formatForUser(double x, int decimals)
{
    return formatFixed(x, decimals, decimalSeparator());
}

} // namespace kelvane
