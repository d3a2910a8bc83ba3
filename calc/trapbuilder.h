#pragma once

#include "calc/aircoil.h"
#include "calc/coaxtrap.h"
#include "calc/trapdesign.h"

#include <cstdint>

namespace kelvane::calc {

enum class TrapKind : std::uint8_t { Coil, Coax };

// Everything the user sets in the trap builder, with the values it opens with.
// A design file keeps these; the results follow from them and the design.
struct TrapBuilderSettings {
    TrapKind kind = TrapKind::Coil;   // the page shown
    CoilSettings coil;
    CoaxSettings coax;

    friend bool operator==(const TrapBuilderSettings&, const TrapBuilderSettings&) = default;
};

struct TrapBuilderResults {
    CoilResult coil;
    CoaxResult coax;
};

// Both traps for the design as the calculator shows it.
TrapBuilderResults buildTrap(const TrapBuilderSettings& settings, const TrapDesign& design);

} // namespace kelvane::calc
