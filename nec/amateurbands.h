#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kelvane::nec {

// The IARU region the user operates in: band edges differ between them.
enum class IaruRegion { One = 1, Two = 2, Three = 3 };

struct AmateurBand {
    QString name;   // "20 m"
    double lowMhz = 0;
    double highMhz = 0;
};

// The amateur band that holds the frequency in that region, if any; the edges
// themselves count as inside.
std::optional<AmateurBand> amateurBandAt(double mhz, IaruRegion region);
// Every band of the region that overlaps lowMhz..highMhz, lowest first.
QList<AmateurBand> amateurBandsBetween(double lowMhz, double highMhz, IaruRegion region);

} // namespace kelvane::nec
