#pragma once

#include "nec/output/outputreader.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace kelvane::neccheckviews {

// The simulated feed point as other programs read it. Numbers are written with
// a point as decimal separator, whatever the user's, as both formats require.

// Touchstone 1.0 one-port: "# MHz S RI R <reference>", then one line a
// frequency, ascending: frequency, Re S11, Im S11. Comments go first, each
// after a "!".
QByteArray touchstoneS1p(const QList<nec::FeedPoint>& points, double referenceOhm, const QStringList& comments);

// CSV with a header line: frequency in MHz, R and X in ohms, and the SWR
// against the reference impedance (empty where all the power comes back).
QByteArray sweepCsv(const QList<nec::FeedPoint>& points, double referenceOhm);

// The bands' sweeps as one, ascending in frequency, each frequency once.
QList<nec::FeedPoint> joinedSweep(const QList<QList<nec::FeedPoint>>& sweeps);

} // namespace kelvane::neccheckviews
