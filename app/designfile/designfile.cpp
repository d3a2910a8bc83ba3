#include "app/designfile/designfile.h"

#include "app/design/fieldtext.h"
#include "app/designfile/jsonchecks.h"
#include "app/designfile/multibandsection.h"
#include "app/designfile/translation.h"
#include "app/designfile/trapbuildersection.h"
#include "app/designfile/wiresection.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>

namespace kelvane::designfile {

using calc::Quantity;

namespace {

// Every input by its key; units are part of the names.
constexpr std::array<const char*, calc::inputCount> inputKeys{
    "f1_MHz", "f2_MHz", "wireDiameter_mm", "height_m", "capacitor_pF", "Q", "angleA_deg", "angleB_deg",
};

constexpr char designSection[] = "design";
constexpr char necCheckSection[] = "necCheck";
constexpr char groundKeyName[] = "ground";
constexpr char referenceKeyName[] = "referenceImpedance_ohm";
constexpr char trapBuilderSection[] = "trapBuilder";
constexpr char lengthsSection[] = "lengthsToBuild";
constexpr char s1KeyName[] = "S1_m";
constexpr char s2KeyName[] = "S2_m";
constexpr char resonancesKeyName[] = "resonances_MHz";

// The reference impedances the NEC-2 check takes.
constexpr double smallestReferenceOhm = 1;
constexpr double largestReferenceOhm = 1000;

QString readDesign(const QJsonValue& section, DesignFile& file)
{
    if (!section.isObject())
        return tr("%1 must be a group of keys, not %2").arg(quoted(QLatin1String(designSection)), typeName(section));
    const QJsonObject object = section.toObject();
    QStringList known;
    for (const char* key : inputKeys)
        known << QLatin1String(key);
    for (int i = 0; i < calc::inputCount; ++i) {
        const Quantity q = design::quantityAt(i);
        const QString key = known[i];
        const QString path = QLatin1String(designSection) + QLatin1Char('.') + key;
        if (!object.contains(key))
            return tr("the key %1 (%2) is missing").arg(quoted(path), quoted(design::captionOf(q)));
        const QJsonValue value = object.value(key);
        if (!value.isDouble())
            return tr("%1 (%2) must be a number, not %3")
                .arg(quoted(path), quoted(design::captionOf(q)), typeName(value));
        // -0 is 0 to every field; kept as written it would come back as "-0".
        const double x = value.toDouble() == 0 ? 0.0 : value.toDouble();
        if (const auto refusal = design::inputRefusal(q, x))
            return *refusal;
        file.inputs[q] = x;
    }
    known << QLatin1String(shapeKeyName) << QLatin1String(insulationKeyName);
    if (const QString problem = unknownKey(object, known, QLatin1String(designSection)); !problem.isEmpty())
        return problem;
    return readWireAsHung(object, file.wire);
}

QString readNecCheck(const QJsonValue& section, DesignFile& file, const QString& where)
{
    if (!section.isObject())
        return tr("%1 must be a group of keys, not %2").arg(quoted(where), typeName(section));
    const QJsonObject object = section.toObject();
    const QString problem = unknownKey(object, {QLatin1String(groundKeyName), QLatin1String(referenceKeyName)}, where);
    if (!problem.isEmpty())
        return problem;

    NecCheckSettings settings;
    if (object.contains(QLatin1String(groundKeyName))) {
        const QJsonValue value = object.value(QLatin1String(groundKeyName));
        const auto ground = groundFromKey(value.toString());
        if (!value.isString() || !ground)
            return tr("%1 must be \"free\", \"perfect\" or \"average\"")
                .arg(quoted(where + QLatin1Char('.') + QLatin1String(groundKeyName)));
        settings.ground = ground;
    }
    if (object.contains(QLatin1String(referenceKeyName))) {
        const QJsonValue value = object.value(QLatin1String(referenceKeyName));
        const double ohm = value.toDouble();
        if (!value.isDouble() || !std::isfinite(ohm) || ohm < smallestReferenceOhm || ohm > largestReferenceOhm)
            return tr("%1 must be a number of ohms from %2 to %3")
                .arg(quoted(where + QLatin1Char('.') + QLatin1String(referenceKeyName)))
                .arg(smallestReferenceOhm)
                .arg(largestReferenceOhm);
        settings.referenceImpedanceOhm = ohm;
    }
    file.necCheck = settings;
    return QString();
}

// A length of wire or a frequency that a design file may hold: above 0 and
// below what any trap dipole of the window's bands needs.
std::optional<double> positiveNumber(const QJsonValue& value, double largest)
{
    const double x = value.toDouble();
    if (!value.isDouble() || !std::isfinite(x) || x <= 0 || x > largest)
        return std::nullopt;
    return x;
}

QString readLengthsToBuild(const QJsonValue& section, DesignFile& file)
{
    const QString where = QLatin1String(lengthsSection);
    if (!section.isObject())
        return tr("%1 must be a group of keys, not %2").arg(quoted(where), typeName(section));
    const QJsonObject object = section.toObject();
    const QStringList keys{QLatin1String(s1KeyName), QLatin1String(s2KeyName), QLatin1String(resonancesKeyName),
                           QLatin1String(groundKeyName), QLatin1String(referenceKeyName)};
    if (const QString problem = unknownKey(object, keys, where); !problem.isEmpty())
        return problem;
    for (const QString& key : keys)
        if (!object.contains(key))
            return tr("the key %1 is missing").arg(quoted(where + QLatin1Char('.') + key));

    // A leg of the lowest band the window takes is far shorter than this.
    constexpr double longestLegM = 10000;
    constexpr double highestMhz = 1000;
    design::LengthsToBuild lengths;
    const auto s1 = positiveNumber(object.value(QLatin1String(s1KeyName)), longestLegM);
    const auto s2 = positiveNumber(object.value(QLatin1String(s2KeyName)), longestLegM);
    if (!s1 || !s2)
        return tr("%1 and %2 must be lengths in metres above 0")
            .arg(quoted(where + QLatin1Char('.') + QLatin1String(s1KeyName)),
                 quoted(where + QLatin1Char('.') + QLatin1String(s2KeyName)));
    lengths.s1M = *s1;
    lengths.s2M = *s2;
    const QJsonValue resonances = object.value(QLatin1String(resonancesKeyName));
    const QJsonArray pair = resonances.toArray();
    const auto low = positiveNumber(pair.at(0), highestMhz);
    const auto high = positiveNumber(pair.at(1), highestMhz);
    if (!resonances.isArray() || pair.size() != 2 || !low || !high)
        return tr("%1 must be a list of two frequencies in MHz above 0")
            .arg(quoted(where + QLatin1Char('.') + QLatin1String(resonancesKeyName)));
    lengths.resonanceMhz = {*low, *high};

    // The ground and the reference impedance, as the check's settings take them.
    const QJsonObject settings{{QLatin1String(groundKeyName), object.value(QLatin1String(groundKeyName))},
                               {QLatin1String(referenceKeyName), object.value(QLatin1String(referenceKeyName))}};
    DesignFile check;
    if (const QString problem = readNecCheck(settings, check, where); !problem.isEmpty())
        return problem;
    lengths.ground = *check.necCheck->ground;
    lengths.referenceOhm = *check.necCheck->referenceImpedanceOhm;
    file.lengthsToBuild = lengths;
    return QString();
}

// The ground and reference impedance of the refined lengths of several bands,
// as the check's settings take them.
QString readRefinedSettings(const QJsonObject& object, const QString& where, nec::Ground& ground, double& referenceOhm)
{
    const QJsonObject settings{{QLatin1String(groundKeyName), object.value(QLatin1String(groundKeyName))},
                               {QLatin1String(referenceKeyName), object.value(QLatin1String(referenceKeyName))}};
    DesignFile check;
    if (const QString problem = readNecCheck(settings, check, where); !problem.isEmpty())
        return problem;
    ground = *check.necCheck->ground;
    referenceOhm = *check.necCheck->referenceImpedanceOhm;
    return QString();
}

QString readMultibandSection(const QJsonValue& section, DesignFile& file)
{
    design::MultibandValue value;
    const QString problem = readMultiband(section, value, readRefinedSettings);
    if (problem.isEmpty())
        file.multiband = value;
    return problem;
}

// The groups a file may hold besides its format and version. A feature that
// keeps settings in design files adds its row here and its member to
// DesignFile, and writes its group in writeDesignFile().
struct Section {
    const char* key;
    bool required;
    QString (*read)(const QJsonValue& section, DesignFile& file);
};
QString readTrapBuilderSection(const QJsonValue& section, DesignFile& file)
{
    calc::TrapBuilderSettings settings;
    const QString problem = readTrapBuilder(section, QLatin1String(trapBuilderSection), settings);
    if (problem.isEmpty())
        file.trapBuilder = settings;
    return problem;
}

QString readNecCheckSection(const QJsonValue& section, DesignFile& file)
{
    return readNecCheck(section, file, QLatin1String(necCheckSection));
}

constexpr std::array<Section, 5> sections{{
    {designSection, true, readDesign},
    {necCheckSection, false, readNecCheckSection},
    {trapBuilderSection, false, readTrapBuilderSection},
    {lengthsSection, false, readLengthsToBuild},
    {multibandSectionName, false, readMultibandSection},
}};

QString lineAndColumn(const QByteArray& bytes, int offset)
{
    // The parser's offset is just past the character it stopped at, or the
    // end of the text when that came too early.
    const int at = offset >= bytes.size() ? int(bytes.size()) : std::max(offset - 1, 0);
    const QByteArray before = bytes.left(at);
    const int line = int(before.count('\n')) + 1;
    const int column = at - int(before.lastIndexOf('\n'));
    return tr("line %1, column %2").arg(line).arg(column);
}

ReadResult failure(const QString& problem)
{
    return {std::nullopt, problem};
}

} // namespace

QString inputKey(Quantity q)
{
    return QLatin1String(inputKeys[std::size_t(q)]);
}

QString groundKey(nec::Ground ground)
{
    switch (ground) {
    case nec::Ground::FreeSpace: return QStringLiteral("free");
    case nec::Ground::Perfect: return QStringLiteral("perfect");
    case nec::Ground::AverageReal: return QStringLiteral("average");
    }
    return QString();
}

std::optional<nec::Ground> groundFromKey(const QString& key)
{
    for (nec::Ground ground : {nec::Ground::FreeSpace, nec::Ground::Perfect, nec::Ground::AverageReal}) {
        if (key == groundKey(ground))
            return ground;
    }
    return std::nullopt;
}

ReadResult readDesignFile(const QByteArray& bytes, int newestVersion)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return failure(tr("it is not valid JSON (%1 at %2)").arg(error.errorString(), lineAndColumn(bytes, error.offset)));
    if (!document.isObject())
        return failure(tr("it is not a Kelvane design file (it holds no group of keys)"));
    const QJsonObject root = document.object();

