#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace kelvane::nec {

// What went wrong, named for what happened. The simulation only says what; the
// program words it for the user (with the user's decimal separator), so that no
// sentence shown on screen is written here.
enum class ReasonCode {
    None,  // nothing went wrong

    // The design. Numbers: the value entered, where the sentence shows it.
    F1NotANumber,
    F1NotPositive,
    F2NotANumber,
    F2NotPositive,
    F1NotBelowF2,           // f1, f2 (MHz)
    S1NotANumber,
    S1NotPositive,
    S2NotANumber,
    S2NotPositive,
    WireDiameterNotANumber,
    WireDiameterNotPositive,
    InductanceNotANumber,
    InductanceNotPositive,
    CapacitanceNotANumber,
    CapacitanceNotPositive,
    QNotANumber,
    QNotPositive,
    WireConductivityNotANumber,
    WireConductivityNotPositive,
    HeightNotANumber,       // in free space, where any other height will do
    HeightAboveGroundNotANumber,
    HeightAboveGroundNotPositive,
    WireTouchesGround,      // wire diameter (mm), height (m)
    ApexAngleOutOfRange,    // the angle, the narrowest and widest allowed (degrees)
    EndHeightNotANumber,
    EndAboveFeed,           // the ends' height, the feed's height (m)
    LegsTooShortForDrop,    // the leg S1 + S2, the drop from feed to end (m)
    EndsUnderGround,        // the ends' height (m)
    EndsTooLow,             // the ends' height, the lowest allowed (m)
    InsulationDiameterNotANumber,
    InsulationNotThickerThanWire,   // the insulation's outer diameter, the wire's (mm)
    InsulationTooThick,     // the insulation's outer diameter, the wire's (mm), the largest ratio
    InsulationPermittivityOutOfRange, // the value, the lowest and highest allowed
    InvalidDesign,          // causes: every problem found

    // Segmenting the wire.
    WireTooThick,           // wire diameter (mm), f2 (MHz)
    SectionsTooShortForWire,// S1, S2, the shortest section allowed (m)
    TooManySegments,        // segments needed, segments allowed
    SegmentCountsOutOfRange,
    S2ShorterThanHalfTrapSegment, // S2, half the trap's segment (m)
    SegmentsTooShort,       // segment (m), wire diameter (mm), shortest allowed (m)
    NeighbourSegmentsDiffer,// inner, outer segment (m), largest ratio
    SegmentsTooLong,        // segment (m), f2 (MHz)

    // Writing a deck.
    NoFrequencies,
    FrequencyNotPositive,
    TooManyFrequencies,     // frequencies asked, frequencies allowed
    PatternAngleOutOfRange,
    BandOutOfRange,
    PatternsNeedOneFrequency,
    TrapValuesOutOfRange,   // the band's frequency (MHz)
    NumberTooLong,

    // Running the engine.
    EngineNotOnSearchPath,
    EngineNotAtPath,        // texts: the path
    NoTemporaryFolder,      // texts: the system's message
    InputNotWritten,        // texts: the system's message
    AlreadyRunning,
    EngineNotStarted,       // texts: the system's message
    Cancelled,
    EngineTimedOut,         // the time limit (s)
    EngineCrashed,
    OutputTooLarge,         // bytes
    EngineEndedWithError,
    EngineExitCode,         // exit code; causes: what the output says, when anything

    // Reading the engine's output. Texts: the engine's own words, quoted.
    EngineReportedError,    // texts: its message
    GarbledFrequency,       // texts: the token
    ImpedancesOutOfPlace,
    GarbledImpedance,       // frequency (MHz); texts: the line
    WrongFeedSegment,       // segment, wire, feed segment, feed wire
    GarbledEfficiency,      // frequency (MHz); texts: the token
    NoOutput,
    OutputEndsEarly,        // frequencies complete, frequencies asked; texts: the last line
    WrongFrequencyCount,    // frequencies reported, frequencies asked
    WrongFrequency,         // reported, asked (MHz)
    NoFeedImpedance,        // frequency (MHz)
    PatternWithoutHeading,
    GarbledPatternRow,      // texts: the row
    PatternWithoutRows,
    CurrentsWithoutHeading,
    GarbledCurrents,
    NoAverageGain,
    GarbledAverageGain,     // texts: the token

    // A study's run gave another number of frequencies than its deck asked for:
    // results, results expected.
    CheckRunMismatch,
    RefineRunMismatch,
    TrimRunMismatch,
    SweepRunMismatch,
    PatternCountWrong,      // patterns given, patterns asked for

