/*
 * Puts the outcomes of the antenna simulation into translated sentences and names the kinds of
 * ground it can assume. A reason holds a code, numbers and texts read by position, and nested
 * causes; the code picks the sentence, and the numbers and texts fill its places. A cause is
 * worded by the same class as its parent, so an explanation may nest several deep and still come
 * out as one string. The free functions at the end are the way in: those without a separator fetch
 * the decimal separator and pass it on, so that one call writes its numbers alike. The positions
 * are a contract with whoever fills in the reason, and changing an index here alone would put a
 * right number in a wrong place.
 */
#include "app/words/necwords.h"

#include "controls/decimalseparator.h"
#include "controls/numberformatting.h"

#include <QCoreApplication>

#include <cmath>

namespace kelvane::words {

namespace {

using nec::Reason;
using nec::ReasonCode;

// The simulation's words, ready for translation. The numbers keep the forms
// they have always had in these sentences: lengths of a refinement to the
// millimetre, frequencies of a sweep to the kilohertz, a value entered as it
// was entered.
class NecWords {
    // The folder's one context (translation.h), so that a translator finds
    // the simulation's words beside the trap builder's.
    Q_DECLARE_TR_FUNCTIONS(kelvane::words)

public:
    NecWords(const Reason& reason, QChar separator) : m_reason(reason), m_separator(separator) {}

    // Gives an empty string for ReasonCode::None. For some codes the result is a clause without
    // capital or full stop, meant to stand inside a parent's sentence, so not each result can be
    // shown by itself.
    QString sentence() const;

private:
    // A position that the reason does not fill reads as NaN instead of running past the end of the
    // list. Sentences that test with isfinite then treat a missing number just like one explicitly
    // given as NaN; the others pass the NaN on to the formatting functions.
    double number(int i) const { return m_reason.numbers.value(i, std::nan("")); }
    // A missing text comes back as an empty string. Texts go into the sentence as they are,
    // without translation and without regard to the decimal separator.
    QString text(int i) const { return m_reason.texts.value(i); }
    // Words the first cause and ignores further ones; codes that need them all use everyCause() or
    // their own loop. The recursion ends at a reason without causes, which gives an empty string
    // here.
    QString cause() const
    {
        return m_reason.causes.empty() ? QString() : NecWords(m_reason.causes.front(), m_separator).sentence();
    }
    // Causes that are parts of one sentence: "a and b", "a, b and c".
    QString everyCause() const
    {
        // The causes are worded first and joined afterwards, because the last one needs "and"
        // before it instead of a comma.
        QStringList parts;
        for (const Reason& c : m_reason.causes)
            parts << NecWords(c, m_separator).sentence();
        // The last part has to leave the list before the next line tests it: an empty list then
        // means there was at most one cause, and that cause, or nothing, is returned alone. With
        // a, b and c, the list keeps a and b, and the result is "a, b and c".
        const QString last = parts.isEmpty() ? QString() : parts.takeLast();
        return parts.isEmpty() ? last : tr("%1 and %2").arg(parts.join(QStringLiteral(", ")), last);
    }
    // Numbers as the sentences show them.
    QString fixed(int i, int decimals) const { return formatFixed(number(i), decimals, m_separator); }
    // For values whose size varies too much for a set number of decimals: a segment of 0.0004217 m
    // would read 0.000 with three decimals, while four significant digits keep its figures.
    QString significant(int i, int digits) const { return formatSignificant(number(i), digits, m_separator); }
    // Counts, band numbers and whole percentages travel as doubles among the other numbers, so
    // they are written without decimals: 3.0 reads 3.
    QString count(int i) const { return formatFixed(number(i), 0, m_separator); }
    // Ten digits keep apart values that differ only slightly. If f1 is 7.1000001 and f2 is 7.1,
    // fewer than eight digits would make the sentence say that 7.1 must be below 7.1.
    QString entered(int i) const { return significant(i, 10); }
    // The singular is a sentence part of its own, so that a translation can inflect it. The exact
    // comparison suits a step count, which a double holds exactly; 0 and a missing number take the
    // plural.
    QString steps(int i) const { return number(i) == 1 ? tr("1 step") : tr("%1 steps").arg(count(i)); }

    QString resonancesAt() const;
    QString noSolutionBounds() const;
    QString noSolutionWhere() const;
    QString withExitCode() const;

