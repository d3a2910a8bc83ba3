#include "app/measured/measuredfindings.h"

#include "app/measured/sweepanalysis.h"

namespace kelvane::measured {

nec::MeasuredFindings measuredFindings(const MeasuredSweep& sweep, const QString& fileName, const nec::Design& antenna,
                                       double referenceOhm)
{
    nec::MeasuredFindings findings;
    findings.fileName = fileName;
    findings.targetMhz = {antenna.f1Mhz, antenna.f2Mhz};
    findings.referenceOhm = referenceOhm;
    findings.ground = antenna.ground;
    for (std::size_t b = 0; b < 2; ++b) {
        const double hz = findings.targetMhz[b] * 1e6;
        if (const std::optional<double> resonance = measuredResonanceHz(sweep, hz))
            findings.resonanceMhz[b] = *resonance / 1e6;
        if (const std::optional<MeasuredSwr> swr = measuredSwrAt(sweep, hz, referenceOhm)) {
            findings.swr[b] = swr->swr;
            findings.swrAgainstReference[b] = swr->againstReference;
        }
    }
    return findings;
}

void addTrim(nec::MeasuredFindings& findings, const nec::TrimTable& table)
{
    findings.table = table;
    // A band without a measured resonance is what solveTrim refuses, with its words.
    const nec::Outcome<nec::TrimAdvice> advice =
        nec::solveTrim(table, {findings.resonanceMhz[0].value_or(0), findings.resonanceMhz[1].value_or(0)});
    findings.trim.reset();
    findings.trimProblem = {};
    if (advice.ok())
        findings.trim = advice.value();
    else
        findings.trimProblem = advice.error();
}

std::unique_ptr<nec::ModelFitStudy> fitStudy(nec::MeasuredFindings& findings, const nec::Design& antenna,
                                             std::optional<double> benchTrapMhz)
{
    findings.fit.reset();
    findings.fitProblem = {};
    findings.benchTrapMhz = benchTrapMhz;
    if (!findings.resonanceMhz[0] || !findings.resonanceMhz[1]) {
        findings.fitProblem = nec::because(nec::ReasonCode::MeasuredResonancesMissing);
        return nullptr;
    }
    return nec::fitTwoBands(antenna, *findings.resonanceMhz[0], *findings.resonanceMhz[1], benchTrapMhz);
}

void addFit(nec::MeasuredFindings& findings, const nec::ModelFitStudy& study)
{
    findings.fit.reset();
    findings.fitProblem = {};
    if (study.finished())
        findings.fit = study.fit();
    else
        findings.fitProblem = study.error().isSet() ? study.error() : nec::because(nec::ReasonCode::Cancelled);
}

} // namespace kelvane::measured
