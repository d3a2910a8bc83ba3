#include "calc/trapnotes.h"

namespace kelvane::calc {

std::string_view explanation(TrapRefusal refusal)
{
    switch (refusal) {
    case TrapRefusal::None: return {};
    case TrapRefusal::NoDesign: return "The design has no trap resonance and capacitor to build for.";
    case TrapRefusal::FormDiameter: return "The form's diameter must be more than 0 mm.";
    case TrapRefusal::WireDiameter: return "The wire's bare diameter must be more than 0 mm.";
    case TrapRefusal::OuterBelowBare:
        return "The wire's outer diameter cannot be less than its bare diameter.";
    case TrapRefusal::PitchBelowWire:
        return "The pitch must be at least the wire's outer diameter, or the turns would overlap.";
    case TrapRefusal::LeadLength: return "The lead length cannot be negative.";
    case TrapRefusal::TooFewTurns:
        return "Even the fewest turns on this form resonate below f0: use a smaller form.";
    case TrapRefusal::TooManyTurns: return "The trap would need more than 10000 turns on this form.";
    case TrapRefusal::CableCapacitance: return "The cable's capacitance per metre must be more than 0 pF.";
    case TrapRefusal::CableDiameter: return "The cable's outer diameter must be more than 0 mm.";
    case TrapRefusal::TailLength: return "The tail length cannot be negative.";
    }
    return {};
}

std::string_view explanation(TrapWarning warning)
{
    switch (warning) {
    case TrapWarning::ShapeOutsideRange:
        return "The coil's length to diameter is outside 0.2 to 10, where these formulas hold well.";
    case TrapWarning::LowSelfResonance:
        return "The coil's self-resonance is less than three times f0: its own capacitance matters.";
    case TrapWarning::FewTurns: return "Fewer than 3 turns: the leads and the joints change the inductance.";
    case TrapWarning::LongCoax:
        return "The coax is longer than a tenth of a wavelength at f0: the trap is no longer a lumped circuit.";
    case TrapWarning::CoaxLoss:
        return "Coax traps lose more than air-wound coils: expect a lower Q.";
    }
    return {};
}

} // namespace kelvane::calc
