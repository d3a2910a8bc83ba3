#pragma once

#include "nec/design.h"
#include "nec/methodlengths.h"

namespace survey {

// The band pairs hams build as trap dipoles, as the refinement survey and the
// Choose C benchmarks run them.
struct BandPair {
    double f1;
    double f2;
};

inline constexpr BandPair bandPairs[] = {{1.85, 3.6},  {3.6, 7.1},   {7.05, 14.2},  {10.12, 18.1},
                                         {14.15, 21.2}, {14.15, 28.5}, {18.1, 24.94}, {21.2, 28.5}};

// 2 mm copper wire 10 m high, trap Q 200, the coil computed for the capacitor,
// S1 and S2 the window's method's.
inline kelvane::nec::Design design(const BandPair& pair, double capacitancePf, kelvane::nec::Ground ground)
{
    kelvane::nec::Design d;
    d.f1Mhz = pair.f1;
    d.f2Mhz = pair.f2;
    d.wireDiameterMm = 2;
    d.heightM = 10;
    d.q = 200;
    d.ground = ground;
    d = kelvane::nec::withCapacitor(d, capacitancePf);
    if (const auto method = kelvane::nec::methodLengths(d)) {
        d.s1M = method->s1M;
        d.s2M = method->s2M;
    }
    return d;
}

} // namespace survey
