#pragma once

namespace kelvane::calc {

// A length as a tape measure in feet and inches reads it, to the nearest
// eighth of an inch: feet, whole inches (0 to 11) and eighths (0 to 7).
// Halfway between two eighths rounds to the longer one.
struct FeetInches {
    bool negative = false;
    long long feet = 0;
    int inches = 0;
    int eighths = 0;

    friend bool operator==(const FeetInches&, const FeetInches&) = default;
};

inline constexpr double metresPerInch = 0.0254;  // exact, by definition

// Not finite lengths have no reading; the caller says so instead.
FeetInches feetInchesOf(double metres);

// The wire to cut for a section: its electrical length plus the wire that
// wraps round the insulator (or the trap's eye) at each end that is tied off.
struct CutLength {
    double electricalM = 0;
    double allowancePerEndM = 0;
    int tiedEnds = 0;

    double allowanceM() const { return allowancePerEndM * tiedEnds; }
    double cutM() const { return electricalM + allowanceM(); }
};

} // namespace kelvane::calc
