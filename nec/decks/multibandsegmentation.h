#pragma once

#include "nec/multibanddesign.h"
#include "nec/outcome.h"

#include <QList>

namespace kelvane::nec {

// How finely a leg of several traps is cut: the rule of planSegments() (a
// 1/80 wave at the highest band, two segments a section at the least, the
// thin-wire limit, neighbours within a factor of two) for every section. S1 is
// cut from the feed to the first trap in innerPerSide equal segments, which
// are also the traps' length; each further section has outerPerSection[k - 1]
// segments of its own. The band decks cut each of these segments but the
// feed's into cut parts, the traps' too, as SegmentPlan tells. Two bands give
// planSegments()'s plan.
struct MultibandPlan {
    int innerPerSide = 0;
    QList<int> outerPerSection;  // sections 2 to n
    int cut = 1;
    int totalSegments() const;
    friend bool operator==(const MultibandPlan&, const MultibandPlan&) = default;
};

struct MultibandSegmentLengths {
    double innerM = 0;           // S1's segments and every trap's (before the cut)
    QList<double> outerM;        // sections 2 to n (before the cut)
};

Outcome<MultibandPlan> planMultibandSegments(const MultibandDesign& design);
// The lengths a plan gives, and whether they keep the rule. A refinement keeps
// one plan while it stretches the sections.
Outcome<MultibandSegmentLengths> multibandSegmentLengths(const MultibandDesign& design, const MultibandPlan& plan);

} // namespace kelvane::nec