    // Resonances.
    NoResonanceCapacitive,  // sweep from, to (MHz)
    NoResonanceInductive,   // sweep from, to (MHz)
    NoResonanceAntiResonance, // sweep from, to (MHz)
    NotConverged,           // band (from 1), the change on halving every segment (%), the change allowed (%)
    ResonancesAt,           // S1, S2 (m), resonance near f1, near f2 (MHz; NaN: none)

    // Refining the lengths. Steps: Newton steps taken (or allowed).
    RefineNotSimulable,     // steps, S1, S2 (m); causes: why they cannot be simulated
    RefineAntiResonance,    // steps, S1, S2 (m)
    RefineNotConverged,     // steps allowed; causes: ResonancesAt
    RefineNotIndependent,   // steps; causes: ResonancesAt
    StartOutsideBounds,     // S1, S2 (m)
    NewtonLeftBounds,       // S1, S2 (m)
    NewtonStalled,          // S1, S2 (m)
    SearchDidNotSettle,     // f1, f2 (MHz); causes: why Newton did not settle
    NoSolutionInFreeSpace,  // causes: why the search in free space found no pair
    // No pair of lengths exists. Numbers, for each: f1 (MHz), C (pF), the longest
    // leg (m), the shortest section (m); the last four also S1 from, to (m), f2
    // (MHz) and the lowest and highest f2 reactance (ohm).
    NoF1ResonanceTrySmallerCapacitor,
    NoF1ResonanceTryLargerCapacitor,
    F2AlwaysCapacitive,
    F2AlwaysInductive,
    F2MostlyInductiveAntiResonance,
    F2MostlyCapacitiveAntiResonance,

    // Trimming.
    MeasuredResonancesMissing,
    MeasuredResonancesOutOfOrder,
    TrimLengthsAlike,
    TrimS1TooLarge,         // change (cm, negative: off), share of S1 (%)
    TrimS2TooLarge,         // change (cm, negative: off), share of S2 (%)
    TrimNeedsResonances,    // causes: why a band has none

    // Numbers no antenna can give. NonPhysicalResult: the frequency (MHz);
    // causes: the numbers out of bounds, each with its value.
    NonPhysicalResult,
    NegativeFeedResistance, // ohms
    NegativeInputPower,     // watts
    EfficiencyAbove100,     // %
    // A design of more bands (nec/multibanddesign.h). Bands, sections and traps
    // are numbered from 1, sections and traps from the feed out.
    BandCountOutOfRange,    // bands given, fewest, most
    BandNotPositive,        // band number, its frequency (MHz; NaN: none)
    BandsNotRising,         // band number, its frequency, the band below's (MHz)
    TrapCountWrong,         // traps given, bands
    SectionNotPositive,     // section number, its length (m; NaN: none)
    TrapValueNotPositive,   // trap number
    SectionTooShortForWire, // section number, its length, the shortest allowed (m)
    SectionShorterThanTrapSegments, // section number, its length, the length the traps' segments need (m)
    MultibandResonancesAt,  // for each band from f1 up: its resonance (MHz; NaN: none near it)
    // Refining every section at once. Steps: Newton steps taken (or allowed).
    MultibandRefineNotSimulable,  // steps; causes: why the lengths cannot be simulated
    MultibandRefineAntiResonance, // steps, band number
    MultibandRefineNotConverged,  // steps allowed; causes: MultibandResonancesAt
    MultibandRefineNotIndependent,// steps; causes: MultibandResonancesAt
    // Trimming every section of a design of more bands.
    TrimSectionsAlike,      // the sections move the resonances alike
    TrimSectionTooLarge,    // section number, change (cm, negative: off), share of the section (%)
    // Fitting the model to the measured resonances.
    BenchTrapsMissing,      // bench resonances given, traps
    BenchTrapNotPositive,   // trap number
    FitNotIndependent,      // the unknowns move the resonances alike
    FitNotConverged,        // steps allowed; causes: MultibandResonancesAt
    FitNotSimulable,        // step; causes: why the fitted model cannot be simulated
};

// Why something failed, as data: the code, the numbers in the units the
// sentence gives them, and words that are not the program's own (the engine's
// message, a system error, a path, a quoted output line), passed on unchanged.
struct Reason {
    ReasonCode code = ReasonCode::None;
    QList<double> numbers;
    QStringList texts;
    std::vector<Reason> causes;  // a reason given inside this one

    bool isSet() const { return code != ReasonCode::None; }
    bool operator==(const Reason&) const = default;
};

inline Reason because(ReasonCode code, QList<double> numbers = {}, QStringList texts = {})
{
    return Reason{code, std::move(numbers), std::move(texts), {}};
}

inline Reason because(ReasonCode code, QList<double> numbers, Reason cause)
{
    return Reason{code, std::move(numbers), {}, {std::move(cause)}};
}

} // namespace kelvane::nec
