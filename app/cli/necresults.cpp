#include "app/cli/necresults.h"

#include "app/cli/jsonnumber.h"
#include "app/cli/translation.h"
#include "app/designfile/designfile.h"
#include "app/shell/filewrite.h"
#include "app/words/necwords.h"
#include "nec/studies/bandcheck.h"
#include "nec/decks/portabledecks.h"
#include "nec/studies/robustrefinement.h"
#include "nec/engine/runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>

#include <cmath>

namespace kelvane::cli {

namespace {

QString notSimulable(const nec::Design& design)
{
    return words::necSentences(nec::validate(design), QLatin1Char('.'));
}

QString engineError(const nec::Study& study)
{
    return study.error().isSet() ? words::necSentence(study.error(), QLatin1Char('.')) : tr("The NEC-2 run ended without a result");
}

QJsonObject bandwidthJson(const nec::SwrBandwidth& bandwidth)
{
    return QJsonObject{
        {QStringLiteral("reached"), bandwidth.reached},
        {QStringLiteral("low_MHz"), optionalNumber(bandwidth.lowMhz)},
        {QStringLiteral("high_MHz"), optionalNumber(bandwidth.highMhz)},
        {QStringLiteral("lowBeyondSweep"), bandwidth.lowBeyondSweep},
        {QStringLiteral("highBeyondSweep"), bandwidth.highBeyondSweep},
        {QStringLiteral("width_kHz"), optionalNumber(bandwidth.widthKhz())},
    };
}

} // namespace

QJsonObject bandCardJson(const nec::BandReport& band, bool freeSpace)
{
    QJsonObject object{
        {QStringLiteral("band"), QStringLiteral("f%1").arg(band.band + 1)},
        {QStringLiteral("target_MHz"), band.targetMhz},
        {QStringLiteral("trapLossResistance_ohm"), jsonNumber(band.trapLossResistanceOhm)},
    };
    if (band.nonPhysical.isSet()) {
        object.insert(QStringLiteral("nonPhysical"), words::necSentence(band.nonPhysical, QLatin1Char('.')));
        return object;
    }
    const nec::FeedPoint& feed = band.atTarget;
    object.insert(QStringLiteral("resonance_MHz"), optionalNumber(band.resonanceMhz));
    if (!band.resonanceMhz)
        object.insert(QStringLiteral("resonanceNote"), words::necSentence(band.resonanceNote, QLatin1Char('.')));
    object.insert(QStringLiteral("feedR_ohm"), jsonNumber(feed.impedanceOhm.real()));
    object.insert(QStringLiteral("feedX_ohm"), jsonNumber(feed.impedanceOhm.imag()));
    object.insert(QStringLiteral("swr"), jsonNumber(band.swrAtTarget));
    object.insert(QStringLiteral("swr2"), bandwidthJson(band.swr2));
    object.insert(QStringLiteral("swr1_5"), bandwidthJson(band.swr15));
    object.insert(QStringLiteral("gain_dBi"), optionalNumber(band.peakGainDbi));
    object.insert(QStringLiteral("gainDirection"), freeSpace ? QStringLiteral("broadside") : QStringLiteral("lowestLobe"));
    object.insert(QStringLiteral("takeOff_deg"), optionalNumber(band.takeOffDeg));
    object.insert(QStringLiteral("efficiency_percent"), optionalNumber(feed.efficiencyPercent));
    object.insert(QStringLiteral("trapLoss_percent"), optionalNumber(band.trapLossPercent));
    object.insert(QStringLiteral("wireLoss_percent"), optionalNumber(band.wireLossPercent));
    return object;
}

NecOutput runNecCheck(const nec::Design& design, double referenceOhm, bool toBuild)
{
    if (const QString problem = notSimulable(design); !problem.isEmpty())
        return {{}, problem};
    // The check window's own check: each band with its own deck and trap loss,
    // on every core.
    nec::BandCheckOptions options;
    options.referenceOhm = referenceOhm;
    const nec::Outcome<nec::CheckReport> report = nec::runCheck(design, options);
    if (!report.ok())
        return {{}, words::necSentence(report.error(), QLatin1Char('.'))};

    QJsonArray bands;
    for (const nec::BandReport& band : report->bands)
        bands.append(bandCardJson(band, design.ground == nec::Ground::FreeSpace));
    return {QJsonObject{
                {QStringLiteral("ground"), designfile::groundKey(design.ground)},
                {QStringLiteral("referenceImpedance_ohm"), referenceOhm},
                {QStringLiteral("lengths"), toBuild ? QStringLiteral("toBuild") : QStringLiteral("method")},
                {QStringLiteral("S1_m"), design.s1M},
                {QStringLiteral("S2_m"), design.s2M},
                {QStringLiteral("bands"), bands},
            },
            QString()};
}

std::optional<nec::RobustRefineResult> refineLengths(const nec::Design& design, QString* problem)
{
    if (const QString why = notSimulable(design); !why.isEmpty()) {
        *problem = why;
        return std::nullopt;
    }
    // The window's "Refine lengths": Newton first, then the bounded search.
    nec::RobustRefineStudy study(design);
    nec::EngineRunner engine;
    nec::runStudy(study, engine);
    if (study.failed() || !study.converged()) {
        *problem = engineError(study);
        return std::nullopt;
    }
    return study.result();
}

QJsonObject refinementJson(const nec::Design& design, const nec::RobustRefineResult& result)
{
    return QJsonObject{
        {QStringLiteral("ground"), designfile::groundKey(design.ground)},
        {QStringLiteral("S1_m"), result.s1M},
        {QStringLiteral("S2_m"), result.s2M},
        {QStringLiteral("resonances_MHz"), QJsonArray{result.resonanceMhz[0], result.resonanceMhz[1]}},
        {QStringLiteral("engineRuns"), result.runs},
        {QStringLiteral("searched"), result.searched},
    };
}

QJsonObject lengthsToBuildJson(const design::LengthsToBuild& lengths)
{
    return QJsonObject{
        {QStringLiteral("S1_m"), lengths.s1M},
        {QStringLiteral("S2_m"), lengths.s2M},
        {QStringLiteral("resonances_MHz"), QJsonArray{lengths.resonanceMhz[0], lengths.resonanceMhz[1]}},
        {QStringLiteral("ground"), designfile::groundKey(lengths.ground)},
        {QStringLiteral("referenceImpedance_ohm"), lengths.referenceOhm},
    };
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
        return words::necSentence(decks.error(), QLatin1Char('.'));
    const char* names[] = {"f1", "f2"};
    for (const nec::PortableDeck& deck : decks.value()) {
        const QString path = dir.filePath(QStringLiteral("%1-%2.nec").arg(stem, QLatin1String(names[deck.band])));
        if (const auto failure = replaceFile(path, deck.text))
            return tr("“%1” cannot be written: %2. The file on disk is as it was.").arg(path, *failure);
        written << path;
    }
    return QString();
}

} // namespace kelvane::cli