    const QJsonValue format = root.value(QLatin1String("format"));
    if (format.toString() != QLatin1String(formatName))
        return failure(format.isString()
                           ? tr("it is not a Kelvane design file (its format is %1)").arg(quoted(format.toString()))
                           : tr("it is not a Kelvane design file (the key “format” is missing)"));
    const QJsonValue version = root.value(QLatin1String("version"));
    const double number = version.toDouble(-1);
    if (!version.isDouble() || number < 1 || number != std::floor(number))
        return failure(tr("its version is missing or not a whole number above 0"));
    if (number > newestVersion)
        return failure(tr("it was written by a newer Kelvane (file version %1; this version reads versions up to %2)")
                           .arg(QString::number(number, 'g', 17))
                           .arg(newestVersion));

    QStringList known{QStringLiteral("format"), QStringLiteral("version")};
    for (const Section& section : sections)
        known << QLatin1String(section.key);
    if (const QString problem = unknownKey(root, known, QString()); !problem.isEmpty())
        return failure(problem);

    // An older version cannot hold a newer group: an older Kelvane refuses
    // it, and one that read it would write what it did not read.
    for (const auto& [key, needed] : {std::pair{trapBuilderSection, trapBuilderVersion},
                                      std::pair{lengthsSection, lengthsToBuildVersion},
                                      std::pair{multibandSectionName, multibandVersion}})
        if (number < needed && root.contains(QLatin1String(key)))
            return failure(tr("the key %1 needs version %2 of the format, and the file says version %3")
                               .arg(quoted(QLatin1String(key)))
                               .arg(needed)
                               .arg(QString::number(number, 'g', 17)));

