#include "app/cli/resultsjson.h"

#include "app/cli/jsonnumber.h"
#include "app/designfile/designfile.h"

#include <QJsonValue>

#include <cmath>

namespace kelvane::cli {

namespace {

constexpr std::array<const char*, calc::resultCount> resultKeys{
    "L",  "RsF1", "RsF2", "XsF1", "trapReactance", "XsF2", "f0", "Z0",
    "S1", "S1Reduced", "S2", "S2Reduced", "residual", "reactanceAtTrap", "reactanceDifference",
};

} // namespace

QString resultKey(calc::Quantity q)
{
    return QLatin1String(resultKeys[std::size_t(q) - calc::inputCount]);
}

QJsonObject inputsJson(const design::Inputs& inputs)
{
    QJsonObject object;
    for (int i = 0; i < calc::inputCount; ++i)
        object.insert(designfile::inputKey(design::quantityAt(i)), inputs[design::quantityAt(i)]);
    return object;
}

QJsonObject resultsJson(const design::DesignValue& design)
{
    QJsonObject object;
    for (int i = 0; i < calc::resultCount; ++i) {
        const calc::Quantity q = design::resultAt(i);
        const design::ShownResult& shown = design.result(q);
        const std::string_view unit = calc::info(q).unit;
        object.insert(resultKey(q), QJsonObject{
                                        {QStringLiteral("value"), jsonNumber(shown.value)},
                                        {QStringLiteral("text"), shown.text},
                                        {QStringLiteral("unit"), QString::fromUtf8(unit.data(), qsizetype(unit.size()))},
                                    });
    }
    return object;
}

QJsonObject anglesJson(const design::FoundAngles& angles, const design::Inputs& inputs)
{
    if (!angles.found)
        return {{QStringLiteral("found"), false}, {QStringLiteral("note"), angles.note}};
    return {
        {QStringLiteral("found"), true},
        {QStringLiteral("exactA_deg"), angles.exactA},
        {QStringLiteral("exactB_deg"), angles.exactB},
        {QStringLiteral("A_deg"), inputs[calc::Quantity::AngleA]},
        {QStringLiteral("B_deg"), inputs[calc::Quantity::AngleB]},
    };
}

} // namespace kelvane::cli
