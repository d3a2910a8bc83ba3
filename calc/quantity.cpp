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

constexpr InputSet trapInputs = bits({Q::F1, Q::F2, Q::Capacitor, Q::Q});
constexpr InputSet atTrapInputs = bits({Q::F1, Q::F2, Q::AngleA, Q::Height, Q::WireDiameter});

// "\u00B5" is the micro sign and "\u2126" the ohm sign, the characters the
// window's unit labels use (not the Greek letters that look the same).
constexpr std::array<QuantityInfo, quantityCount> table{{
    // inputs
    {.quantity = Q::F1, .symbol = "f1", .name = "lowest operating frequency", .unit = "MHz",
     .decimals = 3, .defaultValue = 14.15, .dependsOn = inputBit(Q::F1)},
    {.quantity = Q::F2, .symbol = "f2", .name = "highest operating frequency", .unit = "MHz",
     .decimals = 3, .defaultValue = 21.2, .dependsOn = inputBit(Q::F2)},
    {.quantity = Q::WireDiameter, .symbol = "d", .name = "antenna wire diameter", .unit = "mm",
     .decimals = 2, .defaultValue = 2, .dependsOn = inputBit(Q::WireDiameter)},
    {.quantity = Q::Height, .symbol = "h", .name = "antenna height over ground", .unit = "m",
     .decimals = 1, .defaultValue = 6, .dependsOn = inputBit(Q::Height)},
    {.quantity = Q::Capacitor, .symbol = "C", .name = "trap capacitor", .unit = "pF",
     .decimals = 1, .defaultValue = 50, .dependsOn = inputBit(Q::Capacitor)},
    {.quantity = Q::Q, .symbol = "Q", .name = "assumed Q of the trap", .unit = "",
     .decimals = 0, .defaultValue = 200, .dependsOn = inputBit(Q::Q)},
    {.quantity = Q::AngleA, .symbol = "A", .name = "electrical length of S1 at f2", .unit = "degrees",
     .decimals = 2, .defaultValue = 65, .dependsOn = inputBit(Q::AngleA)},
    {.quantity = Q::AngleB, .symbol = "B", .name = "electrical length of S2 at f2", .unit = "degrees",
     .decimals = 2, .defaultValue = 35, .dependsOn = inputBit(Q::AngleB)},

    // results
    // L resonates with C at f0; the losses (Q) play no part in it.
    {.quantity = Q::L, .symbol = "L", .name = "required trap inductance", .unit = "\u00B5H",
     .decimals = 2, .defaultValue = 0, .dependsOn = bits({Q::F1, Q::F2, Q::Capacitor})},
    {.quantity = Q::RsF1, .symbol = "Rs(f1)", .name = "series resistance of the trap at f1", .unit = "\u2126",
     .decimals = 3, .defaultValue = 0, .dependsOn = trapInputs},
    {.quantity = Q::RsF2, .symbol = "Rs(f2)", .name = "series resistance of the trap at f2", .unit = "\u2126",
     .decimals = 3, .defaultValue = 0, .dependsOn = trapInputs},
    {.quantity = Q::XsF1, .symbol = "Xs(f1)", .name = "series reactance of the trap at f1", .unit = "\u2126",
     .decimals = 3, .defaultValue = 0, .dependsOn = trapInputs},
    {.quantity = Q::TrapReactance, .symbol = "trap reactance", .name = "absolute value of Xs(f1)",
     .unit = "\u2126", .decimals = 3, .defaultValue = 0, .dependsOn = trapInputs},
    {.quantity = Q::XsF2, .symbol = "Xs(f2)", .name = "series reactance of the trap at f2", .unit = "\u2126",
     .decimals = 3, .defaultValue = 0, .dependsOn = trapInputs},
    // The resonance is the geometric mean of the two bands: C plays no part in it.
    {.quantity = Q::F0, .symbol = "f0", .name = "trap resonance frequency", .unit = "MHz",
     .decimals = 3, .defaultValue = 0, .dependsOn = bits({Q::F1, Q::F2})},
    {.quantity = Q::Z0, .symbol = "Z0", .name = "characteristic impedance of the antenna wire over ground",
     .unit = "\u2126", .decimals = 1, .defaultValue = 0, .dependsOn = bits({Q::Height, Q::WireDiameter})},
    {.quantity = Q::S1, .symbol = "S1", .name = "length from the feed point to the trap", .unit = "m",
     .decimals = 2, .defaultValue = 0, .dependsOn = bits({Q::F2, Q::AngleA})},
    {.quantity = Q::S1Reduced, .symbol = "S1 reduced", .name = "S1 less 3% for the end effect", .unit = "m",
     .decimals = 2, .defaultValue = 0, .dependsOn = bits({Q::F2, Q::AngleA})},
    {.quantity = Q::S2, .symbol = "S2", .name = "length from the trap to the end of the leg", .unit = "m",
     .decimals = 2, .defaultValue = 0, .dependsOn = bits({Q::F2, Q::AngleB})},
    {.quantity = Q::S2Reduced, .symbol = "S2 reduced", .name = "S2 less 3% for the end effect", .unit = "m",
     .decimals = 2, .defaultValue = 0, .dependsOn = bits({Q::F2, Q::AngleB})},
    {.quantity = Q::Residual, .symbol = "residual", .name = "residual of the two-band matching equation",
     .unit = "", .decimals = 8, .defaultValue = 0, .dependsOn = bits({Q::AngleA, Q::AngleB, Q::F1, Q::F2})},
    {.quantity = Q::ReactanceAtTrap, .symbol = "reactance at trap",
     .name = "WireZ0 times the tangent of the electrical length of S1 at f1", .unit = "\u2126",
     .decimals = 3, .defaultValue = 0, .dependsOn = atTrapInputs},
    {.quantity = Q::ReactanceDifference, .symbol = "reactance difference",
     .name = "absolute value of the reactance at trap less absolute value of the trap reactance",
     .unit = "\u2126", .decimals = 3, .defaultValue = 0, .dependsOn = InputSet(atTrapInputs | trapInputs)},
}};

constexpr bool followsTheEnum()
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (std::size_t(table[i].quantity) != i)
            return false;
    }
    return true;
}
static_assert(followsTheEnum(), "info(q) looks a quantity up by its place");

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
