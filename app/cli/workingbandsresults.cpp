#include "app/cli/workingbandsresults.h"

#include "app/cli/jsonnumber.h"
#include "app/words/necwords.h"

#include <QJsonArray>

namespace kelvane::cli {

namespace {

QJsonValue spanJson(const std::optional<nec::SwrSpan>& span)
{
    if (!span)
        return QJsonValue();
    return QJsonObject{{QStringLiteral("from_MHz"), jsonNumber(span->fromMhz)},
                       {QStringLiteral("to_MHz"), jsonNumber(span->toMhz)}};
}

} // namespace

QJsonObject workingBandsJson(const nec::WorkingBandsReport& report)
{
    QJsonArray bands;
    for (const nec::WorkingBand& b : report.bands)
        bands.append(QJsonObject{
            {QStringLiteral("name"), b.band.name},
            {QStringLiteral("low_MHz"), b.band.lowMhz},
            {QStringLiteral("high_MHz"), b.band.highMhz},
            {QStringLiteral("lowestSwr"), jsonNumber(b.lowestSwr)},
            {QStringLiteral("lowestSwrAt_MHz"), jsonNumber(b.lowestSwrMhz)},
            {QStringLiteral("swr2"), spanJson(b.swr2)},
            {QStringLiteral("swr3"), spanJson(b.swr3)},
        });
    return QJsonObject{
        {QStringLiteral("region"), int(report.region)},
        {QStringLiteral("referenceImpedance_ohm"), report.referenceOhm},
        {QStringLiteral("frequencies"), report.frequencies},
        {QStringLiteral("bands"), bands},
    };
}

NecOutput runWorkingBands(const nec::MultibandDesign& design, double referenceOhm, nec::IaruRegion region)
{
    nec::WorkingBandsOptions options;
    options.referenceOhm = referenceOhm;
    options.region = region;
    const nec::Outcome<nec::WorkingBandsReport> report = nec::findWorkingBands(design, options);
    if (!report.ok())
        return {{}, words::necSentence(report.error(), QLatin1Char('.'))};
    return {workingBandsJson(report.value()), QString()};
}

} // namespace kelvane::cli
