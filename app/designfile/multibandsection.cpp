#include "app/designfile/multibandsection.h"

#include "app/design/fieldtext.h"
#include "app/designfile/designfile.h"
#include "app/designfile/jsonchecks.h"
#include "app/designfile/translation.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>

#include <cmath>

namespace kelvane::designfile {

namespace {

using calc::Quantity;

constexpr char bandsField[] = "bands_MHz";
constexpr char trapsField[] = "traps";
constexpr char capacitorField[] = "capacitor_pF";
constexpr char qField[] = "Q";
constexpr char resonanceField[] = "resonance_MHz";
constexpr char lengthsField[] = "lengthsToBuild";
constexpr char sectionsField[] = "sections_m";
constexpr char resonancesField[] = "resonances_MHz";
constexpr char groundField[] = "ground";
constexpr char referenceField[] = "referenceImpedance_ohm";

// More is what the line model takes.
constexpr int fewestBands = fewestMultibandBands;
constexpr int mostBands = calc::mostBands;
// A leg of the lowest band the frequency fields take is far shorter than this.
constexpr double longestSectionM = 10000;
constexpr double highestResonanceMhz = 1000;

QString where(const char* key)
{
    return pathOf(QLatin1String(multibandSectionName), QLatin1String(key));
}

// A band's or a trap's frequency as the window's frequency fields take it:
// above 0, at most 99.999 MHz, at most three decimals.
bool isFrequency(const QJsonValue& value)
{
    const double x = value.toDouble();
    return value.isDouble() && std::isfinite(x) && x > 0 && !design::inputRefusal(Quantity::F1, x);
}

QString frequencyRule()
{
    return tr("a frequency in MHz above 0 and up to 99.999, with at most 3 decimals");
}

QString readBands(const QJsonValue& value, std::vector<double>& bands)
{
    const QJsonArray list = value.toArray();
    if (!value.isArray() || list.size() < fewestBands || list.size() > mostBands)
        return tr("%1 must be a list of %2 to %3 frequencies in MHz, lowest first")
            .arg(quoted(where(bandsField)))
            .arg(fewestBands)
            .arg(mostBands);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!isFrequency(list.at(i)))
            return tr("band %1 of %2 must be %3").arg(i + 1).arg(quoted(where(bandsField)), frequencyRule());
        const double mhz = list.at(i).toDouble() == 0 ? 0.0 : list.at(i).toDouble();
        if (!bands.empty() && mhz <= bands.back())
            return tr("band %1 of %2 must be above band %3: the bands go lowest first")
                .arg(i + 1)
                .arg(quoted(where(bandsField)))
                .arg(i);
        bands.push_back(mhz);
    }
    return QString();
}

QString readTrap(const QJsonValue& value, int number, calc::MultibandTrap& trap)
{
    const QString path = where(trapsField);
    if (!value.isObject())
        return tr("trap %1 of %2 must be a group of keys, not %3").arg(number).arg(quoted(path), typeName(value));
    const QJsonObject object = value.toObject();
    const QStringList keys{QLatin1String(capacitorField), QLatin1String(qField), QLatin1String(resonanceField)};
    if (const QString problem = unknownKey(object, keys, path); !problem.isEmpty())
        return problem;
    for (const QString& key : keys)
        if (!object.contains(key))
            return tr("trap %1 of %2 has no key %3").arg(number).arg(quoted(path), quoted(key));
    for (const auto& [key, q, into] : {std::tuple{capacitorField, Quantity::Capacitor, &trap.capacitancePf},
                                       std::tuple{qField, Quantity::Q, &trap.q}}) {
        const QJsonValue x = object.value(QLatin1String(key));
        if (!x.isDouble())
            return tr("%1 of trap %2 must be a number, not %3").arg(quoted(QLatin1String(key))).arg(number).arg(typeName(x));
        if (const auto refusal = design::inputRefusal(q, x.toDouble()))
            return tr("%1 of trap %2: %3").arg(quoted(QLatin1String(key))).arg(number).arg(*refusal);
        *into = x.toDouble() == 0 ? 0.0 : x.toDouble();
    }
    const QJsonValue resonance = object.value(QLatin1String(resonanceField));
    if (!isFrequency(resonance))
        return tr("%1 of trap %2 must be %3").arg(quoted(QLatin1String(resonanceField))).arg(number).arg(frequencyRule());
    trap.resonanceMhz = resonance.toDouble();
    return QString();
}

// A list of one positive number per band, at most `largest`.
std::optional<std::vector<double>> numbersPerBand(const QJsonValue& value, std::size_t bands, double largest)
{
    const QJsonArray list = value.toArray();
    if (!value.isArray() || std::size_t(list.size()) != bands)
        return std::nullopt;
    std::vector<double> numbers;
    for (const QJsonValue& item : list) {
        const double x = item.toDouble();
        if (!item.isDouble() || !std::isfinite(x) || x <= 0 || x > largest)
            return std::nullopt;
        numbers.push_back(x);
    }
    return numbers;
}

