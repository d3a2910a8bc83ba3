#pragma once

#include "app/design/designvalue.h"
#include "app/design/multibandvalue.h"
#include "app/design/wireashung.h"
#include "calc/multiband.h"
#include "nec/design.h"
#include "nec/multibanddesign.h"

#include <QList>

#include <optional>

namespace kelvane::design {

// The section lengths NEC-2 refined for a design of several bands: each band
// resonates where resonanceMhz says with them, over `ground`, its SWR reckoned
// against `referenceOhm`.
struct MultibandRefined {
    QList<double> sectionsM;     // one leg, from the feed out
    QList<double> resonanceMhz;  // per band, from the lowest
    nec::Ground ground = nec::Ground::FreeSpace;
    double referenceOhm = 50;

    friend bool operator==(const MultibandRefined&, const MultibandRefined&) = default;
};

// A trap dipole of two to six bands as the multiband designer holds it and
// hands it on (to a design file, to the build sheet): what the user chose, the
// line model's lengths for it, and the refined lengths once NEC-2 has found
// some for exactly these inputs, ground and wire.
struct MultibandDesignerValue {
    calc::MultibandInputs inputs;  // bands, wire diameter, height, each trap's C, resonance and Q
    nec::Ground ground = nec::Ground::FreeSpace;
    WireAsHung wire;
    calc::MultibandResult firstLengths;      // the line model's, or why there are none
    std::optional<MultibandRefined> refined;

    int bandCount() const { return int(inputs.bandsMhz.size()); }
    // The antenna with the line model's lengths, for the simulation; sections
    // empty when the line model gives none.
    nec::MultibandDesign lineModelDesign() const;
    // The antenna to cut: the refined lengths when there are some, else the
    // line model's.
    nec::MultibandDesign antennaToBuild() const;
};

// Computes the line model's lengths for the inputs; refined lengths are not
// carried over, as they belong to the inputs they were found for.
MultibandDesignerValue multibandDesignerValueOf(const calc::MultibandInputs& inputs, nec::Ground ground, const WireAsHung& wire);

// The designer's design as a design file keeps it: its bands and traps, and
// its refined lengths. The file keeps the wire (diameter, height, how it
// hangs) with the two-band design, the ground with the refined lengths.
// Lengths with a band the check found no resonance on are left out, as a file
// keeps only lengths that resonate on every band.
MultibandValue multibandValueOf(const MultibandDesignerValue& value);

// A design file's design of several bands as the designer holds it, on the
// file's wire and over `ground` (that of its refined lengths, when it keeps
// some); refined lengths kept for another ground are left out.
MultibandDesignerValue multibandDesignerValueOf(const MultibandValue& value, double wireDiameterMm, double heightM,
                                                nec::Ground ground, const WireAsHung& wire);

// The main window's design as one of two bands: its f1 and f2, wire and
// height, and its trap with the capacitor and Q typed there, resonating where
// the window's does (between the bands, at their geometric mean).
calc::MultibandInputs twoBandInputsOf(const DesignValue& design);

// The same inputs, value for value.
bool sameInputs(const calc::MultibandInputs& a, const calc::MultibandInputs& b);

} // namespace kelvane::design
