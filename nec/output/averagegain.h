#pragma once

#include "nec/outcome.h"

#include <QByteArrayView>

namespace kelvane::nec {

// The average power gain the engine printed for a pattern asked to average
// over the sphere (RP with A = 1 or 2), as a ratio: 1 for an antenna that
// radiates all it is fed.
Outcome<double> readAverageGain(QByteArrayView output);

} // namespace kelvane::nec
