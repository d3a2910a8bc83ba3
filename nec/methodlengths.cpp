#include "nec/methodlengths.h"

#include "calc/anglesolver.h"
#include "calc/floatingpointerror.h"
#include "calc/legs.h"
#include "calc/trapmodel.h"
#include "calc/wire.h"

#include <cmath>
#include <numbers>

namespace kelvane::nec {

std::optional<MethodLengths> methodLengths(const Design& design)
{
    try {
        // Over a real ground the window uses the height; in free space the wire
        // impedance still needs one, and the method knows no better.
        const double z0 = calc::wireImpedance(design.heightM, design.wireDiameterMm);
        const calc::TrapValues trap = calc::trapValues(design.f1Mhz, design.f2Mhz, design.capacitancePf, design.q);
        const calc::AngleSolution angles = calc::solveAngles({design.f1Mhz, design.f2Mhz, z0, std::abs(trap.XsF1)});
        if (!angles.found)
            return std::nullopt;
        const double wavelength = calc::wavelengthFeet(design.f2Mhz);
        return MethodLengths{calc::feetToMetres(calc::legFeet(angles.A, wavelength)),
                             calc::feetToMetres(calc::legFeet(angles.B, wavelength))};
    } catch (const calc::FloatingPointError&) {
        return std::nullopt;
    }
}

Design withCapacitor(Design design, double capacitancePf)
{
    design.capacitancePf = capacitancePf;
    design.inductanceUh = calc::resonantInductanceUh(capacitancePf, design.trapResonanceMhz());
    return design;
}

} // namespace kelvane::nec
