#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace kelvane::nec::outputtext {

// The pieces every reader of the engine's printed output is made of, inline
// so that each reader's loops compile as if they were its own.

// number: a whole token as a finite number, or nothing ("NAN", "1.2E+0x", ""
// all fail). integer: a whole token as an integer. tokens: a line split at
// spaces, tabs and carriage returns. quoted: the engine's words, made safe to
// show (printable ASCII only, spaces collapsed, at most 160 characters).

inline std::optional<double> number(QByteArrayView token)
{
    if (token.isEmpty())
        return std::nullopt;
    double v = 0;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

inline std::optional<int> integer(QByteArrayView token)
{
    if (token.isEmpty())
        return std::nullopt;
    int v = 0;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, v);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return v;
}

namespace detail {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace detail

inline QList<QByteArrayView> tokens(QByteArrayView line)
{
    QList<QByteArrayView> out;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && detail::isBlank(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !detail::isBlank(line[i]))
            ++i;
        if (i > start)
            out << line.sliced(start, i - start);
    }
    return out;
}

inline QString quoted(QByteArrayView line)
{
    QByteArray clean;
    for (char c : line)
        clean += (c >= 32 && c < 127) ? c : ' ';
    QString s = QString::fromLatin1(clean).simplified();
    if (s.size() > 160)
        s = s.left(157) + QStringLiteral("...");
    return s;
}

} // namespace kelvane::nec::outputtext
