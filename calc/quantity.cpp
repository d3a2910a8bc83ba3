#include "calc/quantity.h"

namespace kelvane::calc {

namespace {

constexpr InputSet bits(std::initializer_list<Quantity> inputs)
{
    InputSet set = 0;
    for (Quantity q : inputs)
        set = InputSet(set | inputBit(q));
    return set;
}

using Q = Quantity;
constexpr auto field = ControlKind::DecimalField;
constexpr auto spin = ControlKind::SpinEdit;

constexpr InputSet trapInputs = bits({Q::F1, Q::F2, Q::Capacitor, Q::Q});
constexpr InputSet atTrapInputs = bits({Q::F1, Q::F2, Q::AngleA, Q::Height, Q::WireDiameter});

// "\u00B5" is the micro sign and "\u2126" the ohm sign, the characters the
// window's unit labels use (not the Greek letters that look the same).
constexpr std::array<QuantityInfo, quantityCount> table{{
    // inputs
    {Q::F1, "f1", "lowest operating frequency", "MHz", "dneF1",
     "Enter lowest frequency (f1):", field, "99.999", 0, 0, 0, 3, 14.15, false,
     "CalculateTrap, CalculateDimensions, ReactanceAtTrap", "", inputBit(Q::F1)},
    {Q::F2, "f2", "highest operating frequency", "MHz", "dneF2",
     "Enter highest frequency (f2):", field, "99.999", 0, 0, 0, 3, 21.2, false,
     "CalculateTrap, CalculateDimensions", "", inputBit(Q::F2)},
    {Q::WireDiameter, "d", "antenna wire diameter", "mm", "dneWD",
     "Antenna wire diameter:", field, "9.99", 0, 0, 0, 2, 2, false,
     "CalculateZ0", "", inputBit(Q::WireDiameter)},
    {Q::Height, "h", "antenna height over ground", "m", "dneH",
     "Antenna heigth over ground:", field, "99.9", 0, 0, 0, 1, 6, false,
     "CalculateZ0", "", inputBit(Q::Height)},
    {Q::Capacitor, "C", "trap capacitor", "pF", "fseC",
     "Trap capcacitor:", spin, "", 1, 200, 0.1, 1, 50, false,
     "CalculateTrap", "", inputBit(Q::Capacitor)},
    {Q::Q, "Q", "assumed Q of the trap", "", "dneQ",
     "Assumed Q:", field, "999", 0, 0, 0, 0, 200, false,
     "CalculateTrap", "", inputBit(Q::Q)},
    {Q::AngleA, "A", "electrical length of S1 at f2", "degrees", "fseA",
     "A in degrees", spin, "", 1, 180, 0.01, 2, 65, false,
     "CalculateDimensions", "", inputBit(Q::AngleA)},
    {Q::AngleB, "B", "electrical length of S2 at f2", "degrees", "fseB",
     "B in degrees", spin, "", 1, 180, 0.01, 2, 35, false,
     "CalculateDimensions", "", inputBit(Q::AngleB)},

    // results; no routine reads a result back, so readBy stays empty
    // L resonates with C at f0; the losses (Q) play no part in it.
    {Q::L, "L", "required trap inductance", "\u00B5H", "dneL",
     "Required inductance:", field, "999.99", 0, 0, 0, 2, 0, true,
     "", "CalculateTrap, 1st", bits({Q::F1, Q::F2, Q::Capacitor})},
    {Q::RsF1, "Rs(f1)", "series resistance of the trap at f1", "\u2126", "dneRs2",
     "Series resistance:", field, "-99.999", 0, 0, 0, 3, 0, true,
     "", "CalculateTrap, 2nd", trapInputs},
    {Q::RsF2, "Rs(f2)", "series resistance of the trap at f2", "\u2126", "dneRs3",
     "Series resistance:", field, "-99.999", 0, 0, 0, 3, 0, true,
     "", "CalculateTrap, 3rd", trapInputs},
    {Q::XsF1, "Xs(f1)", "series reactance of the trap at f1", "\u2126", "dneXs2",
     "Reactance:", field, "-999.999", 0, 0, 0, 3, 0, true,
     "", "CalculateTrap, 4th", trapInputs},
    {Q::TrapReactance, "trap reactance", "absolute value of Xs(f1)", "\u2126", "dneXs4",
     "Trap reactance:", field, "-9999.999", 0, 0, 0, 3, 0, true,
     "", "CalculateTrap, 5th", trapInputs},
    {Q::XsF2, "Xs(f2)", "series reactance of the trap at f2", "\u2126", "dneXs3",
     "Reactance:", field, "-999.999", 0, 0, 0, 3, 0, true,
     "", "CalculateTrap, 6th", trapInputs},
    // The resonance is the geometric mean of the two bands: C plays no part in it.
    {Q::F0, "f0", "trap resonance frequency", "MHz", "dneF0",
     "Trap resonance frequency (f0):", field, "99.999", 0, 0, 0, 3, 0, true,
     "", "CalculateTrap, 7th", bits({Q::F1, Q::F2})},
    {Q::Z0, "Z0", "characteristic impedance of the antenna wire over ground", "\u2126", "dneZ0",
     "Z0 of antenna wire:", field, "-9999.9", 0, 0, 0, 1, 0, false,
     "", "CalculateZ0", bits({Q::Height, Q::WireDiameter})},
    {Q::S1, "S1", "length from the feed point to the trap", "m", "dneS1m",
     "S1, distance from feedpoint to trap", field, "999.99", 0, 0, 0, 2, 0, false,
     "", "CalculateDimensions, 1st", bits({Q::F2, Q::AngleA})},
    {Q::S1Reduced, "S1 reduced", "S1 less 3% for the end effect", "m", "dneS1m1",
     "S1, 3% reduction", field, "999.99", 0, 0, 0, 2, 0, false,
     "", "CalculateDimensions, 2nd", bits({Q::F2, Q::AngleA})},
    {Q::S2, "S2", "length from the trap to the end of the leg", "m", "dneS2m",
     "S2, distance from trap to end:", field, "999.99", 0, 0, 0, 2, 0, false,
     "", "CalculateDimensions, 3rd", bits({Q::F2, Q::AngleB})},
    {Q::S2Reduced, "S2 reduced", "S2 less 3% for the end effect", "m", "dneS2m1",
     "S2, 3% reduction", field, "999.99", 0, 0, 0, 2, 0, false,
     "", "CalculateDimensions, 4th", bits({Q::F2, Q::AngleB})},
    {Q::Residual, "residual", "residual of the two-band matching equation", "", "dneT",
     "Residual:", field, "-99.99999999", 0, 0, 0, 8, 0, true,
     "", "CalculateDimensions, 5th", bits({Q::AngleA, Q::AngleB, Q::F1, Q::F2})},
    {Q::ReactanceAtTrap, "reactance at trap",
     "WireZ0 times the tangent of the electrical length of S1 at f1", "\u2126", "dneXsS1",
     "Reactance at trap:", field, "-9999.999", 0, 0, 0, 3, 0, true,
     "", "CalculateDimensions, 6th", atTrapInputs},
    {Q::ReactanceDifference, "reactance difference",
     "absolute value of the reactance at trap less absolute value of the trap reactance", "\u2126",
     "dneXsDiff", "Reactance difference:", field, "-9999.999", 0, 0, 0, 3, 0, true,
     "", "CalculateDimensions, 7th", InputSet(atTrapInputs | trapInputs)},
}};

} // namespace

const std::array<QuantityInfo, quantityCount>& designQuantities()
{
    return table;
}

const QuantityInfo& info(Quantity q)
{
    return table[std::size_t(q)];
}

bool isInput(Quantity q)
{
    return int(q) < inputCount;
}

} // namespace kelvane::calc
