#include "calc/trapdipole.h"

#include "calc/faultingdouble.h"
#include "calc/displayed.h"
#include "calc/legs.h"
#include "calc/matching.h"
#include "calc/trapmodel.h"
#include "calc/wire.h"

namespace kelvane::calc {

namespace {

// A result as its field shows it, which is what the user checks by hand.
double shownAs(Quantity q, double x)
{
    return asDisplayed(x, info(q).decimals);
}

} // namespace

void TrapDipole::CalculateTrap()
{
    const double f1 = m_io.read(Quantity::F1);
    const double f2 = m_io.read(Quantity::F2);
    const double C = m_io.read(Quantity::Capacitor);
    const double Q = m_io.read(Quantity::Q);

    // Everything is computed before the first write, so a failing step leaves
    // all seven results as they were.
    const TrapValues t = trapValues(f1, f2, C, Q);
    const double trapReactance = abs(FaultingDouble(t.XsF1)).value();

    m_io.write(Quantity::L, t.L);
    m_io.write(Quantity::RsF1, t.RsF1);
    m_io.write(Quantity::RsF2, t.RsF2);
    m_io.write(Quantity::XsF1, t.XsF1);
    m_state.TrapReactance = trapReactance;
    m_io.write(Quantity::TrapReactance, trapReactance);
    m_io.write(Quantity::XsF2, t.XsF2);
    m_io.write(Quantity::F0, t.f0);
}

void TrapDipole::CalculateZ0()
{
    const double h = m_io.read(Quantity::Height);
    const double d = m_io.read(Quantity::WireDiameter);
    const double z0 = wireImpedance(h, d);
    // Set before the write: the Z0 field's change handler runs the trap
    // calculation inside the write, and it must find the new impedance.
    m_state.WireZ0 = z0;
    m_io.write(Quantity::Z0, z0);
}

void TrapDipole::CalculateDimensions()
{
    const double lambda2 = wavelengthFeet(m_io.read(Quantity::F2));
    const double A = m_io.read(Quantity::AngleA);
    m_state.S1Feet = legFeet(A, lambda2);
    const double B = m_io.read(Quantity::AngleB);
    m_state.S2Feet = legFeet(B, lambda2);

    // The reductions are taken from the lengths as the window shows them, so
    // that they do not depend on what the fields happened to show before, and
    // 97% of the length on screen is what the user finds beside it.
    const double s1 = feetToMetres(m_state.S1Feet);
    m_io.write(Quantity::S1, s1);
    m_io.write(Quantity::S1Reduced, reducedForEndEffect(shownAs(Quantity::S1, s1)));
    const double s2 = feetToMetres(m_state.S2Feet);
    m_io.write(Quantity::S2, s2);
    m_io.write(Quantity::S2Reduced, reducedForEndEffect(shownAs(Quantity::S2, s2)));

    const double f1 = m_io.read(Quantity::F1);
    const double f2 = m_io.read(Quantity::F2);
    m_io.write(Quantity::Residual, MatchResidual(A, B, f1, f2));

    const double atTrap = ReactanceAtTrap();
    m_io.write(Quantity::ReactanceAtTrap, atTrap);
    // Compared as both fields show them, for the same reason as the reductions.
    const FaultingDouble shownAtTrap = shownAs(Quantity::ReactanceAtTrap, atTrap);
    const FaultingDouble shownTrap = shownAs(Quantity::TrapReactance, m_state.TrapReactance);
    m_io.write(Quantity::ReactanceDifference, (abs(shownAtTrap) - abs(shownTrap)).value());
}

double TrapDipole::ReactanceAtTrap()
{
    const double f1 = m_io.read(Quantity::F1);
    return reactanceAtTrap(m_state.S1Feet, m_state.WireZ0, f1);
}

double TrapDipole::MatchResidual(double A, double B, double f1, double f2)
{
    return matchResidual(A, B, f1, f2);
}

} // namespace kelvane::calc
