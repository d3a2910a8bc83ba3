#include "app/cli/measuredresults.h"

#include "app/cli/jsonnumber.h"
#include "app/cli/translation.h"
#include "app/designfile/designfile.h"
#include "app/measured/measuredfindings.h"
#include "app/measured/sweepreader.h"
#include "app/measured/sweepwords.h"
#include "app/words/necwords.h"
#include "nec/engine/runner.h"
#include "nec/studies/trimming.h"

#include <QFileInfo>
#include <QJsonArray>

#include <array>

namespace kelvane::cli {

namespace {

QJsonValue measuredNumber(const std::optional<double>& value)
{
    return value ? jsonNumber(*value) : QJsonValue();
}

QJsonObject trimJson(const nec::MeasuredFindings& findings)
{
    const nec::TrimTable& table = *findings.table;
    QJsonObject trim{
        {QStringLiteral("ground"), designfile::groundKey(findings.ground)},
        {QStringLiteral("S1_m"), table.s1M},
        {QStringLiteral("S2_m"), table.s2M},
        {QStringLiteral("kHzPerCm"), QJsonArray{QJsonArray{table.khzPerCm[0][0], table.khzPerCm[0][1]},
                                                QJsonArray{table.khzPerCm[1][0], table.khzPerCm[1][1]}}},
    };
    if (!findings.trim) {
        trim.insert(QStringLiteral("problem"), words::necSentence(findings.trimProblem, QLatin1Char('.')));
        return trim;
    }
    trim.insert(QStringLiteral("changeS1_cm"), findings.trim->changeCm[0]);
    trim.insert(QStringLiteral("changeS2_cm"), findings.trim->changeCm[1]);
    trim.insert(QStringLiteral("newS1_m"), findings.trim->newLengthM[0]);
    trim.insert(QStringLiteral("newS2_m"), findings.trim->newLengthM[1]);
    return trim;
}

QJsonObject fitJson(const nec::MeasuredFindings& findings)
{
    QJsonObject json;
    if (findings.benchTrapMhz)
        json.insert(QStringLiteral("benchTrap_MHz"), jsonNumber(*findings.benchTrapMhz));
    if (!findings.fit) {
        json.insert(QStringLiteral("problem"), words::necSentence(findings.fitProblem, QLatin1Char('.')));
        return json;
    }
    const nec::ModelFit& fit = *findings.fit;
    QJsonArray sensitivity;
    for (const QList<double>& row : fit.sensitivity)
        sensitivity.append(jsonNumbers(row));
    json.insert(QStringLiteral("kind"), fit.kind == nec::FitKind::Traps ? QStringLiteral("traps") : QStringLiteral("endEffects"));
    json.insert(QStringLiteral("modelResonances_MHz"), jsonNumbers(fit.modelMhz));
    json.insert(QStringLiteral("endEffects_cm"), jsonNumbers(fit.endEffectM, 100));
    json.insert(QStringLiteral("traps_MHz"), jsonNumbers(fit.trapMhz));
    json.insert(QStringLiteral("fittedResonances_MHz"), jsonNumbers(fit.fittedMhz));
    json.insert(QStringLiteral("sensitivity"), sensitivity);
    json.insert(QStringLiteral("condition"), jsonNumber(fit.condition));
    json.insert(QStringLiteral("spreadPerKHz"), jsonNumbers(fit.spreadPerKhz));
    json.insert(QStringLiteral("change_cm"), jsonNumbers(fit.changeCm));
    json.insert(QStringLiteral("newLengths_m"), jsonNumbers(fit.newLengthM));
    json.insert(QStringLiteral("cutResonances_MHz"), jsonNumbers(fit.cutMhz));
    return json;
}

} // namespace

std::optional<measured::MeasuredSweep> readMeasuredSweep(const QString& path, QString* problem)
{
    measured::SweepRead read = measured::readSweepFile(path);
    if (!read.ok()) {
        *problem = tr("“%1” is not a sweep Kelvane can read: %2")
                       .arg(path, measured::sweepProblemSentence(read.problem, QLatin1Char('.')));
        return std::nullopt;
    }
    return std::move(read.sweep);
}

MeasuredRun runMeasured(const measured::MeasuredSweep& sweep, const QString& path, const nec::Design& antenna,
                        double referenceOhm, std::optional<double> benchTrapMhz)
{
    nec::MeasuredFindings findings =
        measured::measuredFindings(sweep, QFileInfo(path).fileName(), antenna, referenceOhm);
    nec::TrimStudy study(antenna);
    nec::EngineRunner engine;
    nec::runStudy(study, engine);
    if (study.failed() || !study.finished())
        return {std::nullopt, study.error().isSet() ? words::necSentence(study.error(), QLatin1Char('.'))
                                                    : tr("The NEC-2 run ended without a result")};
    measured::addTrim(findings, study.table());
    if (const std::unique_ptr<nec::ModelFitStudy> fit = measured::fitStudy(findings, antenna, benchTrapMhz)) {
        nec::runStudy(*fit, engine);
        measured::addFit(findings, *fit);
    }
    return {std::move(findings), QString()};
}

QJsonObject measuredJson(const nec::MeasuredFindings& findings, const measured::MeasuredSweep& sweep,
                         const QString& path, const QJsonObject& necCheck)
{
    const QJsonArray simulated = necCheck.value(QStringLiteral("bands")).toArray();
    QJsonArray bands;
    for (int b = 0; b < 2; ++b) {
        const auto i = std::size_t(b);
        QJsonObject band{
            {QStringLiteral("band"), b == 0 ? QStringLiteral("f1") : QStringLiteral("f2")},
            {QStringLiteral("target_MHz"), findings.targetMhz[i]},
            {QStringLiteral("resonance_MHz"), measuredNumber(findings.resonanceMhz[i])},
            {QStringLiteral("swr"), measuredNumber(findings.swr[i])},
            {QStringLiteral("swrAgainstReference"), findings.swrAgainstReference[i]},
        };
        if (b < simulated.size()) {
            const QJsonObject check = simulated[b].toObject();
            band.insert(QStringLiteral("simulatedResonance_MHz"), check.value(QStringLiteral("resonance_MHz")));
            band.insert(QStringLiteral("simulatedSwr"), check.value(QStringLiteral("swr")));
        }
        bands.append(band);
    }
    QJsonObject json{
        {QStringLiteral("file"), QFileInfo(path).absoluteFilePath()},
        {QStringLiteral("points"), double(sweep.size())},
        {QStringLiteral("from_MHz"), sweep.frequenciesHz.front() / 1e6},
        {QStringLiteral("to_MHz"), sweep.frequenciesHz.back() / 1e6},
        {QStringLiteral("swrOnly"), !sweep.hasImpedance()},
        {QStringLiteral("referenceImpedance_ohm"), findings.referenceOhm},
        {QStringLiteral("bands"), bands},
    };
    if (findings.table)
        json.insert(QStringLiteral("trim"), trimJson(findings));
    json.insert(QStringLiteral("fit"), fitJson(findings));
    return json;
}

} // namespace kelvane::cli
