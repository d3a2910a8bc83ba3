#include "app/trapbuilder/notetexts.h"

#include <QCoreApplication>

namespace kelvane::trapbuilder {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TrapBuilder", text);
}

} // namespace

QString refusalText(kelvane::calc::TrapRefusal refusal)
{
    using kelvane::calc::TrapRefusal;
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

QString warningText(kelvane::calc::TrapWarning warning)
{
    using kelvane::calc::TrapWarning;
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

} // namespace kelvane::trapbuilder
