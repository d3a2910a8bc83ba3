#pragma once

#include <string>
#include <vector>

namespace kelvane::calc {

// Bare diameter (mm) of American Wire Gauge n: 0.127 mm x 92^((36 - n) / 39).
double awgDiameterMm(int gauge);

// A typical heavy enamel build over a bare wire of d mm, for a preset's outer
// diameter: about 0.03 mm plus 2% of d (AWG 14: 1.628 mm bare, 1.69 mm over
// the enamel). The user enters the measured figure where it matters.
double enamelledDiameterMm(double bareMm);

struct WirePreset {
    std::string name;     // "AWG 14", "1.5 mm"
    double bareMm = 0;
    double outerMm = 0;   // over the enamel
};

// AWG 10 to 22, then metric 0.8 to 3.0 mm; diameters to the micrometre.
const std::vector<WirePreset>& wirePresets();

struct CablePreset {
    std::string name;           // "RG-58"
    double picofaradsPerMetre = 0;
    double outerMm = 0;
};

// RG-58, RG-58A/C, RG-174, RG-8X, RG-213.
const std::vector<CablePreset>& cablePresets();

} // namespace kelvane::calc
