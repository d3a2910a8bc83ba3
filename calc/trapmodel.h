#pragma once

namespace kelvane::calc {

// The lossy parallel LC trap: resonance, inductance and its equivalent series
// impedance at both bands. Frequencies in MHz, C in pF, resistances and
// reactances in ohms, L in µH.
struct TrapValues {
    double f0 = 0;
    double Rp = 0;   // parallel resistance at resonance
    double x1 = 0;   // detuning at f1
    double x2 = 0;   // detuning at f2
    double RsF1 = 0;
    double RsF2 = 0;
    double XsF1 = 0; // negative below f0, positive above
    double XsF2 = 0;
    double L = 0;
};

double resonanceFrequency(double f1, double f2);
double parallelResistance(double Q, double C, double f0);
double detuning(double f, double f0, double Q);
double seriesResistance(double Rp, double x);
double seriesReactance(double Rp, double x);
double inductance(double C, double f0);

// All of the above in the order a failing step has always been reported:
// f0, Rp, x1, x2, both resistances, both reactances, L.
TrapValues trapValues(double f1, double f2, double C, double Q);

// The same trap for callers that judge the numbers themselves (the NEC-2
// decks and studies): no floating-point error is raised, a bad input gives a
// number that is not finite or not positive.
double trapResonanceMhz(double f1Mhz, double f2Mhz);
// The coil's loss as a resistance in parallel with the trap: Q times its
// reactance at f.
double coilLossOhm(double q, double inductanceUh, double fMhz);
// The coil that resonates with the capacitor at f0.
double resonantInductanceUh(double capacitancePf, double f0Mhz);

} // namespace kelvane::calc
