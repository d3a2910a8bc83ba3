#pragma once

namespace kelvane::calc {

// The trap the dipole needs, as the calculator window shows it: the bands and
// the trap resonance in MHz, the inductance in µH, the capacitor in pF and the
// assumed Q. A result the window does not show is 0.
struct TrapDesign {
    double f1Mhz = 0;
    double f2Mhz = 0;
    double f0Mhz = 0;
    double inductanceUh = 0;
    double capacitancePf = 0;
    double q = 0;

    friend bool operator==(const TrapDesign&, const TrapDesign&) = default;
};

} // namespace kelvane::calc
