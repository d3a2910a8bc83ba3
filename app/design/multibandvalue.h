#pragma once

#include "app/design/wireashung.h"
#include "calc/multiband.h"
#include "nec/multibanddesign.h"

#include <optional>
#include <vector>

namespace kelvane::design {

// The section lengths to cut once the refinement has found them for a design
// of several bands, with what they were refined for: the design that holds
// them, over `ground`, its SWR reckoned against `referenceOhm`.
struct MultibandLengthsToBuild {
    std::vector<double> sectionsM;     // one leg, from the feed out
    std::vector<double> resonanceMhz;  // where the model resonates, one per band
    nec::Ground ground = nec::Ground::FreeSpace;
    double referenceOhm = 50;

    friend bool operator==(const MultibandLengthsToBuild&, const MultibandLengthsToBuild&) = default;
};

// A trap dipole of three to six bands as a design keeps it: its bands and its
// traps. The wire, its height, how it hangs and what covers it are those of
// the two-band design it started from, so that both are cut from one wire.
struct MultibandValue {
    std::vector<double> bandsMhz;            // lowest first
    std::vector<calc::MultibandTrap> traps;  // one fewer than bands, from the feed out
    std::optional<MultibandLengthsToBuild> lengthsToBuild;

    friend bool operator==(const MultibandValue&, const MultibandValue&) = default;
};

// The line model's inputs for it, with the wire and height given.
calc::MultibandInputs multibandInputsOf(const MultibandValue& value, double wireDiameterMm, double heightM);

// The line model's design and its lengths.
struct MultibandCalculation {
    calc::MultibandInputs inputs;
    calc::MultibandResult result;
    bool ok() const { return result.ok(); }
};
MultibandCalculation calculateMultiband(const MultibandValue& value, double wireDiameterMm, double heightM);

// The design for the simulation, at the line model's lengths, hung as `wire` says.
nec::MultibandDesign multibandNecDesignOf(const MultibandCalculation& calculation, const WireAsHung& wire,
                                          nec::Ground ground);

// Whether the value keeps lengths refined over this ground, and the antenna to
// build: at those lengths then, else at the line model's.
bool hasMultibandLengthsToBuild(const MultibandValue& value, nec::Ground ground);
nec::MultibandDesign multibandToBuild(const MultibandValue& value, const MultibandCalculation& calculation,
                                      const WireAsHung& wire, nec::Ground ground);

} // namespace kelvane::design
