#pragma once

#include "calc/designio.h"

namespace kelvane::calc {

// The numbers the routines keep between runs. They start at 0 and keep their
// last values; a quiet NaN marks a number that no longer belongs to the inputs
// (the window sets that after a failed run), and it propagates without error.
struct CalculationState {
    double S1Feet = 0;         // S1, unrounded, written by CalculateDimensions
    double S2Feet = 0;         // S2, unrounded, written by CalculateDimensions
    double WireZ0 = 0;         // Z0 as last computed, unrounded, written by CalculateZ0
    double TrapReactance = 0;  // |Xs(f1)| as last computed, unrounded, written by CalculateTrap
};

// The three routines of the window, in the order of reads and writes they have
// always had, over a DesignIo. Each may throw FloatingPointError at the step
// that fails; the writes made before it stay.
class TrapDipole {
public:
    explicit TrapDipole(DesignIo& io) : m_io(io) {}

    void CalculateTrap();
    void CalculateZ0();
    void CalculateDimensions();

    // WireZ0 times the tangent of S1's electrical length at f1 (f1 read now).
    double ReactanceAtTrap();
    static double MatchResidual(double A, double B, double f1, double f2);

    CalculationState& state() { return m_state; }
    const CalculationState& state() const { return m_state; }

private:
    DesignIo& m_io;
    CalculationState m_state;
};

} // namespace kelvane::calc
