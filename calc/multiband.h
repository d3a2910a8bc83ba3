#pragma once

#include <cstdint>
#include <vector>

namespace kelvane::calc {

// A dipole for two to six bands: n bands, n - 1 traps in each leg, n sections
// from the feed out. Trap k (numbered from 1 at the feed) sits between section
// k and section k + 1. Frequencies in MHz, C in pF, L in µH, lengths in metres.
inline constexpr int fewestBands = 2;
inline constexpr int mostBands = 6;

struct MultibandTrap {
    double capacitancePf = 0;
    double resonanceMhz = 0;
    double q = 200;  // the assumed Q, which sets the trap's reactance near its resonance
    friend bool operator==(const MultibandTrap&, const MultibandTrap&) = default;
};

struct MultibandInputs {
    std::vector<double> bandsMhz;  // f1 < f2 < ... < fn
    double wireDiameterMm = 0;
    double heightM = 0;
    std::vector<MultibandTrap> traps;  // n - 1, from the feed out
};

// Where each trap resonates unless the user moves it: the trap nearest the feed
// in the highest band, the next in the band below, and so on, so that each
// band's leg ends at a trap that blocks it. One entry per trap.
std::vector<double> defaultTrapResonances(const std::vector<double>& bandsMhz);

// Why the line model gives no lengths; app code words it. The numbers that go
// with a code are in MultibandProblem, counted from 1 as the user counts bands
// (f1 is band 1), traps and sections (from the feed out).
enum class MultibandFault : std::uint8_t {
    None,
    BandCount,            // fewer than 2 or more than 6 bands
    BandMissing,          // band `band` is 0, negative or unknown
    BandsNotRising,       // band `band` is not above band `band - 1`
    WireImpedanceMissing, // the wire and height give no positive impedance
    TrapCount,            // not one trap fewer than bands
    TrapValueMissing,     // trap `trap` has no positive C or Q
    TrapOutOfPlace,       // trap `trap` resonates outside (f[band - 1], f[band]]
    SectionNotPositive,   // section `section` would need a length of zero or less on band `band`; trap `trap` limits it
    CalculationFailed,    // a floating-point fault in the formulas
};

struct MultibandProblem {
    MultibandFault fault = MultibandFault::None;
    int band = 0;
    int section = 0;
    int trap = 0;
};

// How a section's length is found, after the trap at each end of it.
enum class SectionRule : std::uint8_t {
    // The trap beyond the section resonates on the section's band and blocks it:
    // the leg up to there resonates on that band, the traps inside acting as the
    // reactances they are there.
    Resonance,
    // The trap beyond resonates between the section's band and the band below,
    // as the two-band design's trap does between f1 and f2: at the band below,
    // the leg up to the trap presents the trap's own reactance (the two-band
    // method's angle A).
    TrapReactance,
    // The trap inside resonates between the section's band and the band above:
    // the leg resonates on the two bands on average, the two-band matching
    // equation with the trap's reactances kept in it (the method's angle B).
    TwoBandMatch,
};

struct MultibandSection {
    double lengthM = 0;
    double degreesAtTop = 0;  // electrical length at the highest band, as A and B are at f2
    int band = 0;             // the band (from 1) the section is found for
    SectionRule rule = SectionRule::Resonance;
};

struct MultibandResult {
    MultibandProblem problem;  // fault None when the lengths are there
    double wireZ0 = 0;
    std::vector<double> inductanceUh;      // per trap
    std::vector<MultibandSection> sections; // from the feed out; empty on a fault
    bool ok() const { return problem.fault == MultibandFault::None; }
};

// The transmission-line method of the two-band design, generalised to n bands.
// For two bands with the trap at the geometric mean of f1 and f2 it gives the
// two-band method's S1 and S2 (the angles solveAngles() finds, before the spin
// edits round them).
MultibandResult designMultiband(const MultibandInputs& inputs);

// The trap's reactance at f as the line model uses it: the series equivalent
// of the lossy parallel LC, positive (inductive) below its resonance.
double multibandTrapReactance(const MultibandTrap& trap, double fMhz);

} // namespace kelvane::calc
