#pragma once

#include "app/design/designcalculation.h"
#include "app/design/necdesignof.h"
#include "app/words/necwords.h"
#include "nec/engine/runner.h"
#include "nec/engine/study.h"
#include "nec/studies/robustrefinement.h"
#include "tests/designfile/testdesignfiles.h"

#include <QString>

#include <optional>

// The antenna the fixtures measure: the design the calculator opens with
// (14.15/21.2 MHz, 2 mm wire 6 m up, 50 pF, Q 200, A 65, B 35), refined over
// average ground as the check window refines it, then built with S1 5 cm too
// long and S2 8 cm too short, as a builder's tape measure or a stretched wire
// leaves it.
namespace builtantenna {

inline constexpr double s1ErrorM = 0.05;
inline constexpr double s2ErrorM = -0.08;
inline constexpr kelvane::nec::Ground ground = kelvane::nec::Ground::AverageReal;

// The refined design, or the reason in problem.
inline std::optional<kelvane::nec::Design> refinedDefault(QString* problem)
{
    const kelvane::design::CalculatedDesign calculated =
        kelvane::design::calculateDesign(kelvane::testdesignfiles::designOf(14.15, 21.2, 2, 6, 50, 200, 65, 35).inputs);
    if (!calculated.ok()) {
        *problem = calculated.error;
        return std::nullopt;
    }
    kelvane::nec::Design design = kelvane::design::necDesignOf(*calculated.design, ground);
    kelvane::nec::RobustRefineStudy refine(design);
    kelvane::nec::EngineRunner engine;
    kelvane::nec::runStudy(refine, engine);
    if (refine.failed() || !refine.converged()) {
        *problem = kelvane::words::necSentence(refine.error(), QLatin1Char('.'));
        return std::nullopt;
    }
    design.s1M = refine.result().s1M;
    design.s2M = refine.result().s2M;
    return design;
}

inline kelvane::nec::Design built(kelvane::nec::Design refined)
{
    refined.s1M += s1ErrorM;
    refined.s2M += s2ErrorM;
    return refined;
}

// The second antenna: cut right, but with traps whose coils came out 3 %
// larger than designed, so that they resonate about 1.5 % low.
inline constexpr double trapInductanceError = 0.03;

inline kelvane::nec::Design builtWithDetunedTraps(kelvane::nec::Design refined)
{
    refined.inductanceUh *= 1 + trapInductanceError;
    return refined;
}

} // namespace builtantenna
