#include "calc/wiregauge.h"

#include <cmath>
#include <cstdio>

namespace kelvane::calc {

double awgDiameterMm(int gauge)
{
    return 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0);
}

double enamelledDiameterMm(double bareMm)
{
    return bareMm + 0.03 + 0.02 * bareMm;
}

namespace {

// Wire is measured, and entered, to the micrometre.
double toMicrometre(double mm)
{
    return std::round(mm * 1000) / 1000;
}

} // namespace

const std::vector<WirePreset>& wirePresets()
{
    static const std::vector<WirePreset> presets = [] {
        std::vector<WirePreset> list;
        for (int gauge = 10; gauge <= 22; ++gauge) {
            const double bare = toMicrometre(awgDiameterMm(gauge));
            list.push_back({"AWG " + std::to_string(gauge), bare, toMicrometre(enamelledDiameterMm(bare))});
        }
        for (const double bare : {0.8, 1.0, 1.2, 1.5, 1.8, 2.0, 2.5, 3.0}) {
            char name[16];
            std::snprintf(name, sizeof name, "%.1f mm", bare);
            list.push_back({name, bare, toMicrometre(enamelledDiameterMm(bare))});
        }
        return list;
    }();
    return presets;
}

const std::vector<CablePreset>& cablePresets()
{
    static const std::vector<CablePreset> presets{
        {"RG-58", 95, 4.90},  {"RG-58A/C", 102, 4.95}, {"RG-174", 102, 2.57},
        {"RG-8X", 82, 6.1},   {"RG-213", 101, 10.3},
    };
    return presets;
}

} // namespace kelvane::calc
