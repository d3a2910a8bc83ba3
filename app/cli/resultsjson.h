#pragma once

#include "app/design/designcalculation.h"

#include <QJsonObject>

namespace kelvane::cli {

// The inputs as a design file names them.
QJsonObject inputsJson(const design::Inputs& inputs);

// Every result by its key, each with its unrounded value (null when there is
// none), its text as the field shows it (empty when it does not fit) and its unit.
QJsonObject resultsJson(const design::DesignValue& design);

QJsonObject anglesJson(const design::FoundAngles& angles, const design::Inputs& inputs);

// The key of a result in the output ("L", "RsF1", ...).
QString resultKey(calc::Quantity q);

} // namespace kelvane::cli
