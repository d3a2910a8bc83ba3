#include "controls/numberreading.h"

#include <charconv>
#include <string>
#include <system_error>

namespace kelvane {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

constexpr long long exponentCap = 1'000'000'000LL;

} // namespace

std::optional<double> readNumber(QStringView text, QChar separator)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;

    // The digits are copied into plain ASCII with a point, the form that
    // std::from_chars reads, while the grammar is checked.
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(end - begin) + 1);

    qsizetype i = begin;
    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        if (negative)
            ascii.push_back('-');
        ++i;
    }

    // Order of magnitude of the first significant digit, kept to tell an
    // overflow from an underflow when std::from_chars reports either.
    long long significantIntegerDigits = 0;
    long long zerosBeforeFirstSignificant = 0;
    bool seenSignificant = false;
    qsizetype mantissaDigits = 0;

    for (; i < end && isDigit(text[i]); ++i, ++mantissaDigits) {
        const char d = static_cast<char>(text[i].unicode());
        ascii.push_back(d);
        if (d != '0')
            seenSignificant = true;
        if (seenSignificant)
            ++significantIntegerDigits;
    }
    if (i < end && text[i] == separator) {
        ascii.push_back('.');
        ++i;
        for (; i < end && isDigit(text[i]); ++i, ++mantissaDigits) {
            const char d = static_cast<char>(text[i].unicode());
            ascii.push_back(d);
            if (d != '0')
                seenSignificant = true;
            else if (!seenSignificant)
                ++zerosBeforeFirstSignificant;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;

    long long exponent = 0;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            if (negativeExponent)
                ascii.push_back('-');
            ++i;
        }
        qsizetype exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i, ++exponentDigits) {
            const char d = static_cast<char>(text[i].unicode());
            ascii.push_back(d);
            if (exponent < exponentCap)
                exponent = exponent * 10 + (d - '0');
        }
        if (exponentDigits == 0)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != end)
        return std::nullopt;

    double value = 0;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        const long long order = (significantIntegerDigits > 0 ? significantIntegerDigits
                                                               : -zerosBeforeFirstSignificant)
                                + exponent;
        if (order > 0)
            return std::nullopt; // beyond the largest double
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

} // namespace kelvane