    // A reference, not a copy: the reason must outlive this object. That holds here because a
    // NecWords is made as a temporary and used up within the same expression, also for causes,
    // which live inside their parent. Storing a NecWords for later would need a copy of the reason
    // instead.
    const Reason& m_reason;
    // Handed on to the NecWords of each nested cause, so that a sentence and the causes inside it
    // show the same decimal separator.
    QChar m_separator;
};

// Numbers 0 and 1 are S1 and S2 in metres, 2 and 3 the resonances near f1 and f2 in MHz, where a
// value that is not finite means that none was found. The numbers 5.1, 2.3, 7.05 and NaN give "At
// S1 5.100 m and S2 2.300 m, near f1 it resonates at about 7.050 MHz and near f2 it does not
// resonate."
QString NecWords::resonancesAt() const
{
    const QString nearF1 = std::isfinite(number(2)) ? tr("near f1 it resonates at about %1 MHz").arg(fixed(2, 3))
                                                    : tr("near f1 it does not resonate");
    const QString nearF2 = std::isfinite(number(3)) ? tr("near f2 it resonates at about %1 MHz").arg(fixed(3, 3))
                                                    : tr("near f2 it does not resonate");
    return tr("At S1 %1 m and S2 %2 m, %3 and %4.").arg(fixed(0, 3), fixed(1, 3), nearF1, nearF2);
}

// Numbers 0 to 3 of a reason that there is no pair of lengths.
QString NecWords::noSolutionBounds() const
{
    // The arguments do not follow the order of the numbers: 2 is the longest leg allowed, 0 the
    // frequency whose half-wave dipole sets it, and 3 the shortest section. The result is a
    // parenthesis, to be set into a sentence that has already named the capacitor, number 1.
    return tr("(each leg at most %1 m, a plain half-wave dipole's leg at %2 MHz, and each section at least %3 m)")
        .arg(fixed(2, 3), fixed(0, 3), fixed(3, 3));
}

// The opening clause shared by the four F2 codes, which continue it with a comma and so need it
// without a full stop. Numbers 4 and 5 are the range of S1 in metres, after the four that
// noSolutionBounds() also draws on; the callers take 6 and up for what happens at f2.
QString NecWords::noSolutionWhere() const
{
    return tr("Wherever the antenna resonates at %1 MHz with %2 pF (S1 from %3 m to %4 m %5)")
        .arg(fixed(0, 3), significant(1, 4), fixed(4, 3), fixed(5, 3), noSolutionBounds());
}

// The exit code goes inside the sentence that says what the output showed.
QString NecWords::withExitCode() const
{
    QString why = cause();
    // Without a cause the sentence is the same as for EngineEndedWithError, so that the exit code
    // still has something to attach to.
    if (why.isEmpty())
        why = tr("nec2c ended with an error.");
    // The leading space belongs to the translated text, since the code is set directly behind the
    // last word.
    const QString code = tr(" (exit code %1)").arg(count(0));
    // Keeps the full stop at the very end: "nec2c crashed." with exit code 2 becomes "nec2c
    // crashed (exit code 2)." A sentence that ends otherwise, for instance with quoted engine
    // output, gets the code appended.
    if (why.endsWith(QLatin1Char('.')))
        why.insert(why.size() - 1, code);
    else
        why += code;
    return why;
}

// Chooses the sentence by code. The literals stand whole inside tr(), because Qt's lupdate
// collects them from the source text; a sentence pieced together at run time could not be looked
// up. Where several strings are filled in, they go to one arg() call, which replaces the places in
// a single pass, so a %1 inside an inserted text or cause is not taken for a place to fill.
QString NecWords::sentence() const
{
    // There is no default label, so that a compiler which checks switches over enumerations can
    // point out a ReasonCode without a case.
    switch (m_reason.code) {
    case ReasonCode::None:
        return QString();

    case ReasonCode::F1NotANumber:
        return tr("The lowest frequency f1 is not a number.");
    case ReasonCode::F1NotPositive:
        return tr("The lowest frequency f1 must be above 0 MHz (it is %1).").arg(entered(0));
    case ReasonCode::F2NotANumber:
        return tr("The highest frequency f2 is not a number.");
    case ReasonCode::F2NotPositive:
        return tr("The highest frequency f2 must be above 0 MHz (it is %1).").arg(entered(0));
    case ReasonCode::F1NotBelowF2:
        return tr("The lowest frequency f1 (%1 MHz) must be below the highest frequency f2 (%2 MHz).")
            .arg(entered(0), entered(1));
    case ReasonCode::S1NotANumber:
        return tr("The length S1 from the feed point to the trap is not a number.");
    case ReasonCode::S1NotPositive:
        return tr("The length S1 from the feed point to the trap must be above 0 m (it is %1).").arg(entered(0));
    case ReasonCode::S2NotANumber:
        return tr("The length S2 from the trap to the end is not a number.");
    case ReasonCode::S2NotPositive:
        return tr("The length S2 from the trap to the end must be above 0 m (it is %1).").arg(entered(0));
    case ReasonCode::WireDiameterNotANumber:
        return tr("The wire diameter is not a number.");
    case ReasonCode::WireDiameterNotPositive:
        return tr("The wire diameter must be above 0 mm (it is %1).").arg(entered(0));
    case ReasonCode::InductanceNotANumber:
        return tr("The trap inductance L is not a number.");
    case ReasonCode::InductanceNotPositive:
        return tr("The trap inductance L must be above 0 µH (it is %1).").arg(entered(0));
    case ReasonCode::CapacitanceNotANumber:
        return tr("The trap capacitor C is not a number.");
    case ReasonCode::CapacitanceNotPositive:
        return tr("The trap capacitor C must be above 0 pF (it is %1).").arg(entered(0));
    case ReasonCode::QNotANumber:
        return tr("The trap's Q is not a number.");
    case ReasonCode::QNotPositive:
        return tr("The trap's Q must be above 0 (it is %1).").arg(entered(0));
    case ReasonCode::WireConductivityNotANumber:
        return tr("The wire's conductivity is not a number.");
    case ReasonCode::WireConductivityNotPositive:
        return tr("The wire's conductivity must be above 0 S/m (it is %1).").arg(entered(0));
    case ReasonCode::HeightNotANumber:
        return tr("The height is not a number.");
    case ReasonCode::HeightAboveGroundNotANumber:
        return tr("The height above ground is not a number.");
    case ReasonCode::HeightAboveGroundNotPositive:
        return tr("The height above ground must be above 0 m (it is %1).").arg(entered(0));
    // The two numbers are in different units, the diameter in millimetres and the height in
    // metres. No unit is converted in these sentences: a number must arrive in the unit that its
    // text names.
    case ReasonCode::WireTouchesGround:
        return tr("The wire (%1 mm thick) must hang above the ground, not touch it (height %2 m).")
            .arg(entered(0), entered(1));
    // The offending value is number 0 and the limits are 1 and 2, although the sentence names the
    // limits first. The limits are written without decimals, so a limit that is not a whole degree
    // would be shown rounded.
    case ReasonCode::ApexAngleOutOfRange:
        return tr("The angle between the legs of an inverted V must be from %1° to %2° (it is %3°).")
            .arg(fixed(1, 0), fixed(2, 0), entered(0));
    case ReasonCode::EndHeightNotANumber:
        return tr("The height of the inverted V's ends must be a number.");
    case ReasonCode::EndAboveFeed:
        return tr("The ends of an inverted V (%1 m) cannot hang higher than its feed point (%2 m).")
            .arg(entered(0), entered(1));
    case ReasonCode::LegsTooShortForDrop:
        return tr("Legs of %1 m cannot reach %2 m down from the feed point to the ends.")
            .arg(fixed(0, 2), fixed(1, 2));
    case ReasonCode::EndsUnderGround:
        return tr("The ends of this inverted V would be in the ground (%1 m); make the angle between the legs "
                  "wider or hang the feed point higher.")
            .arg(fixed(0, 2));
    // Number 0, the height of the ends, gets centimetres, but the height they need is written in
    // whole metres. If that limit ever gets a fraction, this format has to change with it.
    case ReasonCode::EndsTooLow:
        return tr("The ends of this inverted V would hang %1 m above the ground, below the %2 m they need; make "
                  "the angle between the legs wider or hang the feed point higher.")
            .arg(fixed(0, 2), fixed(1, 0));
    case ReasonCode::InsulationDiameterNotANumber:
        return tr("The insulation's outer diameter must be a number.");
    case ReasonCode::InsulationNotThickerThanWire:
        return tr("The insulation (%1 mm across) must be thicker than the wire it covers (%2 mm).")
            .arg(entered(0), entered(1));
    case ReasonCode::InsulationTooThick:
        return tr("Insulation %1 mm across on a wire of %2 mm is too thick to simulate: at most %3 times the wire's "
                  "diameter.")
            .arg(entered(0), entered(1), significant(2, 3));
    case ReasonCode::InsulationPermittivityOutOfRange:
        return tr("The insulation's relative permittivity must be from %1 to %2 (it is %3).")
            .arg(significant(1, 3), significant(2, 3), entered(0));
    // One reason stands for all the faults of a design: each cause is a full sentence, and they
    // follow one another in the order of the list, separated by spaces.
    case ReasonCode::InvalidDesign: {
        QStringList problems;
        for (const Reason& problem : m_reason.causes)
            problems << NecWords(problem, m_separator).sentence();
        return problems.join(QLatin1Char(' '));
    }

    case ReasonCode::WireTooThick:
        return tr("The wire (%1 mm) is too thick to be modelled as a thin wire at %2 MHz.")
            .arg(significant(0, 4), significant(1, 6));
    case ReasonCode::SectionsTooShortForWire:
        return tr("S1 (%1 m) and S2 (%2 m) must each be at least %3 m for a wire this thick to be modelled as a "
                  "thin wire.")
            .arg(significant(0, 4), significant(1, 4), significant(2, 4));
    // Twelve digits write any segment count below a million million without rounding; the limit
    // beside it is a plain count.
    case ReasonCode::TooManySegments:
        return tr("The antenna is too long against the wavelength at f2 to simulate quickly (it would need %1 "
                  "segments, at most %2 are allowed).")
            .arg(significant(0, 12), count(1));
    case ReasonCode::SegmentCountsOutOfRange:
        return tr("The wire's segment counts are out of range.");
    case ReasonCode::S2ShorterThanHalfTrapSegment:
        return tr("S2 (%1 m) is shorter than half the trap's segment (%2 m).").arg(significant(0, 4), significant(1, 4));
    case ReasonCode::SegmentsTooShort:
        return tr("Segments of %1 m are too short for a wire of %2 mm: a thin-wire model needs at least %3 m.")
            .arg(significant(0, 4), significant(1, 4), significant(2, 4));
    case ReasonCode::NeighbourSegmentsDiffer:
        return tr("The segments beside the traps (%1 m and %2 m) differ by more than a factor of %3.")
            .arg(significant(0, 4), significant(1, 4), significant(2, 6));
    case ReasonCode::SegmentsTooLong:
        return tr("Segments of %1 m are too long for %2 MHz.").arg(significant(0, 4), significant(1, 6));

    case ReasonCode::NoFrequencies:
        return tr("No frequencies to simulate.");
    case ReasonCode::FrequencyNotPositive:
        return tr("A frequency to simulate is not a positive number.");
    case ReasonCode::TooManyFrequencies:
        return tr("Too many frequencies to simulate at once (%1; at most %2).").arg(count(0), count(1));
    case ReasonCode::PatternAngleOutOfRange:
        return tr("A pattern's angle is out of range.");
    case ReasonCode::BandOutOfRange:
        return tr("A deck is written for band 1 or band 2.");
    case ReasonCode::PatternsNeedOneFrequency:
        return tr("Patterns are computed at one frequency only.");
    case ReasonCode::TrapValuesOutOfRange:
        return tr("The trap's values (L, C and its loss resistance Q 2 pi f L at %1 MHz) are too small or too large "
                  "to write into a deck.")
            .arg(significant(0, 6));
    case ReasonCode::NumberTooLong:
        return tr("A number of the design is too long to write into a deck.");

    case ReasonCode::EngineNotOnSearchPath:
        return tr("The NEC-2 engine nec2c was not found on the search path. Install the Debian package nec2c "
                  "(sudo apt install nec2c) and try again.");
    // Unlike EngineNotOnSearchPath, this one is about a particular place, so text 0 has to carry
    // the path that was tried.
    case ReasonCode::EngineNotAtPath:
        return tr("The NEC-2 engine nec2c was not found at %1. Install the Debian package nec2c "
                  "(sudo apt install nec2c) and try again.")
            .arg(text(0));
    case ReasonCode::NoTemporaryFolder:
        return tr("No temporary folder for the simulation: %1").arg(text(0));
    case ReasonCode::InputNotWritten:
        return tr("The simulation's input could not be written: %1").arg(text(0));
    case ReasonCode::AlreadyRunning:
        return tr("A simulation is already running.");
    case ReasonCode::EngineNotStarted:
        return tr("nec2c could not be started: %1").arg(text(0));
    case ReasonCode::Cancelled:
        return tr("Cancelled.");
    // The number is printed as it comes with "s" behind it, so it has to be in seconds already: a
    // limit of 1500 ms must arrive as 1.5.
    case ReasonCode::EngineTimedOut:
        // Milliseconds in seconds: ten digits write any limit whole.
        return tr("nec2c did not finish within %1 s and was stopped.").arg(significant(0, 10));
    case ReasonCode::EngineCrashed:
        return tr("nec2c crashed.");
    case ReasonCode::OutputTooLarge:
        return tr("nec2c's output is too large to read (%1 bytes).").arg(count(0));
    case ReasonCode::EngineEndedWithError:
        return tr("nec2c ended with an error.");
    // The cause, if there is one, is what the output showed; it becomes the sentence and the exit
    // code is worked into it.
    case ReasonCode::EngineExitCode:
        return withExitCode();

    case ReasonCode::EngineReportedError:
        return tr("nec2c reported an error: %1").arg(text(0));
    case ReasonCode::GarbledFrequency:
        return tr("nec2c's output is garbled: a frequency reads \"%1\".").arg(text(0));
    case ReasonCode::ImpedancesOutOfPlace:
        return tr("nec2c's output is garbled: feed impedances out of place.");
    // Quotes what the output holds in place of the number, so text 0 is the raw wording and number
    // 0 the frequency it belongs to.
    case ReasonCode::GarbledImpedance:
        return tr("nec2c's output is garbled: the feed impedance at %1 MHz reads \"%2\".").arg(significant(0, 8), text(0));
    // Numbers 0 and 1 are the segment and wire that were reported, 2 and 3 those of the feed:
    // segment before wire in both pairs.
    case ReasonCode::WrongFeedSegment:
        return tr("nec2c reported the impedance of segment %1 of wire %2, not of the feed (segment %3 of wire %4).")
            .arg(count(0), count(1), count(2), count(3));
    case ReasonCode::GarbledEfficiency:
        return tr("nec2c's output is garbled: the efficiency at %1 MHz reads \"%2\".").arg(significant(0, 8), text(0));
    case ReasonCode::NoOutput:
        return tr("nec2c wrote no output.");
    case ReasonCode::OutputEndsEarly:
        return tr("nec2c's output ends early, after %1 of %2 frequencies; its last line reads \"%3\".")
            .arg(count(0), count(1), text(0));
    case ReasonCode::WrongFrequencyCount:
        return tr("nec2c reported %1 frequencies where %2 were asked for.").arg(count(0), count(1));
    // Eight digits show a difference of 1 Hz at 14 MHz. With the three decimals used for sweeps,
    // 14.0001 and 14.0004 MHz would both read 14.000, and the sentence would seem to contradict
    // itself.
    case ReasonCode::WrongFrequency:
        return tr("nec2c reported %1 MHz where %2 MHz was asked for.").arg(significant(0, 8), significant(1, 8));
    case ReasonCode::NoFeedImpedance:
        return tr("nec2c reported no feed impedance at %1 MHz.").arg(significant(0, 8));
    case ReasonCode::PatternWithoutHeading:
        return tr("nec2c's radiation pattern has no heading that names its columns.");
    case ReasonCode::GarbledPatternRow:
        return tr("nec2c's radiation pattern is garbled: a row reads \"%1\".").arg(text(0));
    case ReasonCode::PatternWithoutRows:
        return tr("nec2c's radiation pattern has no rows.");
    case ReasonCode::CurrentsWithoutHeading:
        return tr("nec2c's current table has no heading that names its columns.");
    case ReasonCode::GarbledCurrents:
        return tr("nec2c's current table is garbled.");
    case ReasonCode::NoAverageGain:
        return tr("nec2c reported no average gain.");
    case ReasonCode::GarbledAverageGain:
        return tr("nec2c's average gain is garbled: it reads \"%1\".").arg(text(0));

    case ReasonCode::CheckRunMismatch:
        return tr("The check stopped: a run gave %1 results where %2 were expected.").arg(count(0), count(1));
    case ReasonCode::RefineRunMismatch:
        return tr("Refinement stopped: a run gave %1 results where %2 were expected.").arg(count(0), count(1));
    case ReasonCode::TrimRunMismatch:
        return tr("The trimming table stopped: a run gave %1 results where %2 were expected.").arg(count(0), count(1));
    case ReasonCode::SweepRunMismatch:
        return tr("A run gave %1 results where %2 were expected.").arg(count(0), count(1));
    case ReasonCode::PatternCountWrong:
        // A separate sentence rather than a filled-in 1, because the verb changes with the number
        // as well ("was" and "were").
        if (number(1) == 1)
            return tr("nec2c gave %1 radiation patterns where 1 was asked for.").arg(count(0));
        return tr("nec2c gave %1 radiation patterns where %2 were asked for.").arg(count(0), count(1));

    case ReasonCode::NoResonanceCapacitive:
        return tr("No resonance between %1 and %2 MHz: the antenna is capacitive throughout, so it resonates higher.")
            .arg(fixed(0, 3), fixed(1, 3));
    case ReasonCode::NoResonanceInductive:
        return tr("No resonance between %1 and %2 MHz: the antenna is inductive throughout, so it resonates lower.")
            .arg(fixed(0, 3), fixed(1, 3));
    case ReasonCode::NoResonanceAntiResonance:
        return tr("No resonance between %1 and %2 MHz: the reactance passes zero only going down (an anti-resonance).")
            .arg(fixed(0, 3), fixed(1, 3));
    case ReasonCode::ResonancesAt:
        return resonancesAt();
    // Number 0 is the band, 1 the shift and 2 the tolerance, both already in percent. The numbers
    // 1, 0.8124 and 0.5 read "band 1", "0.812 %" and "0.50 %".
    case ReasonCode::NotConverged:
        return tr("The model of band %1 has not converged: with every segment halved its resonance moves by %2 %, "
                  "more than %3 %. Trust its resonance only to about that much.")
            .arg(count(0), fixed(1, 3), fixed(2, 2));

    // The cause stands in parentheses as a full sentence with its own full stop, which is why the
    // text goes on with a capital letter and no further stop after the bracket.
    case ReasonCode::RefineNotSimulable:
        return tr("Refinement stopped after %1: they lead to S1 %2 m and S2 %3 m, which cannot be simulated (%4) No "
                  "pair of lengths seems to tune this band pair with this trap.")
            .arg(steps(0), fixed(1, 3), fixed(2, 3), cause());
    case ReasonCode::RefineAntiResonance:
        return tr("Refinement stopped after %1: the lengths S1 %2 m and S2 %3 m put an anti-resonance (a very high "
                  "impedance) at f1 or f2, not a resonance. Start from lengths nearer the design.")
            .arg(steps(0), fixed(1, 3), fixed(2, 3));
    // Number 0 is the step count; the cause is set between two full sentences, so it should be one
    // itself, as the sentence of ResonancesAt is.
    case ReasonCode::RefineNotConverged:
        return tr("Refinement did not converge in %1. %2 There may be no pair of lengths that tunes this band pair "
                  "with this trap.")
            .arg(steps(0), cause());
    case ReasonCode::RefineNotIndependent:
        return tr("Refinement stopped after %1: the reactances at f1 and f2 do not respond independently to S1 and "
                  "S2, so no pair of lengths tunes both bands. %2")
            .arg(steps(0), cause());
    // This clause and the next two start in lower case and have no full stop, so that they can
    // follow a colon or stand in brackets, as the cause of SearchDidNotSettle does.
    case ReasonCode::StartOutsideBounds:
        return tr("the starting lengths S1 %1 m and S2 %2 m lie outside the bounds").arg(fixed(0, 3), fixed(1, 3));
    case ReasonCode::NewtonLeftBounds:
        return tr("Newton steps led to S1 %1 m and S2 %2 m, outside the bounds").arg(fixed(0, 3), fixed(1, 3));
    case ReasonCode::NewtonStalled:
        return tr("Newton steps stopped making progress at S1 %1 m and S2 %2 m").arg(fixed(0, 3), fixed(1, 3));
    // Passes on the sentence of its cause and adds under which conditions the search ran, so the
    // advice in the cause, such as trying another capacitor, stays in front.
    case ReasonCode::NoSolutionInFreeSpace:
        return tr("%1 (The search ran in free space, where it is quick; over the ground Newton steps from the lengths "
                  "that came closest found no pair either.)")
            .arg(cause());
    case ReasonCode::SearchDidNotSettle:
        return tr("The search found where the resonances at %1 MHz and %2 MHz meet, but Newton steps from there did "
                  "not settle: %3")
            .arg(fixed(0, 3), fixed(1, 3), cause());
    // This case and the next share their numbers and differ in the advice alone. They use
    // noSolutionBounds() directly, because without a resonance at f1 there is no range of S1 for
    // noSolutionWhere() to name.
    case ReasonCode::NoF1ResonanceTrySmallerCapacitor:
        return tr("No length of the outer section makes the antenna resonate at %1 MHz with %2 pF, whatever the "
                  "inner section %3; try a smaller capacitor.")
            .arg(fixed(0, 3), significant(1, 4), noSolutionBounds());
    case ReasonCode::NoF1ResonanceTryLargerCapacitor:
        return tr("No length of the outer section makes the antenna resonate at %1 MHz with %2 pF, whatever the "
                  "inner section %3; try a larger capacitor.")
            .arg(fixed(0, 3), significant(1, 4), noSolutionBounds());
    // Numbers 7 and 8 are the two ends of the reactance range at the frequency in number 6, in
    // whole ohms. The text says "capacitive" itself, so the numbers are printed with the sign they
    // come with.
    case ReasonCode::F2AlwaysCapacitive:
        return tr("%1, it is capacitive at %2 MHz (%3 Ω to %4 Ω): the two resonances never meet. No pair of lengths "
                  "tunes both bands; try a larger capacitor.")
            .arg(noSolutionWhere(), fixed(6, 3), fixed(7, 0), fixed(8, 0));
    case ReasonCode::F2AlwaysInductive:
        return tr("%1, it is inductive at %2 MHz (%3 Ω to %4 Ω): the two resonances never meet. No pair of lengths "
                  "tunes both bands; try a smaller capacitor.")
            .arg(noSolutionWhere(), fixed(6, 3), fixed(7, 0), fixed(8, 0));
    // Here the sign does change, but through an anti-resonance, so no reactance range is given and
    // the numbers end at 6.
    case ReasonCode::F2MostlyInductiveAntiResonance:
        return tr("%1, it is mostly inductive at %2 MHz and changes sign only through an anti-resonance: the two "
                  "resonances never meet. No pair of lengths tunes both bands; try a smaller capacitor.")
            .arg(noSolutionWhere(), fixed(6, 3));
    case ReasonCode::F2MostlyCapacitiveAntiResonance:
        return tr("%1, it is mostly capacitive at %2 MHz and changes sign only through an anti-resonance: the two "
                  "resonances never meet. No pair of lengths tunes both bands; try a larger capacitor.")
            .arg(noSolutionWhere(), fixed(6, 3));

    case ReasonCode::MeasuredResonancesMissing:
        return tr("Enter both measured resonances in MHz, above zero.");
    case ReasonCode::MeasuredResonancesOutOfOrder:
        return tr("The resonance measured near f1 must lie below the one measured near f2.");
    case ReasonCode::TrimLengthsAlike:
        return tr("S1 and S2 move both resonances alike, so trimming cannot set them apart.");
    case ReasonCode::TrimS1TooLarge:
    case ReasonCode::TrimS2TooLarge: {
        // Number 0 is a change of length in centimetres whose sign gives the direction. The words
        // say "off" or "added", so the figure is shown without its sign: -12.34 reads "12.3 cm
        // off".
        const QString cm = formatFixed(std::abs(number(0)), 1, m_separator);
        const bool s1 = m_reason.code == ReasonCode::TrimS1TooLarge;
        const bool off = number(0) < 0;
        // Four whole sentences instead of one with "S1", "S2", "off" and "added" filled in, so
        // that a translation can order and inflect each as its language needs.
        const QString sentence =
            s1 ? (off ? tr("The measured pair cannot be reached by trimming alone: it would take %1 cm off S1 (%2% of "
                           "it). Check the traps' resonance and the feed line before cutting.")
                      : tr("The measured pair cannot be reached by trimming alone: it would take %1 cm added to S1 "
                           "(%2% of it). Check the traps' resonance and the feed line before cutting."))
               : (off ? tr("The measured pair cannot be reached by trimming alone: it would take %1 cm off S2 (%2% of "
                           "it). Check the traps' resonance and the feed line before cutting.")
                      : tr("The measured pair cannot be reached by trimming alone: it would take %1 cm added to S2 "
                           "(%2% of it). Check the traps' resonance and the feed line before cutting."));
        // Number 1 is the share of the section in whole percent. The % after the second place is
        // an ordinary character, since no digit follows it: 30 reads "(30% of it)".
        return sentence.arg(cm, count(1));
    }
    case ReasonCode::TrimNeedsResonances:
        return tr("The trimming table needs the antenna to resonate near both targets. %1").arg(cause());

    // Takes all causes, as one run can break several limits at once. A resistance of -3.2 and an
    // efficiency of 104.26 give "a feed resistance below zero (-3.2 Ω) and an efficiency above 100
    // % (104.3 %)".
    case ReasonCode::NonPhysicalResult:
        return tr("NEC-2 gave a non-physical result for this band: %1. None of its numbers is a result; the model "
                  "is outside what NEC-2 solves (look at the lengths and the height).")
            .arg(everyCause());
    // This clause and the two after it name a thing and not a full statement, because everyCause()
    // strings them together inside the sentence of NonPhysicalResult.
    case ReasonCode::NegativeFeedResistance:
        return tr("a feed resistance below zero (%1 Ω)").arg(fixed(0, 1));
    case ReasonCode::NegativeInputPower:
        return tr("an input power below zero (%1 W)").arg(significant(0, 3));
    case ReasonCode::EfficiencyAbove100:
        return tr("an efficiency above 100 % (%1 %)").arg(fixed(0, 1));

    // Number 0 is the design's own band count and 1 and 2 the limits, while the sentence puts the
    // limits first.
    case ReasonCode::BandCountOutOfRange:
        return tr("A trap dipole has %1 to %2 bands; this design has %3.").arg(count(1), count(2), count(0));
    case ReasonCode::BandNotPositive:
        // A band without a usable frequency gets a sentence of its own, as there is no entered
        // value to quote. A missing number 1 lands here too, since number() gives NaN for it.
        if (!std::isfinite(number(1)))
            return tr("Band %1 has no frequency.").arg(count(0));
        return tr("The frequency of band %1 must be above 0 (entered: %2 MHz).").arg(count(0), entered(1));
    case ReasonCode::BandsNotRising:
        return tr("Band %1 (%2 MHz) must lie above the band below it (%3 MHz).")
            .arg(count(0), entered(1), entered(2));
    case ReasonCode::TrapCountWrong:
        // A trap sits between neighbouring bands' sections, so the right number of traps is one
        // less than the bands in number 1: three bands need two traps. Number 0 is what the design
        // has.
        return tr("A leg for %1 bands has %2 traps; this design has %3.")
            .arg(count(1), formatFixed(number(1) - 1, 0, m_separator), count(0));
    case ReasonCode::SectionNotPositive:
        // As with the bands: a length that is missing or not finite cannot be quoted as entered.
        if (!std::isfinite(number(1)))
            return tr("Section %1 has no length.").arg(count(0));
        return tr("Section %1 must be longer than 0 (entered: %2 m).").arg(count(0), entered(1));
    case ReasonCode::TrapValueNotPositive:
        return tr("Trap %1 needs an inductance, a capacitance and a Q above 0.").arg(count(0));
    case ReasonCode::SectionTooShortForWire:
        return tr("Section %1 (%2 m) is too short for a wire this thick: the engine needs at least %3 m.")
            .arg(count(0), fixed(1, 3), fixed(2, 3));
    case ReasonCode::SectionShorterThanTrapSegments:
        return tr("Section %1 (%2 m) is shorter than the traps' segments beside it (%3 m).")
            .arg(count(0), fixed(1, 3), fixed(2, 3));
    case ReasonCode::MultibandResonancesAt: {
        QStringList bands;
        // The position in the list is the band, counted from 0 here and from 1 in the sentence, so
        // a band without a resonance must still hold its place with NaN. The numbers 7.05 and NaN
        // give "band 1 resonates at about 7.050 MHz, band 2 does not resonate".
        for (int i = 0; i < int(m_reason.numbers.size()); ++i) {
            const QString band = formatFixed(i + 1, 0, m_separator);
            bands << (std::isfinite(number(i)) ? tr("band %1 resonates at about %2 MHz").arg(band, fixed(i, 3))
                                               : tr("band %1 does not resonate").arg(band));
        }
        return tr("At these lengths %1.").arg(bands.join(QStringLiteral(", ")));
    }
    // The cause's own full stop falls inside the bracket, so none follows it.
    case ReasonCode::MultibandRefineNotSimulable:
        return tr("Refinement stopped after %1: it leads to lengths that cannot be simulated (%2)")
            .arg(steps(0), cause());
    case ReasonCode::MultibandRefineAntiResonance:
        return tr("Refinement stopped after %1: the lengths put an anti-resonance (a very high impedance) on band "
                  "%2, not a resonance.")
            .arg(steps(0), count(1));
    case ReasonCode::MultibandRefineNotConverged:
        return tr("Refinement did not converge in %1. %2").arg(steps(0), cause());
    case ReasonCode::MultibandRefineNotIndependent:
        return tr("Refinement stopped after %1: the bands do not respond independently to the sections. %2")
            .arg(steps(0), cause());
    case ReasonCode::TrimSectionsAlike:
        return tr("The sections move the resonances alike, so trimming cannot set them apart.");
    case ReasonCode::TrimSectionTooLarge: {
        // Number 0 is the section, 1 the signed change in centimetres and 2 the share in whole
        // percent, one place further on than in the S1 and S2 codes. The numbers 2, 15 and 40 give
        // "15.0 cm added to section 2 (40% of it)".
        const QString cm = formatFixed(std::abs(number(1)), 1, m_separator);
        return (number(1) < 0 ? tr("The measured resonances cannot be reached by trimming alone: it would take %1 cm "
                                   "off section %2 (%3% of it). Check the traps' resonance and the feed line before "
                                   "cutting.")
                              : tr("The measured resonances cannot be reached by trimming alone: it would take %1 cm "
                                   "added to section %2 (%3% of it). Check the traps' resonance and the feed line "
                                   "before cutting."))
            .arg(cm, count(0), count(2));
    }
    // Number 0 is how many bench resonances were given, 1 how many traps the leg has.
    case ReasonCode::BenchTrapsMissing:
        return tr("The fit of the traps needs the bench resonance of every trap: %1 given for %2 traps.")
            .arg(count(0), count(1));
    case ReasonCode::BenchTrapNotPositive:
        return tr("Enter the resonance of trap %1 measured on the bench in MHz, above zero.").arg(count(0));
    case ReasonCode::FitNotIndependent:
        return tr("What is fitted moves the resonances alike, so two resonances cannot tell its parts apart.");
    case ReasonCode::FitNotConverged:
        return tr("The fit did not settle in %1 steps. %2").arg(count(0), cause());
    case ReasonCode::FitNotSimulable:
        return tr("The fitted model cannot be simulated after step %1: %2").arg(count(0), cause());
    }
    // Reached only by a value that matches no case; it then reads as nothing, like
    // ReasonCode::None.
    return QString();
}

// Exists for its tr(), which a free function would lack. The context is the same as that of
// NecWords, so both sets of words are looked up in one place.
class GroundWords {
    Q_DECLARE_TR_FUNCTIONS(kelvane::words)

public:
    static QString name(nec::Ground ground, QChar separator)
    {
        switch (ground) {
        case nec::Ground::FreeSpace:
            return tr("free space");
        case nec::Ground::Perfect:
            return tr("perfect ground");
        case nec::Ground::AverageReal:
            // The figures come from the constants in nec and not from the text, so the name
            // follows if those are changed.
            return tr("average ground (%1 S/m, εr %2)")
                .arg(formatSignificant(nec::averageGroundConductivity, 6, separator),
                     formatSignificant(nec::averageGroundPermittivity, 6, separator));
        }
        return QString();
    }
};

} // namespace

// Uses the separator that decimalSeparator() gives at the time of the call. A caller whose text
// must not depend on it, or who mixes these sentences with numbers of its own, passes one
// explicitly.
QString necSentence(const nec::Reason& reason)
{
    return necSentence(reason, decimalSeparator());
}

QString necSentence(const nec::Reason& reason, QChar separator)
{
    return NecWords(reason, separator).sentence();
}

// Fetches the separator once for the whole list, so that all its sentences agree.
QString necSentences(const QList<nec::Reason>& reasons)
{
    return necSentences(reasons, decimalSeparator());
}

// Keeps the order of the list and drops no duplicates; an empty list gives an empty string, which
// a caller can test for.
QString necSentences(const QList<nec::Reason>& reasons, QChar separator)
{
    QStringList sentences;
    for (const nec::Reason& reason : reasons)
        sentences << necSentence(reason, separator);
    return sentences.join(QLatin1Char(' '));
}

QString groundName(nec::Ground ground)
{
    return groundName(ground, decimalSeparator());
}

// The separator matters only for the average ground, the one name with figures in it.
QString groundName(nec::Ground ground, QChar separator)
{
    return GroundWords::name(ground, separator);
}

} // namespace kelvane::words
