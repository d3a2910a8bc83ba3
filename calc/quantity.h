#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvane::calc {

// The eight inputs the user sets and the fifteen results the routines compute.
// Every quantity is held by exactly one control of the main window.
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

enum class ControlKind : std::uint8_t { DecimalField, SpinEdit };

// A set of inputs, one bit per input quantity.
using InputSet = std::uint16_t;
constexpr InputSet inputBit(Quantity q) { return InputSet(1u << unsigned(q)); }

struct QuantityInfo {
    Quantity quantity;
    std::string_view symbol;     // "f1", "Rs(f1)", ...
    std::string_view name;       // "lowest operating frequency", ...
    std::string_view unit;       // "MHz", "pF", "µH", "Ω", "mm", "m", "degrees", "" for none
    std::string_view control;    // object name of the window's control: "dneF1", "fseA", ...
    std::string_view caption;    // the caption label's text, exactly as the window shows it
    ControlKind kind;
    std::string_view pattern;    // decimal fields: the digit pattern ("99.999"); spin edits: ""
    double minimum;              // spin edits only
    double maximum;              // spin edits only
    double increment;            // spin edits only
    int decimals;                // decimals shown (from the pattern, or the spin edit's)
    double defaultValue;         // inputs: the default; results: the value before any run
    bool readOnly;               // results the user cannot type into
    std::string_view readBy;     // routines that read it
    std::string_view writtenBy;  // routine that writes it, with its place in the order ("CalculateTrap, 1st")
    InputSet dependsOn;          // results: the inputs the value is a function of; inputs: their own bit
};

// The design quantities, inputs first, in the order of the enum.
const std::array<QuantityInfo, quantityCount>& designQuantities();
const QuantityInfo& info(Quantity q);
bool isInput(Quantity q);

} // namespace kelvane::calc
