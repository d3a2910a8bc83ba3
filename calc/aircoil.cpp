#include "calc/aircoil.h"

#include "calc/coilloss.h"
#include "calc/roundwire.h"
#include "calc/selfcapacitance.h"
#include "calc/siunits.h"
#include "calc/solenoid.h"
#include "calc/turnsolver.h"

#include <algorithm>
#include <cmath>

namespace kelvane::calc {
namespace {

using namespace si;

double pitchOf(const CoilSettings& s)
{
    return s.closeWound ? s.wireOuterMm : s.pitchMm;
}

TrapRefusal checkSettings(const CoilSettings& s, const TrapDesign& design)
{
    if (!(design.f0Mhz > 0) || !(design.capacitancePf > 0) || !std::isfinite(design.f0Mhz)
        || !std::isfinite(design.capacitancePf))
        return TrapRefusal::NoDesign;
    if (!(s.formDiameterMm > 0) || !std::isfinite(s.formDiameterMm))
        return TrapRefusal::FormDiameter;
    if (!(s.wireBareMm > 0) || !std::isfinite(s.wireBareMm))
        return TrapRefusal::WireDiameter;
    if (!(s.wireOuterMm >= s.wireBareMm) || !std::isfinite(s.wireOuterMm))
        return TrapRefusal::OuterBelowBare;
    if (!s.closeWound && !(s.pitchMm >= s.wireOuterMm && std::isfinite(s.pitchMm)))
        return TrapRefusal::PitchBelowWire;
    if (!(s.leadLengthMm >= 0) || !std::isfinite(s.leadLengthMm))
        return TrapRefusal::LeadLength;
    return TrapRefusal::None;
}

double resonance(double inductance, double capacitance)
{
    return 1 / (2 * pi * std::sqrt(inductance * capacitance));
}

} // namespace

double relativePermittivity(FormMaterial material)
{
    switch (material) {
    case FormMaterial::Air: return 1.0;
    case FormMaterial::Ptfe: return 2.1;
    case FormMaterial::Pvc: return 3.0;
    }
    return 1.0;
}

double resistivity(Conductor conductor)
{
    return conductor == Conductor::Aluminium ? aluminiumResistivity : copperResistivity;
}

CoilAt coilAt(const CoilSettings& s, double turns)
{
    const double pitch = pitchOf(s) * mm;
    const double diameter = (s.formDiameterMm + s.wireOuterMm) * mm;
    CoilAt coil;
    coil.windingLength = turns * pitch;
    coil.inductance = roundWireInductance(diameter, turns, pitch, s.wireBareMm * mm);
    coil.selfCapacitance =
        selfCapacitance(diameter, coil.windingLength, pitch, relativePermittivity(s.form));
    coil.wireLength = turns * std::hypot(pi * diameter, pitch);
    return coil;
}

CoilResult solveCoil(const CoilSettings& s, const TrapDesign& design)
{
    CoilResult result;
    result.refusal = checkSettings(s, design);
    if (result.refusal != TrapRefusal::None)
        return result;

    const double f0 = design.f0Mhz * MHz;
    const double C = design.capacitancePf * pF;
    const double w0 = 2 * pi * f0;
    // Above 1 at N turns when the coil and both capacitances resonate below f0.
    const auto detune = [&](double N) {
        const CoilAt coil = coilAt(s, N);
        return w0 * w0 * coil.inductance * (C + coil.selfCapacitance);
    };
    const TurnSolution solution = solveTurns(detune, 1.0, maximumTurns);
    result.refusal = refusalOf(solution.outcome);
    if (result.refusal != TrapRefusal::None)
        return result;

    const double N = solution.turns;
    const CoilAt coil = coilAt(s, N);
    const double diameter = (s.formDiameterMm + s.wireOuterMm) * mm;
    result.turns = N;
    result.quarterTurns = std::max(1.0, std::round(N * 4) / 4);
    result.pitchMm = pitchOf(s);
    result.diameterMm = diameter / mm;
    result.windingLengthMm = coil.windingLength / mm;
    result.wireLengthMm = (coil.wireLength / mm) + 2 * s.leadLengthMm;
    result.inductanceUh = coil.inductance / uH;
    result.windowInductanceUh = design.inductanceUh;
    result.selfCapacitancePf = coil.selfCapacitance / pF;
    result.selfResonanceMhz = resonance(coil.inductance, coil.selfCapacitance) / MHz;
    result.resonanceMhz = resonance(coil.inductance, C + coil.selfCapacitance) / MHz;
    const CoilAt built = coilAt(s, result.quarterTurns);
    result.builtResonanceMhz = resonance(built.inductance, C + built.selfCapacitance) / MHz;
    result.lengthOverDiameter = coil.windingLength / diameter;

    const double rho = resistivity(s.conductor);
    const double proximity = proximityFactor(result.lengthOverDiameter, pitchOf(s) / s.wireBareMm);
    const auto qAt = [&](double fMhz, double& q, double& rp) {
        if (!(fMhz > 0))
            return;
        const double f = fMhz * MHz;
        const double reactance = 2 * pi * f * coil.inductance;
        q = reactance / acResistance(proximity, rho, coil.wireLength, s.wireBareMm * mm, skinDepth(rho, f));
        rp = q * reactance;
    };
    qAt(design.f1Mhz, result.qF1, result.rpF1);
    qAt(design.f0Mhz, result.qF0, result.rpF0);
    qAt(design.f2Mhz, result.qF2, result.rpF2);
    result.medhurstQBound = medhurstQBound(diameter, f0, rho);

    if (result.lengthOverDiameter < minimumLengthOverDiameter
        || result.lengthOverDiameter > maximumLengthOverDiameter)
        result.warnings.push_back(TrapWarning::ShapeOutsideRange);
    if (result.selfResonanceMhz < 3 * design.f0Mhz)
        result.warnings.push_back(TrapWarning::LowSelfResonance);
    if (N < 3)
        result.warnings.push_back(TrapWarning::FewTurns);
    return result;
}

} // namespace kelvane::calc