    const QJsonObject designGroup = root.value(QLatin1String(designSection)).toObject();
    for (const char* key : {shapeKeyName, insulationKeyName})
        if (number < wireAsHungVersion && designGroup.contains(QLatin1String(key)))
            return failure(tr("the key %1 needs version %2 of the format, and the file says version %3")
                               .arg(quoted(QLatin1String(designSection) + QLatin1Char('.') + QLatin1String(key)))
                               .arg(wireAsHungVersion)
                               .arg(QString::number(number, 'g', 17)));

    DesignFile file;
    for (const Section& section : sections) {
        const QString key = QLatin1String(section.key);
        if (!root.contains(key)) {
            if (section.required)
                return failure(tr("the key %1 is missing").arg(quoted(key)));
            continue;
        }
        if (const QString problem = section.read(root.value(key), file); !problem.isEmpty())
            return failure(problem);
    }
    return {file, QString()};
}

QByteArray writeDesignFile(const DesignFile& file)
{
    QJsonObject design;
    for (int i = 0; i < calc::inputCount; ++i)
        design.insert(QLatin1String(inputKeys[std::size_t(i)]), file.inputs[design::quantityAt(i)]);
    writeWireAsHung(file.wire, design);

    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(formatName));
    root.insert(QStringLiteral("version"), file.multiband            ? multibandVersion
                                           : !file.wire.isFlatBare() ? wireAsHungVersion
                                           : file.lengthsToBuild    ? lengthsToBuildVersion
                                           : file.trapBuilder  ? trapBuilderVersion
                                                               : 1);
    root.insert(QLatin1String(designSection), design);
    if (file.necCheck) {
        QJsonObject necCheck;
        if (file.necCheck->ground)
            necCheck.insert(QLatin1String(groundKeyName), groundKey(*file.necCheck->ground));
        if (file.necCheck->referenceImpedanceOhm)
            necCheck.insert(QLatin1String(referenceKeyName), *file.necCheck->referenceImpedanceOhm);
        root.insert(QLatin1String(necCheckSection), necCheck);
    }
    if (file.trapBuilder)
        root.insert(QLatin1String(trapBuilderSection), trapBuilderJson(*file.trapBuilder));
    if (const auto& lengths = file.lengthsToBuild)
        root.insert(QLatin1String(lengthsSection),
                    QJsonObject{{QLatin1String(s1KeyName), lengths->s1M},
                                {QLatin1String(s2KeyName), lengths->s2M},
                                {QLatin1String(resonancesKeyName), QJsonArray{lengths->resonanceMhz[0], lengths->resonanceMhz[1]}},
                                {QLatin1String(groundKeyName), groundKey(lengths->ground)},
                                {QLatin1String(referenceKeyName), lengths->referenceOhm}});
    if (file.multiband)
        root.insert(QLatin1String(multibandSectionName), multibandJson(*file.multiband));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace kelvane::designfile
