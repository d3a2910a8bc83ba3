#include "app/cli/multibandresults.h"

#include "app/cli/jsonnumber.h"
#include "app/cli/translation.h"
#include "app/designfile/designfile.h"
#include "app/shell/filewrite.h"
#include "app/words/necwords.h"
#include "nec/decks/multibandportable.h"
#include "nec/engine/runner.h"
#include "nec/studies/bandcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>

namespace kelvane::cli {

namespace {

QJsonArray numbers(const QList<double>& values)
{
    return jsonNumbers(values);
}

QJsonArray numbers(const std::vector<double>& values)
{
    return jsonNumbers(QList<double>(values.begin(), values.end()));
}

QString ruleKey(calc::SectionRule rule)
{
    switch (rule) {
    case calc::SectionRule::Resonance: return QStringLiteral("resonance");
    case calc::SectionRule::TrapReactance: return QStringLiteral("trapReactance");
    case calc::SectionRule::TwoBandMatch: return QStringLiteral("twoBandMatch");
    }
    return QString();
}

} // namespace

QJsonObject multibandJson(const design::MultibandCalculation& c)
{
    QJsonArray traps;
    for (std::size_t k = 0; k < c.inputs.traps.size(); ++k) {
        const calc::MultibandTrap& t = c.inputs.traps[k];
        traps.append(QJsonObject{
            {QStringLiteral("trap"), int(k + 1)},
            {QStringLiteral("capacitor_pF"), t.capacitancePf},
            {QStringLiteral("Q"), t.q},
            {QStringLiteral("resonance_MHz"), t.resonanceMhz},
            {QStringLiteral("inductance_uH"),
             k < c.result.inductanceUh.size() ? jsonNumber(c.result.inductanceUh[k]) : QJsonValue()},
        });
    }
    QJsonObject object{
        {QStringLiteral("bands_MHz"), numbers(c.inputs.bandsMhz)},
        {QStringLiteral("wireDiameter_mm"), c.inputs.wireDiameterMm},
        {QStringLiteral("height_m"), c.inputs.heightM},
        {QStringLiteral("wireZ0_ohm"), jsonNumber(c.result.wireZ0)},
        {QStringLiteral("traps"), traps},
    };
    QJsonArray sections;
    for (std::size_t s = 0; s < c.result.sections.size(); ++s) {
        const calc::MultibandSection& section = c.result.sections[s];
        sections.append(QJsonObject{
            {QStringLiteral("section"), int(s + 1)},
            {QStringLiteral("length_m"), jsonNumber(section.lengthM)},
            {QStringLiteral("degreesAtTop"), jsonNumber(section.degreesAtTop)},
            {QStringLiteral("band_MHz"), c.inputs.bandsMhz[std::size_t(section.band - 1)]},
            {QStringLiteral("rule"), ruleKey(section.rule)},
        });
    }
    object.insert(QStringLiteral("sections"), sections);
    return object;
}

std::optional<MultibandRefined> refineMultiband(const nec::MultibandDesign& design, QString* problem)
{
    if (const nec::Reason why = nec::designProblems(design); why.isSet()) {
        *problem = words::necSentence(why, QLatin1Char('.'));
        return std::nullopt;
    }
    nec::MultibandRefineStudy study(design);
    nec::EngineRunner engine;
    const nec::StudyStats stats = nec::runStudy(study, engine);
    if (study.failed() || !study.converged()) {
        *problem = study.error().isSet() ? words::necSentence(study.error(), QLatin1Char('.'))
                                         : tr("The NEC-2 run ended without a result");
        return std::nullopt;
    }
    return MultibandRefined{study.result(), stats.runs};
}

QJsonObject multibandRefinementJson(const nec::MultibandDesign& design, const MultibandRefined& refined)
{
    return QJsonObject{
        {QStringLiteral("ground"), designfile::groundKey(design.ground)},
        {QStringLiteral("sections_m"), numbers(refined.result.sectionsM)},
        {QStringLiteral("resonances_MHz"), numbers(refined.result.resonanceMhz)},
        {QStringLiteral("steps"), refined.result.steps},
        {QStringLiteral("engineRuns"), refined.engineRuns},
    };
}

QJsonObject multibandLengthsJson(const design::MultibandLengthsToBuild& lengths)
{
    return QJsonObject{
        {QStringLiteral("sections_m"), numbers(lengths.sectionsM)},
        {QStringLiteral("resonances_MHz"), numbers(lengths.resonanceMhz)},
        {QStringLiteral("ground"), designfile::groundKey(lengths.ground)},
        {QStringLiteral("referenceImpedance_ohm"), lengths.referenceOhm},
    };
}

NecOutput runMultibandCheck(const nec::MultibandDesign& design, double referenceOhm, bool toBuild,
                            nec::MultibandCheckReport* report)
{
    if (const nec::Reason why = nec::designProblems(design); why.isSet())
        return {{}, words::necSentence(why, QLatin1Char('.'))};
    nec::BandCheckOptions options;
    options.referenceOhm = referenceOhm;
    const nec::Outcome<nec::MultibandCheckReport> checked = nec::runCheck(design, options);
    if (!checked.ok())
        return {{}, words::necSentence(checked.error(), QLatin1Char('.'))};
    if (report)
        *report = checked.value();
    QJsonArray bands;
    for (const nec::BandReport& band : checked->bands)
        bands.append(bandCardJson(band, design.ground == nec::Ground::FreeSpace));
    return {QJsonObject{
                {QStringLiteral("ground"), designfile::groundKey(design.ground)},
                {QStringLiteral("referenceImpedance_ohm"), referenceOhm},
                {QStringLiteral("lengths"), toBuild ? QStringLiteral("toBuild") : QStringLiteral("method")},
                {QStringLiteral("sections_m"), numbers(design.sectionsM)},
                {QStringLiteral("bands"), bands},
            },
            QString()};
}

QString exportMultibandDecks(const nec::MultibandDesign& design, const QString& folder, const QString& stem,
                             QStringList& written)
{
    if (const nec::Reason why = nec::designProblems(design); why.isSet())
        return words::necSentence(why, QLatin1Char('.'));
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return tr("The folder “%1” cannot be made").arg(folder);
    const nec::Outcome<QList<nec::PortableDeck>> decks = nec::portableDecks(design);
    if (!decks.ok())
        return words::necSentence(decks.error(), QLatin1Char('.'));
    for (const nec::PortableDeck& deck : decks.value()) {
        const QString path = dir.filePath(QStringLiteral("%1-f%2.nec").arg(stem).arg(deck.band + 1));
        if (const auto failure = replaceFile(path, deck.text))
            return tr("“%1” cannot be written: %2. The file on disk is as it was.").arg(path, *failure);
        written << path;
    }
    return QString();
}

} // namespace kelvane::cli
