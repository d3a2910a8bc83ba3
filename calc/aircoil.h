#pragma once

#include "calc/trapdesign.h"
#include "calc/trapnotes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvane::calc {

enum class FormMaterial : std::uint8_t { Air, Ptfe, Pvc };
enum class Conductor : std::uint8_t { Copper, Aluminium };

// Relative permittivity of what fills the coil: air 1, PTFE 2.1, PVC 3.0.
double relativePermittivity(FormMaterial material);
// Ohm metres: annealed copper or aluminium.
double resistivity(Conductor conductor);

// A single-layer coil wound on a round form; lengths in mm.
struct CoilSettings {
    double formDiameterMm = 32;
    std::string wirePreset = "AWG 14";        // empty: the user's own figures
    double wireBareMm = 1.628;                // AWG 14 as its preset has it
    double wireOuterMm = 1.691;
    bool closeWound = false;
    double pitchMm = 4;                       // when not close-wound
    FormMaterial form = FormMaterial::Pvc;
    Conductor conductor = Conductor::Copper;
    double leadLengthMm = 50;                 // at each end

    friend bool operator==(const CoilSettings&, const CoilSettings&) = default;
};

struct CoilResult {
    TrapRefusal refusal = TrapRefusal::NoDesign; // None when the coil below holds
    std::vector<TrapWarning> warnings;

    double turns = 0;              // solved, resonating with C + C_L at f0
    double quarterTurns = 0;       // the nearest quarter turn, what is wound
    double pitchMm = 0;
    double diameterMm = 0;         // wire centre to wire centre
    double windingLengthMm = 0;
    double wireLengthMm = 0;       // the winding and both leads
    double inductanceUh = 0;       // at the solved turns
    double windowInductanceUh = 0; // what the window asks, without C_L
    double selfCapacitancePf = 0;
    double selfResonanceMhz = 0;
    double resonanceMhz = 0;       // with the solved turns: f0 again
    double builtResonanceMhz = 0;  // with the quarter turns wound
    double lengthOverDiameter = 0;
    // Unloaded Q (an upper estimate) and the trap's parallel loss resistance
    // Q w L (ohms) at f1, f0 and f2.
    double qF1 = 0, qF0 = 0, qF2 = 0;
    double rpF1 = 0, rpF0 = 0, rpF2 = 0;
    double medhurstQBound = 0;     // at f0, for any coil of this diameter
};

// A coil's inductance (H), self-capacitance (F) and wire length (m), with
// N turns at the settings' pitch and diameter.
struct CoilAt {
    double inductance = 0;
    double selfCapacitance = 0;
    double windingLength = 0;
    double wireLength = 0; // the helix alone
};
CoilAt coilAt(const CoilSettings& settings, double turns);

// The turns that, with the capacitor plus the coil's own capacitance,
// resonate at the design's f0, and what such a coil is.
CoilResult solveCoil(const CoilSettings& settings, const TrapDesign& design);

} // namespace kelvane::calc
