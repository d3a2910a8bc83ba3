#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvane::calc {

// The eight inputs the user sets and the fifteen results the routines compute.
enum class Quantity : std::uint8_t {
    // inputs
    F1, F2, WireDiameter, Height, Capacitor, Q, AngleA, AngleB,
    // results
    L, RsF1, RsF2, XsF1, TrapReactance, XsF2, F0, Z0,
    S1, S1Reduced, S2, S2Reduced, Residual, ReactanceAtTrap, ReactanceDifference,
};

inline constexpr int inputCount = 8;
inline constexpr int resultCount = 15;
inline constexpr int quantityCount = inputCount + resultCount;

// A set of inputs, one bit per input quantity.
using InputSet = std::uint16_t;
constexpr InputSet inputBit(Quantity q) { return InputSet(1u << unsigned(q)); }

// What the calculation needs to know of a quantity. How the window shows it
// (its control, caption and limits) is the window's own table.
struct QuantityInfo {
    Quantity quantity;
    std::string_view symbol;     // "f1", "Rs(f1)", ...
    std::string_view name;       // "lowest operating frequency", ...
    std::string_view unit;       // "MHz", "pF", "µH", "Ω", "mm", "m", "degrees", "" for none
    int decimals;                // decimals shown: a result is rounded to them before it is used further
    double defaultValue;         // inputs: the default; results: the value before any run
    // Results: the inputs the value is a function of; inputs: their own bit.
    // The one statement of what a change of an input recomputes: the window
    // clears by it, and its tests hold the change handlers to it.
    InputSet dependsOn;
};

// The design quantities, inputs first, in the order of the enum.
const std::array<QuantityInfo, quantityCount>& designQuantities();
const QuantityInfo& info(Quantity q);
bool isInput(Quantity q);

} // namespace kelvane::calc
