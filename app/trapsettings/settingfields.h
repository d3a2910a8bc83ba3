#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace kelvane::trapsettings {

// The numbers a user types into the trap builder. The builder's fields and the
// design file take the same values: both read the limits here.
enum class Setting : std::uint8_t {
    CoilFormDiameter,
    WireBare,
    WireOuter,
    Pitch,
    LeadLength,
    CableCapacitance,
    CableDiameter,
    CoaxFormDiameter,
    TailLength,
};

// The digit pattern of the setting's field, written with a point: its decimals
// and its largest value (no sign: none of them is negative).
QString patternOf(Setting setting);

// The caption beside the field, without its closing colon.
QString captionOf(Setting setting);

// Whether the field takes this value exactly as it stands: finite, from 0 to
// the pattern's largest value, and with no more decimals than the field shows.
// Says why not, as the end of a sentence that names the field ("cannot be 2.5:
// the field takes whole numbers only").
std::optional<QString> settingRefusal(Setting setting, double value);

} // namespace kelvane::trapsettings
