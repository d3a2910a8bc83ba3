#pragma once

#include <QJsonValue>

#include <cmath>

namespace kelvane::cli {

// A number in the JSON output; null where the window shows no number.
inline QJsonValue jsonNumber(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

} // namespace kelvane::cli
