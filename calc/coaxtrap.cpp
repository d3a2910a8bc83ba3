#include "calc/coaxtrap.h"

#include "calc/siunits.h"
#include "calc/solenoid.h"
#include "calc/turnsolver.h"

#include <algorithm>
#include <cmath>

namespace kelvane::calc {
namespace {

using namespace si;

TrapRefusal checkSettings(const CoaxSettings& s, const TrapDesign& design)
{
    if (!(design.f0Mhz > 0) || !std::isfinite(design.f0Mhz))
        return TrapRefusal::NoDesign;
    if (!(s.picofaradsPerMetre > 0) || !std::isfinite(s.picofaradsPerMetre))
        return TrapRefusal::CableCapacitance;
    if (!(s.cableOuterMm > 0) || !std::isfinite(s.cableOuterMm))
        return TrapRefusal::CableDiameter;
    if (!(s.formDiameterMm > 0) || !std::isfinite(s.formDiameterMm))
        return TrapRefusal::FormDiameter;
    if (!(s.tailLengthMm >= 0) || !std::isfinite(s.tailLengthMm))
        return TrapRefusal::TailLength;
    return TrapRefusal::None;
}

} // namespace

CoaxAt coaxAt(const CoaxSettings& s, double turns)
{
    const double cable = s.cableOuterMm * mm;
    const double diameter = (s.formDiameterMm + s.cableOuterMm) * mm;
    CoaxAt trap;
    trap.inductance = currentSheetInductance(diameter, turns, turns * cable);
    trap.coaxLength = turns * std::hypot(pi * diameter, cable);
    trap.capacitance = s.picofaradsPerMetre * pF * trap.coaxLength;
    return trap;
}

CoaxResult solveCoax(const CoaxSettings& s, const TrapDesign& design)
{
    CoaxResult result;
    result.refusal = checkSettings(s, design);
    if (result.refusal != TrapRefusal::None)
        return result;

    const double f0 = design.f0Mhz * MHz;
    const double w0 = 2 * pi * f0;
    const auto detune = [&](double N) {
        const CoaxAt trap = coaxAt(s, N);
        return w0 * w0 * trap.inductance * trap.capacitance;
    };
    // A quarter turn is the least that still joins one end to the other.
    const TurnSolution solution = solveTurns(detune, 0.25, maximumTurns);
    result.refusal = refusalOf(solution.outcome);
    if (result.refusal != TrapRefusal::None)
        return result;

    const double N = solution.turns;
    const CoaxAt trap = coaxAt(s, N);
    const double diameter = (s.formDiameterMm + s.cableOuterMm) * mm;
    result.turns = N;
    result.quarterTurns = std::max(0.25, std::round(N * 4) / 4);
    result.diameterMm = diameter / mm;
    result.windingLengthMm = N * s.cableOuterMm;
    result.woundCoaxMm = trap.coaxLength / mm;
    result.coaxToCutMm = result.woundCoaxMm + 2 * s.tailLengthMm;
    result.inductanceUh = trap.inductance / uH;
    result.capacitancePf = trap.capacitance / pF;
    result.resonanceMhz = 1 / (2 * pi * std::sqrt(trap.inductance * trap.capacitance)) / MHz;
    const CoaxAt built = coaxAt(s, result.quarterTurns);
    result.builtResonanceMhz = 1 / (2 * pi * std::sqrt(built.inductance * built.capacitance)) / MHz;
    result.designInductanceUh = 4 * result.inductanceUh;
    result.designCapacitancePf = result.capacitancePf / 4;
    result.wavelengths = trap.coaxLength / (speedOfLight / f0);

    const double lengthOverDiameter = result.windingLengthMm / result.diameterMm;
    if (lengthOverDiameter < minimumLengthOverDiameter || lengthOverDiameter > maximumLengthOverDiameter)
        result.warnings.push_back(TrapWarning::ShapeOutsideRange);
    if (result.wavelengths > 0.1)
        result.warnings.push_back(TrapWarning::LongCoax);
    result.warnings.push_back(TrapWarning::CoaxLoss);
    return result;
}

} // namespace kelvane::calc
