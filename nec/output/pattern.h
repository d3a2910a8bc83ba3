#pragma once

#include "nec/outcome.h"

#include <QByteArrayView>
#include <QList>

#include <optional>

namespace kelvane::nec {

// One radiation pattern table of the engine's output, as printed: directions in
// the engine's angles (θ from the zenith, φ counter-clockwise from +x; the wire
// lies along y, so φ = 0 is broadside) and the total power gain in dBi. The
// engine prints -999.99 where there is no field at all; that is kept as "none".
struct PatternSample {
    double thetaDeg = 0;
    double phiDeg = 0;
    std::optional<double> gainDbi;
};
using PatternTable = QList<PatternSample>;

// Every pattern table in the output, in order, read by the column headings.
Outcome<QList<PatternTable>> readPatterns(QByteArrayView text);

// A cut through the pattern, ready for a polar plot.
//  - Elevation: the vertical plane broadside to the wire; angleDeg is the
//    elevation measured from the horizon in front (+x), 90 straight up, 180 the
//    horizon behind (θ = 90 − angle). Over ground 0..180, in free space a full turn.
//  - Azimuth: the cone at elevation fixedDeg; angleDeg is φ (counter-clockwise
//    from broadside, the wire's ends at ±90). A compass bearing is −φ.
struct PatternPoint {
    double angleDeg = 0;
    std::optional<double> gainDbi;  // none where the engine printed a null
};
struct PatternCut {
    enum class Kind { Elevation, Azimuth };
    Kind kind = Kind::Elevation;
    double fixedDeg = 0;  // elevation cut: its φ; azimuth cut: its elevation
    QList<PatternPoint> points;

    // The strongest direction, if any point has a field.
    std::optional<PatternPoint> maximum() const;
};

PatternCut elevationCut(const PatternTable& table, double phiDeg);
PatternCut azimuthCut(const PatternTable& table);

// The lowest lobe of an elevation cut over ground: the first maximum going up
// from the horizon (not the overall maximum: a wire a wavelength high has two
// lobes of nearly the same gain), refined between the samples by a parabola.
struct Lobe {
    double elevationDeg = 0;
    double gainDbi = 0;
};
std::optional<Lobe> lowestLobe(const PatternCut& elevation);

} // namespace kelvane::nec
