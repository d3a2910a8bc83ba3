#include "app/cli/sheetsimulation.h"

#include "app/cli/necresults.h"
#include "app/cli/translation.h"
#include "app/necwords/necwords.h"
#include "nec/bandcheck.h"
#include "nec/runner.h"
#include "nec/trimming.h"

#include <QCoreApplication>

namespace kelvane::cli {

QString simulateForSheet(const nec::Design& design, bool refine, bool check, double referenceOhm,
                         buildsheet::Simulation& simulation)
{
    nec::Design cut = design;
    if (refine) {
        QString problem;
        const std::optional<nec::RefineResult> refined = refineLengths(design, &problem);
        if (!refined)
            return problem;
        simulation.refinement = buildsheet::Refinement{design, refined->s1M, refined->s2M, refined->resonanceMhz};
        cut.s1M = refined->s1M;
        cut.s2M = refined->s2M;

        nec::TrimStudy trim(cut);
        nec::EngineRunner engine;
        nec::runStudy(trim, engine);
        if (!trim.finished())
            return trim.error().isSet() ? necSentence(trim.error(), QLatin1Char('.'))
                                        : tr("The trim table could not be measured");
        simulation.trim = trim.table();
    }
    if (check) {
        nec::BandCheckOptions options;
        options.referenceOhm = referenceOhm;
        const nec::Outcome<nec::CheckReport> report = nec::runCheck(cut, options);
        if (!report.ok())
            return necSentence(report.error(), QLatin1Char('.'));
        (refine ? simulation.refinedCheck : simulation.check) = report.value();
    }
    return QString();
}

} // namespace kelvane::cli