QString readLengths(const QJsonValue& value, std::size_t bands, CheckSettingsReader readSettings,
                    design::MultibandLengthsToBuild& lengths)
{
    const QString path = where(lengthsField);
    if (!value.isObject())
        return tr("%1 must be a group of keys, not %2").arg(quoted(path), typeName(value));
    const QJsonObject object = value.toObject();
    const QStringList keys{QLatin1String(sectionsField), QLatin1String(resonancesField),
                           QLatin1String(groundField), QLatin1String(referenceField)};
    if (const QString problem = unknownKey(object, keys, path); !problem.isEmpty())
        return problem;
    for (const QString& key : keys)
        if (!object.contains(key))
            return tr("the key %1 is missing").arg(quoted(pathOf(path, key)));
    const auto sections = numbersPerBand(object.value(QLatin1String(sectionsField)), bands, longestSectionM);
    if (!sections)
        return tr("%1 must be a list of %2 lengths in metres above 0, one per section from the feed out")
            .arg(quoted(pathOf(path, QLatin1String(sectionsField))))
            .arg(bands);
    const auto resonances = numbersPerBand(object.value(QLatin1String(resonancesField)), bands, highestResonanceMhz);
    if (!resonances)
        return tr("%1 must be a list of %2 frequencies in MHz above 0, one per band")
            .arg(quoted(pathOf(path, QLatin1String(resonancesField))))
            .arg(bands);
    lengths.sectionsM = *sections;
    lengths.resonanceMhz = *resonances;
    return readSettings(object, path, lengths.ground, lengths.referenceOhm);
}

} // namespace

QString readMultiband(const QJsonValue& section, design::MultibandValue& value, CheckSettingsReader readSettings)
{
    const QString path = QLatin1String(multibandSectionName);
    if (!section.isObject())
        return tr("%1 must be a group of keys, not %2").arg(quoted(path), typeName(section));
    const QJsonObject object = section.toObject();
    if (const QString problem = unknownKey(object, {QLatin1String(bandsField), QLatin1String(trapsField),
                                                    QLatin1String(lengthsField)},
                                           path);
        !problem.isEmpty())
        return problem;
    for (const char* key : {bandsField, trapsField})
        if (!object.contains(QLatin1String(key)))
            return tr("the key %1 is missing").arg(quoted(where(key)));

    design::MultibandValue read;
    if (const QString problem = readBands(object.value(QLatin1String(bandsField)), read.bandsMhz); !problem.isEmpty())
        return problem;
    const QJsonValue traps = object.value(QLatin1String(trapsField));
    const qsizetype trapCount = qsizetype(read.bandsMhz.size()) - 1;
    if (!traps.isArray() || traps.toArray().size() != trapCount)
        return tr("%1 must be a list of %2 traps, one fewer than the bands, from the feed out")
            .arg(quoted(where(trapsField)))
            .arg(trapCount);
    for (const QJsonValue& trapValue : traps.toArray()) {
        calc::MultibandTrap trap;
        if (const QString problem = readTrap(trapValue, int(read.traps.size()) + 1, trap); !problem.isEmpty())
            return problem;
        read.traps.push_back(trap);
    }
    if (object.contains(QLatin1String(lengthsField))) {
        design::MultibandLengthsToBuild lengths;
        const QString problem =
            readLengths(object.value(QLatin1String(lengthsField)), read.bandsMhz.size(), readSettings, lengths);
        if (!problem.isEmpty())
            return problem;
        read.lengthsToBuild = lengths;
    }
    value = read;
    return QString();
}

QJsonObject multibandJson(const design::MultibandValue& value)
{
    QJsonArray traps;
    for (const calc::MultibandTrap& trap : value.traps)
        traps.append(QJsonObject{{QLatin1String(capacitorField), trap.capacitancePf},
                                 {QLatin1String(qField), trap.q},
                                 {QLatin1String(resonanceField), trap.resonanceMhz}});
    const auto list = [](const std::vector<double>& numbers) {
        QJsonArray array;
        for (double x : numbers)
            array.append(x);
        return array;
    };
    QJsonObject group{{QLatin1String(bandsField), list(value.bandsMhz)}, {QLatin1String(trapsField), traps}};
    if (const auto& lengths = value.lengthsToBuild)
        group.insert(QLatin1String(lengthsField),
                     QJsonObject{{QLatin1String(sectionsField), list(lengths->sectionsM)},
                                 {QLatin1String(resonancesField), list(lengths->resonanceMhz)},
                                 {QLatin1String(groundField), groundKey(lengths->ground)},
                                 {QLatin1String(referenceField), lengths->referenceOhm}});
    return group;
}

} // namespace kelvane::designfile
