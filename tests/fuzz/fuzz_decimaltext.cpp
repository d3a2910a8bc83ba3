// Number reading as a decimal field does it: any text under either separator,
// judged against a pattern of the form the fields use (an optional "-", digits,
// and optionally the separator and decimals), or against any pattern at all.
//
// Input: byte 0 picks the separator (bit 0) and a free pattern (bit 1); a free
// pattern is the text up to the first newline. Otherwise bytes 1 and 2 shape
// the pattern (bit 7 of byte 1 a sign, its low bits the integer digits; bit 7
// of byte 2 a separator, its low bits the decimals), and the pattern's digits
// come from byte 3 on. The rest, as UTF-8, is the field's text.

#include "controls/decimalacceptance.h"
#include "controls/numberformatting.h"
#include "controls/numberreading.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void fail(const char* what, const QString& text, const QString& pattern, QChar separator)
{
    std::fprintf(stderr, "decimal text: %s\n  text    \"%s\"\n  pattern \"%s\"\n  separator '%c'\n", what,
                 text.toUtf8().constData(), pattern.toUtf8().constData(), char(separator.unicode()));
    std::abort();
}

bool sameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// A second reading of the same grammar, by other means: the text without the
// characters up to code 32 at its ends, the separator made a point, matched by
// a regular expression and read by strtod in the C locale.
std::optional<double> referenceReading(const QString& text, QChar separator)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    QString core = text.mid(begin, end - begin);
    if (separator != QLatin1Char('.') && core.contains(QLatin1Char('.')))
        return std::nullopt;
    core.replace(separator, QLatin1Char('.'));

    static const QRegularExpression grammar(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!grammar.match(core).hasMatch())
        return std::nullopt;

    const QByteArray ascii = core.toLatin1();
    errno = 0;
    char* stop = nullptr;
    const double v = std::strtod(ascii.constData(), &stop);
    if (stop != ascii.constData() + ascii.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

qsizetype decimalsOf(const QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? 0 : text.size() - at - 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const QChar separator = (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    const bool freePattern = data[0] & 2;

    QString pattern;
    std::size_t at = 1;
    if (freePattern) {
        std::size_t newline = at;
        while (newline < size && data[newline] != '\n')
            ++newline;
        pattern = QString::fromUtf8(bytes + at, static_cast<qsizetype>(newline - at));
        at = newline < size ? newline + 1 : size;
    } else {
        if (size < 3)
            return 0;
        const bool sign = data[1] & 0x80;
        const int integerDigits = data[1] & 0x0f;
        const bool hasSeparator = data[2] & 0x80;
        const int decimals = data[2] & 0x1f;
        at = 3;
        auto digit = [&]() {
            return QChar(u'0' + (at < size ? data[at++] % 10 : 9));
        };
        if (sign)
            pattern += QLatin1Char('-');
        for (int i = 0; i < integerDigits; ++i)
            pattern += digit();
        if (hasSeparator) {
            pattern += separator;
            for (int i = 0; i < decimals; ++i)
                pattern += digit();
        }
    }
    const QString text = QString::fromUtf8(bytes + at, static_cast<qsizetype>(size - at));

    // The reader agrees with the reference reading, minus zero included.
    const std::optional<double> read = kelvane::readNumber(text, separator);
    const std::optional<double> reference = referenceReading(text, separator);
    if (read.has_value() != reference.has_value())
        fail(read ? "read a text the grammar refuses" : "refused a text the grammar reads", text, pattern, separator);
    if (read && !sameDouble(*read, *reference))
        fail("read another number than strtod", text, pattern, separator);

    const kelvane::DecimalPattern rules = kelvane::readDecimalPattern(pattern, separator);
    const kelvane::DecimalVerdict verdict = kelvane::judgeDecimalText(text, rules, separator);

    const bool partialText = text == QLatin1String("-") || text == QString(separator)
                             || text == QLatin1String("-") + separator;
    if ((verdict.kind == kelvane::DecimalVerdict::Empty) != text.isEmpty())
        fail("empty verdict for a text that is not empty, or the reverse", text, pattern, separator);
    if (verdict.kind == kelvane::DecimalVerdict::Partial && !partialText)
        fail("partial verdict for a text that is not partial", text, pattern, separator);
    if (verdict.kind != kelvane::DecimalVerdict::Number)
        return 0;

    // An accepted text holds a finite number within the pattern's limits.
    const double v = verdict.value;
    if (!read || !sameDouble(v, *read))
        fail("accepted number differs from the number read", text, pattern, separator);
    if (!std::isfinite(v) || !(std::fabs(v) <= rules.magnitudeLimit))
        fail("accepted a number beyond the magnitude limit", text, pattern, separator);
    if (!rules.signPermitted && text.contains(QLatin1Char('-')))
        fail("accepted a sign the pattern does not permit", text, pattern, separator);
    if (decimalsOf(text, separator) > rules.decimals)
        fail("accepted more decimals than the pattern has", text, pattern, separator);
    if (freePattern)
        return 0;

    // Shown with the pattern's decimals, the number is accepted again and reads
    // back to itself when the text was already in fixed notation (it cannot
    // carry more decimals than the display), or to the number rounded to the
    // decimals when it had an exponent; showing that again changes nothing.
    const QString shown = kelvane::formatFixed(v, rules.decimals, separator);
    const kelvane::DecimalVerdict again = kelvane::judgeDecimalText(shown, rules, separator);
    if (again.kind != kelvane::DecimalVerdict::Number)
        fail(qPrintable(QStringLiteral("display text \"%1\" of an accepted number is refused").arg(shown)), text, pattern,
             separator);
    const bool fixedNotation = !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E'));
    if (fixedNotation && again.value != v)
        fail(qPrintable(QStringLiteral("display text \"%1\" reads back to another number").arg(shown)), text, pattern,
             separator);
    const double halfStep = 0.5 * std::pow(10.0, -rules.decimals);
    if (!(std::fabs(again.value - v) <= halfStep * (1 + 1e-9) + std::fabs(v) * 1e-15))
        fail(qPrintable(QStringLiteral("display text \"%1\" is more than half a step away").arg(shown)), text, pattern,
             separator);
    const QString shownAgain = kelvane::formatFixed(again.value, rules.decimals, separator);
    if (shownAgain != shown)
        fail(qPrintable(QStringLiteral("display text \"%1\" shows as \"%2\" once read").arg(shown, shownAgain)), text,
             pattern, separator);
    return 0;
}
