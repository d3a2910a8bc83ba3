#include "nec/amateurbands.h"

#include <array>

namespace kelvane::nec {

namespace {

struct Allocation {
    const char* name;
    std::array<double, 3> lowMhz;   // regions 1, 2, 3
    std::array<double, 3> highMhz;
};

// The amateur allocations of the ITU radio regulations from 160 m to 2 m (MF,
// HF and the lower VHF bands a wire dipole is cut for). A country may allow
// less; the shading shows the band, not a licence.
constexpr Allocation allocations[] = {
    {"160 m", {1.810, 1.800, 1.800}, {2.000, 2.000, 2.000}},
    {"80 m", {3.500, 3.500, 3.500}, {3.800, 4.000, 3.900}},
    {"60 m", {5.3515, 5.3515, 5.3515}, {5.3665, 5.3665, 5.3665}},
    {"40 m", {7.000, 7.000, 7.000}, {7.200, 7.300, 7.200}},
    {"30 m", {10.100, 10.100, 10.100}, {10.150, 10.150, 10.150}},
    {"20 m", {14.000, 14.000, 14.000}, {14.350, 14.350, 14.350}},
    {"17 m", {18.068, 18.068, 18.068}, {18.168, 18.168, 18.168}},
    {"15 m", {21.000, 21.000, 21.000}, {21.450, 21.450, 21.450}},
    {"12 m", {24.890, 24.890, 24.890}, {24.990, 24.990, 24.990}},
    {"10 m", {28.000, 28.000, 28.000}, {29.700, 29.700, 29.700}},
    {"6 m", {50.000, 50.000, 50.000}, {54.000, 54.000, 54.000}},
    {"2 m", {144.000, 144.000, 144.000}, {146.000, 148.000, 148.000}},
};

} // namespace

std::optional<AmateurBand> amateurBandAt(double mhz, IaruRegion region)
{
    const auto r = std::size_t(int(region) - 1);
    if (r > 2)
        return std::nullopt;
    for (const Allocation& a : allocations) {
        if (mhz >= a.lowMhz[r] && mhz <= a.highMhz[r])
            return AmateurBand{QString::fromLatin1(a.name), a.lowMhz[r], a.highMhz[r]};
    }
    return std::nullopt;
}

QList<AmateurBand> amateurBandsBetween(double lowMhz, double highMhz, IaruRegion region)
{
    QList<AmateurBand> bands;
    const auto r = std::size_t(int(region) - 1);
    if (r > 2)
        return bands;
    for (const Allocation& a : allocations) {
        if (a.highMhz[r] >= lowMhz && a.lowMhz[r] <= highMhz)
            bands << AmateurBand{QString::fromLatin1(a.name), a.lowMhz[r], a.highMhz[r]};
    }
    return bands;
}

} // namespace kelvane::nec
