#include "app/words/calcwords.h"

#include "app/words/translation.h"
#include "calc/floatingpointerror.h"
#include "controls/unittext.h"

namespace kelvane::words {

QString sentence(calc::TrapRefusal refusal)
{
    using calc::TrapRefusal;
    switch (refusal) {
    case TrapRefusal::None: return {};
    case TrapRefusal::NoDesign:
        return tr("The design shows no trap resonance and capacitor yet: enter both frequencies and the "
                  "capacitor in the main window.");
    case TrapRefusal::FormDiameter: return tr("Enter the form's outer diameter: it must be more than 0 mm.");
    case TrapRefusal::WireDiameter: return tr("Enter the wire's bare diameter: it must be more than 0 mm.");
    case TrapRefusal::OuterBelowBare:
        return tr("The wire's outer diameter cannot be less than its bare diameter.");
    case TrapRefusal::PitchBelowWire:
        return tr("The pitch must be at least the wire's outer diameter, or the turns would overlap. "
                  "Enter a larger pitch or wind the coil close-wound.");
    case TrapRefusal::LeadLength: return tr("The lead length cannot be negative.");
    case TrapRefusal::TooFewTurns:
        return tr("Even the fewest turns on this form resonate below f0: use a smaller form.");
    case TrapRefusal::TooManyTurns: return tr("The trap would need more than 10000 turns on this form.");
    case TrapRefusal::CableCapacitance: return tr("Enter the cable's capacitance: it must be more than 0 pF/m.");
    case TrapRefusal::CableDiameter: return tr("Enter the cable's outer diameter: it must be more than 0 mm.");
    case TrapRefusal::TailLength: return tr("The tail length cannot be negative.");
    }
    return {};
}

QString sentence(calc::TrapWarning warning)
{
    using calc::TrapWarning;
    switch (warning) {
    case TrapWarning::ShapeOutsideRange:
        return tr("The winding's length is outside 0.2 to 10 times its diameter, where these formulas hold "
                  "well: check the trap's resonance with a dip meter or an analyser.");
    case TrapWarning::LowSelfResonance:
        return tr("The coil's self-resonance is less than three times f0: its own capacitance is a large part "
                  "of the trap. A smaller form or more capacitance helps.");
    case TrapWarning::FewTurns:
        return tr("Fewer than 3 turns: the leads and joints change the inductance noticeably.");
    case TrapWarning::LongCoax:
        return tr("The coax is longer than a tenth of a wavelength at f0: it no longer acts as a simple coil "
                  "and capacitor.");
    case TrapWarning::CoaxLoss:
        return tr("Coax traps lose more than air-wound coils: expect a lower Q than a coil's.");
    }
    return {};
}

QString sentence(calc::NoAngles reason)
{
    using calc::NoAngles;
    switch (reason) {
    case NoAngles::FrequencyMissing: return tr("Both frequencies must be above 0.");
    case NoAngles::SameFrequencies: return tr("f1 and f2 are equal: there is only one band.");
    case NoAngles::TrapReactanceMissing: return tr("The trap reactance is 0 or unknown: there is nothing to match.");
    case NoAngles::WireImpedanceMissing: return tr("The wire impedance Z0 is 0 or unknown.");
    case NoAngles::AOutOfRange: return tr("No A between 1 and 180 degrees matches the trap reactance.");
    case NoAngles::BOutOfRange: return tr("No B between 1 and 180 degrees brings the residual to zero.");
    }
    return tr("No solution.");
}

QString sentence(const calc::MultibandProblem& problem, const std::vector<double>& bandsMhz)
{
    using calc::MultibandFault;
    const auto band = [&bandsMhz](int number) {
        const std::size_t i = std::size_t(number - 1);
        return number >= 1 && i < bandsMhz.size() ? format::mhz(bandsMhz[i], 3) : QStringLiteral("?");
    };
    switch (problem.fault) {
    case MultibandFault::None: return {};
    case MultibandFault::BandCount:
        return tr("A design has 2 to 6 bands, this one has %1.").arg(problem.band);
    case MultibandFault::BandMissing: return tr("Band %1 has no frequency: enter one above 0 MHz.").arg(problem.band);
    case MultibandFault::BandsNotRising:
        return tr("Band %1 must be above band %2: list the bands from the lowest up, each once.")
            .arg(problem.band)
            .arg(problem.band - 1);
    case MultibandFault::WireImpedanceMissing:
        return tr("The wire's diameter and height give no wire impedance: enter both above 0.");
    case MultibandFault::TrapCount:
        return tr("A design of n bands has n − 1 traps in each leg, this one has %1.").arg(problem.trap);
    case MultibandFault::TrapValueMissing:
        return tr("Trap %1 needs a capacitor and a Q above 0.").arg(problem.trap);
    case MultibandFault::TrapOutOfPlace:
        return tr("Trap %1 must resonate above band %2 (%3) and at most on band %4 (%5): the trap nearest the "
                  "feed blocks the highest band, the next one the band below, and so on.")
            .arg(problem.trap)
            .arg(problem.band - 1)
            .arg(band(problem.band - 1))
            .arg(problem.band)
            .arg(band(problem.band));
    case MultibandFault::SectionNotPositive:
        return tr("Band %1 (%2) cannot be reached: section %3 would need a length of zero or less there; trap "
                  "%4 limits it. Move the resonance of trap %4 or give it another capacitor.")
            .arg(problem.band)
            .arg(band(problem.band))
            .arg(problem.section)
            .arg(problem.trap);
    case MultibandFault::CalculationFailed:
        return tr("The line model met a floating-point fault: check the bands, the wire and the traps.");
    }
    return {};
}

QString sentence(const std::exception& error)
{
    const auto* fault = dynamic_cast<const calc::FloatingPointError*>(&error);
    if (!fault)
        return QString::fromUtf8(error.what());
    using Kind = calc::FloatingPointError::Kind;
    switch (fault->kind()) {
    case Kind::DivisionByZero: return tr("Floating point division by zero");
    case Kind::InvalidOperation: return tr("Invalid floating point operation");
    case Kind::Overflow: return tr("Floating point overflow");
    }
    return QString::fromUtf8(error.what());
}

QString sentence(const calc::MultibandProblem& problem)
{
    using calc::MultibandFault;
    switch (problem.fault) {
    case MultibandFault::None: return {};
    case MultibandFault::BandCount: return tr("A trap dipole takes two to six bands.");
    case MultibandFault::BandMissing: return tr("Band %1 has no frequency above 0 MHz.").arg(problem.band);
    case MultibandFault::BandsNotRising:
        return tr("Band %1 is not above band %2: enter the bands lowest first.").arg(problem.band).arg(problem.band - 1);
    case MultibandFault::WireImpedanceMissing:
        return tr("The wire's diameter and height give the wire no impedance: both must be above 0.");
    case MultibandFault::TrapCount: return tr("Each leg needs one trap fewer than there are bands.");
    case MultibandFault::TrapValueMissing: return tr("Trap %1 needs a capacitor and a Q above 0.").arg(problem.trap);
    case MultibandFault::TrapOutOfPlace:
        return tr("Trap %1 must resonate above band %2 and no higher than band %3.")
            .arg(problem.trap)
            .arg(problem.band - 1)
            .arg(problem.band);
    case MultibandFault::SectionNotPositive:
        return tr("Band %1 cannot be reached: section %2 would need a length of zero or less there; trap %3 "
                  "limits it. Change trap %3's capacitor, or move its resonance.")
            .arg(problem.band)
            .arg(problem.section)
            .arg(problem.trap);
    case MultibandFault::CalculationFailed: return tr("The line model failed in its arithmetic.");
    }
    return {};
}

} // namespace kelvane::words
