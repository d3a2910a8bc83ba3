#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>

#include <cmath>
#include <optional>

namespace kelvane::cli {

// A number in the JSON output; null where the window shows no number.
inline QJsonValue jsonNumber(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// A number that may be missing: null where there is none.
inline QJsonValue optionalNumber(const std::optional<double>& value)
{
    return value ? jsonNumber(*value) : QJsonValue();
}

// Numbers in the JSON output, each multiplied by scale (metres to centimetres, say).
inline QJsonArray jsonNumbers(const QList<double>& values, double scale = 1)
{
    QJsonArray array;
    for (double v : values)
        array.append(jsonNumber(v * scale));
    return array;
}

} // namespace kelvane::cli
