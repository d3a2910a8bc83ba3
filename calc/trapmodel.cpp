#include "calc/trapmodel.h"

#include "calc/faultingdouble.h"
#include "calc/constants.h"

#include <cmath>

namespace kelvane::calc {

using namespace constants;

double resonanceFrequency(double f1, double f2)
{
    return sqrt(FaultingDouble(f1) * f2).value();
}

double parallelResistance(double Q, double C, double f0)
{
    const FaultingDouble q(Q), c(C);
    return ((halfMega * q) / ((c * pi) * f0)).value();
}

double detuning(double f, double f0, double Q)
{
    const FaultingDouble fc(f), f0c(f0);
    return (((fc * fc - f0c * f0c) * Q) / (fc * f0c)).value();
}

double seriesResistance(double Rp, double x)
{
    const FaultingDouble xc(x);
    return (FaultingDouble(Rp) / (xc * xc + 1)).value();
}

double seriesReactance(double Rp, double x)
{
    const FaultingDouble xc(x);
    return ((FaultingDouble(Rp) * xc) / (xc * xc + 1)).value();
}

double inductance(double C, double f0)
{
    return (mega / (((FaultingDouble(C) * fourPiSquared) * f0) * f0)).value();
}

TrapValues trapValues(double f1, double f2, double C, double Q)
{
    TrapValues t;
    t.f0 = resonanceFrequency(f1, f2);
    t.Rp = parallelResistance(Q, C, t.f0);
    t.x1 = detuning(f1, t.f0, Q);
    t.x2 = detuning(f2, t.f0, Q);
    t.RsF1 = seriesResistance(t.Rp, t.x1);
    t.RsF2 = seriesResistance(t.Rp, t.x2);
    t.XsF1 = seriesReactance(t.Rp, t.x1);
    t.XsF2 = seriesReactance(t.Rp, t.x2);
    t.L = inductance(C, t.f0);
    return t;
}

double trapResonanceMhz(double f1Mhz, double f2Mhz)
{
    return std::sqrt(f1Mhz * f2Mhz);
}

double coilLossOhm(double q, double inductanceUh, double fMhz)
{
    return q * 2.0 * pi * fMhz * inductanceUh;  // MHz * µH = 1
}

double resonantInductanceUh(double capacitancePf, double f0Mhz)
{
    return mega / (((capacitancePf * fourPiSquared) * f0Mhz) * f0Mhz);
}

} // namespace kelvane::calc
