#include "app/cli/necresults.h"

#include "app/cli/jsonnumber.h"
#include "app/cli/translation.h"
#include "app/designfile/designfile.h"
#include "app/filewrite/filewrite.h"
#include "app/necwords/necwords.h"
#include "nec/check.h"
#include "nec/portabledecks.h"
#include "nec/refiner.h"
#include "nec/runner.h"
#include "nec/swr.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>

#include <cmath>

namespace kelvane::cli {

namespace {

QString notSimulable(const nec::Design& design)
{
    return necSentences(nec::validate(design), QLatin1Char('.'));
}

QString engineError(const nec::Study& study)
{
    return study.error().isSet() ? necSentence(study.error(), QLatin1Char('.')) : tr("The NEC-2 run ended without a result");
}

} // namespace

NecOutput runNecCheck(const nec::Design& design, double referenceOhm)
{
    if (const QString problem = notSimulable(design); !problem.isEmpty())
        return {{}, problem};
    nec::CheckStudy study(design);
    nec::EngineRunner engine;
    nec::runStudy(study, engine);
    if (!study.finished())
        return {{}, engineError(study)};

    QJsonArray bands;
    const char* names[] = {"f1", "f2"};
    for (int band = 0; band < 2; ++band) {
        const nec::BandCheck& check = study.result().bands[std::size_t(band)];
        const nec::FeedPoint& feed = check.atTarget();
        QJsonObject object{
            {QStringLiteral("band"), QLatin1String(names[band])},
            {QStringLiteral("target_MHz"), check.targetMhz},
            {QStringLiteral("resonance_MHz"), check.resonanceMhz ? jsonNumber(*check.resonanceMhz) : QJsonValue()},
            {QStringLiteral("feedR_ohm"), jsonNumber(feed.impedanceOhm.real())},
            {QStringLiteral("feedX_ohm"), jsonNumber(feed.impedanceOhm.imag())},
            {QStringLiteral("swr"), jsonNumber(nec::standingWaveRatio(feed.impedanceOhm, referenceOhm))},
            {QStringLiteral("efficiency_percent"),
             feed.efficiencyPercent ? jsonNumber(*feed.efficiencyPercent) : QJsonValue()},
        };
        if (!check.resonanceMhz)
            object.insert(QStringLiteral("resonanceNote"), necSentence(check.resonanceNote, QLatin1Char('.')));
        bands.append(object);
    }
    return {QJsonObject{
                {QStringLiteral("ground"), designfile::groundKey(design.ground)},
                {QStringLiteral("referenceImpedance_ohm"), referenceOhm},
                {QStringLiteral("bands"), bands},
            },
            QString()};
}

std::optional<nec::RefineResult> refineLengths(const nec::Design& design, QString* problem)
{
    if (const QString why = notSimulable(design); !why.isEmpty()) {
        *problem = why;
        return std::nullopt;
    }
    nec::RefineStudy study(design);
    nec::EngineRunner engine;
    nec::runStudy(study, engine);
    if (study.failed() || !study.converged()) {
        *problem = engineError(study);
        return std::nullopt;
    }
    return study.result();
}

NecOutput runRefinement(const nec::Design& design)
{
    QString problem;
    const std::optional<nec::RefineResult> refined = refineLengths(design, &problem);
    if (!refined)
        return {{}, problem};
    const nec::RefineResult& result = *refined;
    return {QJsonObject{
                {QStringLiteral("ground"), designfile::groundKey(design.ground)},
                {QStringLiteral("S1_m"), result.s1M},
                {QStringLiteral("S2_m"), result.s2M},
                {QStringLiteral("resonances_MHz"), QJsonArray{result.resonanceMhz[0], result.resonanceMhz[1]}},
                {QStringLiteral("steps"), result.steps},
            },
            QString()};
}

QString exportNecDecks(const nec::Design& design, const QString& folder, const QString& stem,
                       QStringList& written)
{
    if (const QString problem = notSimulable(design); !problem.isEmpty())
        return problem;
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return tr("The folder “%1” cannot be made").arg(folder);
    const nec::Outcome<QList<nec::PortableDeck>> decks = nec::portableDecks(design);
    if (!decks.ok())
        return necSentence(decks.error(), QLatin1Char('.'));
    const char* names[] = {"f1", "f2"};
    for (const nec::PortableDeck& deck : decks.value()) {
        const QString path = dir.filePath(QStringLiteral("%1-%2.nec").arg(stem, QLatin1String(names[deck.band])));
        if (const auto failure = filewrite::replaceFile(path, deck.text))
            return tr("“%1” cannot be written: %2. The file on disk is as it was.").arg(path, *failure);
        written << path;
    }
    return QString();
}

} // namespace kelvane::cli
