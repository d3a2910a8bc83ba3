#pragma once

#include "nec/design.h"

#include <array>
#include <optional>

namespace kelvane::design {

// Where the NEC-2 check finds the resonances of an antenna it simulated: for
// the main window, the antenna with the method's S1 and S2.
struct SimulatedResonances {
    nec::Design design;  // as simulated, over design.ground
    // Near f1 and f2; none where the simulation found no resonance near the band.
    std::array<std::optional<double>, 2> resonanceMhz{};
    // A band whose numbers no antenna gives says nothing of where it resonates.
    std::array<bool, 2> physical{true, true};
};

} // namespace kelvane::design
