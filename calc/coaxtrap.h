#pragma once

#include "calc/trapdesign.h"
#include "calc/trapnotes.h"

#include <string>
#include <vector>

namespace kelvane::calc {

// Coax close-wound on a round form, the inner conductor at one end joined to
// the shield at the other; lengths in mm.
struct CoaxSettings {
    std::string cablePreset = "RG-58";      // empty: the user's own figures
    double picofaradsPerMetre = 95;
    double cableOuterMm = 4.90;
    double formDiameterMm = 32;
    double tailLengthMm = 100;              // at each end

    friend bool operator==(const CoaxSettings&, const CoaxSettings&) = default;
};

struct CoaxResult {
    TrapRefusal refusal = TrapRefusal::NoDesign; // None when the trap below holds
    std::vector<TrapWarning> warnings;

    double turns = 0;                // solved for the design's f0
    double quarterTurns = 0;         // the nearest quarter turn, what is wound
    double diameterMm = 0;           // cable centre to cable centre
    double windingLengthMm = 0;
    double woundCoaxMm = 0;          // between the joints
    double coaxToCutMm = 0;          // the winding and both tails
    double inductanceUh = 0;         // L_N, the shield as a current sheet
    double capacitancePf = 0;        // C, the wound coax's own capacitance
    double resonanceMhz = 0;         // with the solved turns: f0 again
    double builtResonanceMhz = 0;    // with the quarter turns wound
    double designInductanceUh = 0;   // 4 L_N, what the trap is at its terminals
    double designCapacitancePf = 0;  // C / 4
    double wavelengths = 0;          // the wound coax in free-space wavelengths at f0
};

// The trap's L_N (H), C (F) and wound coax length (m) at N turns.
struct CoaxAt {
    double inductance = 0;
    double capacitance = 0;
    double coaxLength = 0;
};
CoaxAt coaxAt(const CoaxSettings& settings, double turns);

// The turns at which the wound coax resonates at the design's f0, by the
// model coax-trap calculators use (within about 1% of measured traps):
// D = form + cable, l = N x cable, L_N from the current sheet without the
// round-wire correction, C = capacitance per metre x the coax between the
// joints, f0 = 1 / (2 pi sqrt(L_N C)).
CoaxResult solveCoax(const CoaxSettings& settings, const TrapDesign& design);

} // namespace kelvane::calc
