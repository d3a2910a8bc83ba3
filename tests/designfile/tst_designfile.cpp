/*
 * Holds the design file format to its rules from both sides: the reader must take back unchanged
 * what the writer puts out, and must refuse a bad file with a message that names the key and the
 * rule. Apart from a few of raw text, the refusal rows start from a good file made by the writer
 * and change one thing in its JSON. The helpers above the class build those files, and the three
 * functions whose names start with "bad" add their rows to the table of refusesBadFiles(). The
 * last tests work on disk: size limit, missing paths and saves.
 */
#include "app/designfile/designfile.h"
#include "app/designfile/designfileio.h"
#include "tests/designfile/testdesignfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using kelvane::calc::Quantity;
using kelvane::designfile::DesignFile;
using kelvane::designfile::NecCheckSettings;
using kelvane::designfile::readDesignFile;
using kelvane::designfile::writeDesignFile;
using kelvane::calc::TrapBuilderSettings;

// Needed for the column of whole design files in writesAndReadsBackExactly_data().
Q_DECLARE_METATYPE(kelvane::designfile::DesignFile)

using kelvane::testdesignfiles::coaxTrapSettings;
using kelvane::testdesignfiles::fortyTwenty;
using kelvane::testdesignfiles::fortyTwentyFifteen;

namespace {

// A good file with one value of its design replaced (or removed with an
// undefined value), as JSON text.
QByteArray withDesignValue(const char* key, const QJsonValue& value)
{
    // The base comes from the writer itself, so it is valid in the rest of its keys and a refusal
    // can be traced to the one value changed here.
    QJsonObject root = QJsonDocument::fromJson(writeDesignFile(DesignFile{})).object();
    QJsonObject design = root.value(QStringLiteral("design")).toObject();
    // toObject() gave a copy, so neither branch touches root yet; the edited group has to be
    // inserted again below.
    if (value.isUndefined())
        design.remove(QLatin1String(key));
    else
        design.insert(QLatin1String(key), value);
    root.insert(QStringLiteral("design"), design);
    // The default layout of toJson() is indented, with a space after the colon. Callers rely on it
    // when they patch the text, as in replace("\"version\": 1", ...), which would find nothing in
    // the compact layout.
    return QJsonDocument(root).toJson();
}

// The same for a key at the top of the file. The key is read as UTF-8, not Latin-1, because some
// rows pass characters beyond Latin-1, such as U+202E, which must arrive as one character.
QByteArray withRootValue(const char* key, const QJsonValue& value)
{
    QJsonObject root = QJsonDocument::fromJson(writeDesignFile(DesignFile{})).object();
    if (value.isUndefined())
        root.remove(QString::fromUtf8(key));
    else
        root.insert(QString::fromUtf8(key), value);
    return QJsonDocument(root).toJson();
}

// A file with the builder's default settings in which one value of a group of
// the builder's section is replaced (or removed with an undefined value);
// group empty for the section itself.
QByteArray withTrapValue(const char* group, const char* key, const QJsonValue& value)
{
    // The builder's section is written when trapBuilder is set, so it is filled with defaults
    // first. That also makes the file a version 2 one, and rows built here need no version patched
    // in.
    DesignFile file;
    file.trapBuilder = TrapBuilderSettings{};
    QJsonObject root = QJsonDocument::fromJson(writeDesignFile(file)).object();
    QJsonObject section = root.value(QStringLiteral("trapBuilder")).toObject();
    // With an empty group the first character is the terminator, so inner becomes a copy of the
    // section itself and the edit below lands one level higher.
    QJsonObject inner = *group ? section.value(QLatin1String(group)).toObject() : section;
    if (value.isUndefined())
        inner.remove(QLatin1String(key));
    else
        inner.insert(QLatin1String(key), value);
    // Puts the copy back at the level it came from: under its group's name, or in place of the
    // whole section. Inserting it under an empty name instead would add an unknown key and spoil
    // the row.
    if (*group)
        section.insert(QLatin1String(group), inner);
    else
        section = inner;
    root.insert(QStringLiteral("trapBuilder"), section);
    return QJsonDocument(root).toJson();
}

// The refined lengths of the 40/20 m design over average ground.
kelvane::design::LengthsToBuild fortyTwentyRefined()
{
    // The resonances carry four decimals, one more than the frequency fields of the design take.
    // Rows that use these lengths therefore also show that refined figures are not held to the
    // fields' decimals.
    return {5.115, 2.987, {7.0502, 14.1994}, kelvane::nec::Ground::AverageReal, 50};
}

// A file with refined lengths in which one value of that group is replaced
// (or removed with an undefined value).
QByteArray withLengthsValue(const char* key, const QJsonValue& value)
{
    // Lengths beside the two-band design make the writer choose version 3, which the first row of
    // badRefinedLengths() depends on when it turns that 3 into a 2.
    DesignFile file = fortyTwenty();
    file.lengthsToBuild = fortyTwentyRefined();
    QJsonObject root = QJsonDocument::fromJson(writeDesignFile(file)).object();
    QJsonObject section = root.value(QStringLiteral("lengthsToBuild")).toObject();
    if (value.isUndefined())
        section.remove(QLatin1String(key));
    else
        section.insert(QLatin1String(key), value);
    root.insert(QStringLiteral("lengthsToBuild"), section);
    return QJsonDocument(root).toJson();
}

// The refined lengths, a group of their own since version 3.
void badRefinedLengths()
{
    // The length of 5.0 is itself acceptable; the lowered version is the one thing wrong. The
    // message must name both the version the key needs and the one the file claims.
    QTest::newRow("refined: in a version 2 file")
        << withLengthsValue("S1_m", 5.0).replace("\"version\": 3", "\"version\": 2")
        << "the key “lengthsToBuild” needs version 3 of the format, and the file says version 2";
    // withRootValue() starts from a version 1 file, so the version is raised by hand. Otherwise
    // the key would be too new for the file, and the row would not be about its type.
    QTest::newRow("refined: not a group") << withRootValue("lengthsToBuild", 5).replace("\"version\": 1", "\"version\": 3")
                                 << "“lengthsToBuild” must be a group of keys, not a number";
    QTest::newRow("refined: a missing length") << withLengthsValue("S2_m", QJsonValue::Undefined)
                                      << "the key “lengthsToBuild.S2_m” is missing";
    // The two lengths share one message, so it names both keys whichever of them is wrong: here
    // S1_m is 0, in the next row S2_m is text.
    QTest::newRow("refined: a length of 0") << withLengthsValue("S1_m", 0)
                                   << "“lengthsToBuild.S1_m” and “lengthsToBuild.S2_m” must be lengths in metres above 0";
    QTest::newRow("refined: a length as text") << withLengthsValue("S2_m", QStringLiteral("2.9"))
                                      << "must be lengths in metres above 0";
    // The list takes exactly two entries, one per resonance of the two-band design; a count of one
    // and a value below 0 get the same message.
    QTest::newRow("refined: one resonance") << withLengthsValue("resonances_MHz", QJsonArray{7.05})
                                   << "“lengthsToBuild.resonances_MHz” must be a list of two frequencies in MHz above 0";
    QTest::newRow("refined: a negative resonance") << withLengthsValue("resonances_MHz", QJsonArray{-7.05, 14.2})
                                          << "must be a list of two frequencies in MHz above 0";
    QTest::newRow("refined: an unknown ground") << withLengthsValue("ground", QStringLiteral("mud"))
                                       << "“lengthsToBuild.ground” must be \"free\", \"perfect\" or \"average\"";
    QTest::newRow("refined: no ground") << withLengthsValue("ground", QJsonValue::Undefined)
                               << "the key “lengthsToBuild.ground” is missing";
    // 0 lies just under the accepted range, whose lower end is 1 ohm.
    QTest::newRow("refined: a reference of 0 ohms") << withLengthsValue("referenceImpedance_ohm", 0)
                                           << "“lengthsToBuild.referenceImpedance_ohm” must be a number of ohms from 1 to 1000";
    // A bare key name is enough here, since refusesBadFiles() looks for the text anywhere in the
    // message.
    QTest::newRow("refined: an unknown key") << withLengthsValue("S3_m", 1.0) << "S3_m";
}

// How the wire hangs and what covers it: optional keys of the design group
// since version 4.
QByteArray withWireKey(const char* key, const QJsonValue& value)
{
    // The default file says version 1, which is too old for these keys. With the version raised to
    // 4, what is left to refuse is the value under test.
    return withDesignValue(key, value).replace("\"version\": 1", "\"version\": 4");
}

void badWireAsHung()
{
    // A complete and acceptable V, so that the first row can fail on its version alone.
    const QJsonObject vee{{"kind", "vee"}, {"apexAngle_deg", 120}};
    QTest::newRow("shape: in a version 3 file") << withDesignValue("shape", vee).replace("\"version\": 1", "\"version\": 3")
                                                << "the key “design.shape” needs version 4 of the format, and the file says version 3";
    // Version 1 is left as the writer put it: the insulation is well formed, and the age of the
    // format is what refuses it.
    QTest::newRow("insulation: in a version 1 file")
        << withDesignValue("insulation", QJsonObject{{"material", "pvc"}, {"outerDiameter_mm", 3}})
        << "the key “design.insulation” needs version 4";
    QTest::newRow("shape: text") << withWireKey("shape", QStringLiteral("vee"))
                                 << "“design.shape” must be a group of keys, not text";
    QTest::newRow("shape: an unknown kind") << withWireKey("shape", QJsonObject{{"kind", "delta"}})
                                            << "“design.shape.kind” must be \"flat\" or \"vee\"";
    // A V is described by exactly one of two keys. This row gives neither and the next gives both,
    // and the two must end in the same message.
    QTest::newRow("shape: a V without its angle or ends") << withWireKey("shape", QJsonObject{{"kind", "vee"}})
                                                         << "an inverted V (“design.shape”) takes either “apexAngle_deg” or “endHeight_m”";
    QTest::newRow("shape: a V with both") << withWireKey("shape", QJsonObject{{"kind", "vee"}, {"apexAngle_deg", 120}, {"endHeight_m", 4}})
                                         << "takes either “apexAngle_deg” or “endHeight_m”";
    // The opposite rule for a flat top: 120° would be fine for a V, but here the key must not be
    // present at all.
    QTest::newRow("shape: a flat top with an angle") << withWireKey("shape", QJsonObject{{"kind", "flat"}, {"apexAngle_deg", 120}})
                                                    << "a flat top (“design.shape.kind”) takes neither";
    // 50° is below the lower end of 60°. The upper end, 180°, is two legs in one straight line.
    QTest::newRow("shape: 50° between the legs") << withWireKey("shape", QJsonObject{{"kind", "vee"}, {"apexAngle_deg", 50}})
                                                << "“design.shape.apexAngle_deg” must be an angle between the legs from 60° to 180°";
    QTest::newRow("shape: an angle as text") << withWireKey("shape", QJsonObject{{"kind", "vee"}, {"apexAngle_deg", "120"}})
                                            << "“design.shape.apexAngle_deg” must be an angle";
    // 0.5 m is under the 1 m minimum; the upper end of 99.9 m is also the largest antenna height
    // that the round trip below uses.
    QTest::newRow("shape: ends at 0.5 m") << withWireKey("shape", QJsonObject{{"kind", "vee"}, {"endHeight_m", 0.5}})
                                         << "“design.shape.endHeight_m” must be a height of the ends from 1 to 99.9 m";
    // Without the unit in its name the key is unknown, which also leaves the V without an angle.
    // The unknown key must be the one reported, since it points at the actual slip.
    QTest::newRow("shape: an unknown key") << withWireKey("shape", QJsonObject{{"kind", "vee"}, {"apexAngle", 120}})
                                          << "the key “design.shape.apexAngle” is not part of a design file";
    QTest::newRow("insulation: an unknown material") << withWireKey("insulation", QJsonObject{{"material", "rubber"}, {"outerDiameter_mm", 3}})
                                                    << "“design.insulation.material” must be \"pvc\", \"polyethylene\", \"ptfe\", \"thhn\" or \"other\"";
    QTest::newRow("insulation: no diameter") << withWireKey("insulation", QJsonObject{{"material", "pvc"}})
                                            << "the key “design.insulation.outerDiameter_mm” is missing";
    // The lower end is open: 0 is refused, while a diameter just above it would be in range.
    QTest::newRow("insulation: a diameter of 0") << withWireKey("insulation", QJsonObject{{"material", "ptfe"}, {"outerDiameter_mm", 0}})
                                                << "“design.insulation.outerDiameter_mm” must be the insulation's outer diameter, above 0 and at most 30 mm";
    // A named material may not carry a permittivity, even a plausible one such as 4. "other" is
    // the reverse case: the next row shows that it cannot do without one.
    QTest::newRow("insulation: a permittivity for PVC")
        << withWireKey("insulation", QJsonObject{{"material", "pvc"}, {"outerDiameter_mm", 3}, {"permittivity", 4}})
        << "“design.insulation.permittivity” is taken only with \"other\" insulation";
    QTest::newRow("insulation: other without its permittivity")
        << withWireKey("insulation", QJsonObject{{"material", "other"}, {"outerDiameter_mm", 3}})
        << "the key “design.insulation.permittivity” is missing";
    // 25 is above the accepted 20, and the key is allowed here because the material is "other", so
    // the range is what gets tested.
    QTest::newRow("insulation: a permittivity of 25")
        << withWireKey("insulation", QJsonObject{{"material", "other"}, {"outerDiameter_mm", 3}, {"permittivity", 25}})
        << "“design.insulation.permittivity” must be a relative permittivity from 1 to 20";
}

// A file of the 40/20/15 m design in which one key of its "multiband" group
// is replaced (or removed with an undefined value); inner names a group below
// it ("lengthsToBuild"), or the first trap ("traps").
QByteArray withMultibandValue(const char* inner, const char* key, const QJsonValue& value)
{
    // Several bands make this a version 5 file, so rows built here need no version patched in.
    DesignFile file = fortyTwentyFifteen();
    // Three sections and three resonances match the three bands. The lengths are present in each
    // file built here, so that rows can edit them and rows about other keys meet a complete group.
    file.multiband->lengthsToBuild =
        kelvane::design::MultibandLengthsToBuild{{3.47, 1.39, 4.42}, {7.1, 14.2, 21.2}, kelvane::nec::Ground::FreeSpace, 50};
    QJsonObject root = QJsonDocument::fromJson(writeDesignFile(file)).object();
    QJsonObject group = root.value(QStringLiteral("multiband")).toObject();
    // Takes its object by value and returns the changed copy. JSON objects read out of a parent
    // are copies too, so each branch below must store the result back where it was found.
    const auto edit = [&](QJsonObject object) {
        if (value.isUndefined())
            object.remove(QLatin1String(key));
        else
            object.insert(QLatin1String(key), value);
        return object;
    };
    if (!*inner) {
        group = edit(group);
    } else if (QLatin1String(inner) == QLatin1String("traps")) {
        // Only the first trap is changed, which is why the expected messages speak of trap 1: the
        // reader counts traps from 1, the array from 0.
        QJsonArray traps = group.value(QStringLiteral("traps")).toArray();
        traps[0] = edit(traps[0].toObject());
        group.insert(QStringLiteral("traps"), traps);
    } else {
        // Here inner is the name of a group directly below "multiband". A name that is not there
        // would give an empty object and so create the group with the one key.
        group.insert(QLatin1String(inner), edit(group.value(QLatin1String(inner)).toObject()));
    }
    root.insert(QStringLiteral("multiband"), group);
    return QJsonDocument(root).toJson();
}

// A design of several bands, a group of its own since version 5.
void badMultiband()
{
    // The bands put in are the ones already there, so the content stays good and the lowered
    // version is the only fault.
    QTest::newRow("bands: in a version 4 file")
        << withMultibandValue("", "bands_MHz", QJsonArray{7.1, 14.2, 21.2}).replace("\"version\": 5", "\"version\": 4")
        << "the key “multiband” needs version 5 of the format, and the file says version 4";
    // The base is a default file of version 1, hence the version patched in. A list is refused
    // even though its numbers would be good bands.
    QTest::newRow("bands: not a group") << withRootValue("multiband", QJsonArray{7.1, 14.2, 21.2}).replace("\"version\": 1", "\"version\": 5")
                                        << "“multiband” must be a group of keys, not a list";
    QTest::newRow("bands: missing") << withMultibandValue("", "bands_MHz", QJsonValue::Undefined)
                                    << "the key “multiband.bands_MHz” is missing";
    // Two bands are the business of the ordinary design, so this list starts at 3. The file still
    // has two traps, but the complaint must be about the number of bands.
    QTest::newRow("bands: two") << withMultibandValue("", "bands_MHz", QJsonArray{7.1, 14.2})
                                << "“multiband.bands_MHz” must be a list of 3 to 6 frequencies in MHz, lowest first";
    // One more than the limit of 6. The values rise and are in range, so the count is what refuses
    // them.
    QTest::newRow("bands: seven") << withMultibandValue("", "bands_MHz", QJsonArray{1.8, 3.6, 7.1, 10.1, 14.2, 21.2, 28.5})
                                  << "must be a list of 3 to 6 frequencies";
    // The message counts from 1, so the text at index 1 is band 2. Text is refused even where it
    // reads as a number.
    QTest::newRow("bands: one as text") << withMultibandValue("", "bands_MHz", QJsonArray{7.1, "14.2", 21.2})
                                        << "band 2 of “multiband.bands_MHz” must be a frequency in MHz above 0 and up to 99.999, with at most 3 decimals";
    QTest::newRow("bands: zero") << withMultibandValue("", "bands_MHz", QJsonArray{0, 14.2, 21.2})
                                 << "band 1 of “multiband.bands_MHz” must be a frequency";
    // 21.2255 needs four decimals. It is refused rather than rounded, so a value cannot change
    // silently between the file and the window.
    QTest::newRow("bands: four decimals") << withMultibandValue("", "bands_MHz", QJsonArray{7.1, 14.2, 21.2255})
                                          << "band 3 of “multiband.bands_MHz” must be a frequency";
    // The first value past the end in whole megahertz: the limit is 99.999, the same as for the
    // two frequencies of the ordinary design.
    QTest::newRow("bands: 100 MHz") << withMultibandValue("", "bands_MHz", QJsonArray{7.1, 14.2, 100})
                                    << "band 3 of “multiband.bands_MHz” must be a frequency";
    // The check compares neighbours from the front: 14.2 is not above 21.2, so band 2 is named,
    // although band 3 is out of order as well.
    QTest::newRow("bands: highest first") << withMultibandValue("", "bands_MHz", QJsonArray{21.2, 14.2, 7.1})
                                          << "band 2 of “multiband.bands_MHz” must be above band 1: the bands go lowest first";
    // Equal counts as not above, so the order must rise strictly and a band cannot stand twice.
    // 14.2 after 14.2 stops at band 3.
    QTest::newRow("bands: one twice") << withMultibandValue("", "bands_MHz", QJsonArray{7.1, 14.2, 14.2})
                                      << "band 3 of “multiband.bands_MHz” must be above band 2";
    QTest::newRow("traps: missing") << withMultibandValue("", "traps", QJsonValue::Undefined)
                                    << "the key “multiband.traps” is missing";
    // A leg has one trap fewer than the design has bands, so three bands take 3 - 1 = 2. The three
    // traps are well formed one by one, which leaves their number as the reason.
    QTest::newRow("traps: as many as bands")
        << withMultibandValue("", "traps", QJsonArray{QJsonObject{{"capacitor_pF", 47}, {"Q", 200}, {"resonance_MHz", 21.2}},
                                                      QJsonObject{{"capacitor_pF", 47}, {"Q", 200}, {"resonance_MHz", 21.2}},
                                                      QJsonObject{{"capacitor_pF", 47}, {"Q", 200}, {"resonance_MHz", 21.2}}})
        << "“multiband.traps” must be a list of 2 traps, one fewer than the bands, from the feed out";
    // Two entries, so the count is right and the reader gets as far as the type of the first.
    QTest::newRow("traps: a number") << withMultibandValue("", "traps", QJsonArray{47, 100})
                                     << "trap 1 of “multiband.traps” must be a group of keys, not a number";
    QTest::newRow("trap: no capacitor") << withMultibandValue("traps", "capacitor_pF", QJsonValue::Undefined)
                                        << "trap 1 of “multiband.traps” has no key “capacitor_pF”";
    // The good key resonance_MHz stays in place beside the extra one, so the refusal is about the
    // unknown name and not about a missing value.
    QTest::newRow("trap: a misspelt key") << withMultibandValue("traps", "f0_MHz", 21.2)
                                          << "the key “multiband.traps.f0_MHz” is not part of a design file";
    QTest::newRow("trap: capacitor as text") << withMultibandValue("traps", "capacitor_pF", "47")
                                             << "“capacitor_pF” of trap 1 must be a number, not text";
    // A trap's capacitor obeys the same field as the two-band design's, so the message quotes that
    // field's label and range. The label is part of the match: a change to its text has to be made
    // here too.
    QTest::newRow("trap: capacitor above the field's")
        << withMultibandValue("traps", "capacitor_pF", 250)
        << "“capacitor_pF” of trap 1: “Trap capcacitor” cannot be 250: the field takes 1.0 to 200.0";
    QTest::newRow("trap: Q of a half") << withMultibandValue("traps", "Q", 200.5)
                                       << "“Q” of trap 1: “Assumed Q” cannot be 200.5: the field takes whole numbers only";
    // The resonance has a message of its own, without a field's label, and needs to be above 0.
    QTest::newRow("trap: a negative resonance") << withMultibandValue("traps", "resonance_MHz", -21.2)
                                                << "“resonance_MHz” of trap 1 must be a frequency in MHz above 0";
    // One length per section and as many sections as bands, so two entries for three bands are
    // refused.
    QTest::newRow("refined: a section too few") << withMultibandValue("lengthsToBuild", "sections_m", QJsonArray{3.47, 1.39})
                                                << "“multiband.lengthsToBuild.sections_m” must be a list of 3 lengths in metres above 0, one per section from the feed out";
    // The same message covers a bad count and a bad entry; here the count of 3 is right and the
    // middle length is 0.
    QTest::newRow("refined: a section of 0") << withMultibandValue("lengthsToBuild", "sections_m", QJsonArray{3.47, 0, 4.42})
                                             << "“multiband.lengthsToBuild.sections_m” must be a list of 3 lengths";
    QTest::newRow("refined: a resonance as text")
        << withMultibandValue("lengthsToBuild", "resonances_MHz", QJsonArray{7.1, "14.2", 21.2})
        << "“multiband.lengthsToBuild.resonances_MHz” must be a list of 3 frequencies in MHz above 0, one per band";
    QTest::newRow("refined: no ground") << withMultibandValue("lengthsToBuild", "ground", QJsonValue::Undefined)
                                        << "the key “multiband.lengthsToBuild.ground” is missing";
    QTest::newRow("refined: an unknown ground") << withMultibandValue("lengthsToBuild", "ground", "sand")
                                                << "“multiband.lengthsToBuild.ground” must be \"free\", \"perfect\" or \"average\"";
    QTest::newRow("refined: a reference of 2000 ohms")
        << withMultibandValue("lengthsToBuild", "referenceImpedance_ohm", 2000)
        << "“multiband.lengthsToBuild.referenceImpedance_ohm” must be a number of ohms from 1 to 1000";
    // S1_m is a known key in the two-band "lengthsToBuild", but this group lists its lengths under
    // sections_m. The two groups share a name and not their keys.
    QTest::newRow("refined: an unknown key") << withMultibandValue("lengthsToBuild", "S1_m", 3.0)
                                             << "the key “multiband.lengthsToBuild.S1_m” is not part of a design file";
    // "ground" is known one level down, inside the group's lengths. Directly under "multiband" it
    // is refused, so a key in the wrong place is not passed over.
    QTest::newRow("multiband: an unknown key") << withMultibandValue("", "ground", "free")
                                               << "the key “multiband.ground” is not part of a design file";
}

// Reads a file from the fixtures folder, whose path the build supplies as a string literal joined
// to the rest at compile time. A file that cannot be opened gives empty bytes; the reader refuses
// those as invalid JSON, so a test fails at its check of ok() instead of passing on nothing.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(KELVANE_FIXTURES "/%1").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The private slots are the tests, run in the order they stand, and a slot ending in _data fills
// the table for the one of the same name. They share no members, so one can be run or changed on
// its own.
class TestDesignFile : public QObject {
    Q_OBJECT

private slots:
    void writesAndReadsBackExactly_data()
    {
        // Rows cover the groups alone and together, and values at the ends of their ranges, since
        // a group left out or a digit lost by the writer shows up as a difference after reading.
        QTest::addColumn<DesignFile>("file");
        QTest::newRow("defaults") << DesignFile{};
        QTest::newRow("7.05/14.2 MHz, 75 pF") << fortyTwenty();
        DesignFile withCheck = fortyTwenty();
        withCheck.necCheck = NecCheckSettings{kelvane::nec::Ground::AverageReal, 75.0};
        QTest::newRow("with the check's ground and reference") << withCheck;
        DesignFile groundOnly;
        // The reference is optional within the check's settings, so a file may hold the ground
        // without it, and reading must not fill one in.
        groundOnly.necCheck = NecCheckSettings{kelvane::nec::Ground::Perfect, std::nullopt};
        QTest::newRow("with the ground alone") << groundOnly;
        DesignFile smallest;
        // These five inputs start at 0. The capacitor and the two angles cannot: their fields
        // begin at 1, so they are set apart below, with angle B at its upper end of 180.
        for (Quantity q : {Quantity::F1, Quantity::F2, Quantity::WireDiameter, Quantity::Height, Quantity::Q})
            smallest.inputs[q] = 0;
        smallest.inputs[Quantity::Capacitor] = 1;
        smallest.inputs[Quantity::AngleA] = 1;
        smallest.inputs[Quantity::AngleB] = 180;
        QTest::newRow("every input at an end of its range") << smallest;
        DesignFile largest;
        // Three decimals for frequencies, two for the wire diameter, one for the height and none
        // for Q: the most digits these fields take, so a writer that rounds would be caught.
        largest.inputs[Quantity::F1] = 99.999;
        largest.inputs[Quantity::F2] = 99.999;
        largest.inputs[Quantity::WireDiameter] = 9.99;
        largest.inputs[Quantity::Height] = 99.9;
        largest.inputs[Quantity::Q] = 999;
        largest.inputs[Quantity::Capacitor] = 199.9;
        QTest::newRow("the largest values the fields take") << largest;

        DesignFile builderDefaults;
        // Settings at their defaults are still settings: the group has to be written and come back
        // as present, unlike in the first row, where it is absent.
        builderDefaults.trapBuilder = TrapBuilderSettings{};
        QTest::newRow("the builder's defaults") << builderDefaults;
        DesignFile coax = fortyTwenty();
        coax.necCheck = NecCheckSettings{kelvane::nec::Ground::AverageReal, 50.0};
        coax.trapBuilder = coaxTrapSettings();
        QTest::newRow("a coax trap of a custom cable, the coil close-wound") << coax;
        DesignFile ends;
        ends.trapBuilder = TrapBuilderSettings{};
        // An outer diameter of 0 around bare wire of 9.999 mm makes no coil, yet the file must
        // keep it. The format checks one field at a time, so a half-finished entry survives
        // saving.
        ends.trapBuilder->coil = {999.9, "", 9.999, 0, false, 99.99, kelvane::calc::FormMaterial::Ptfe,
                                  kelvane::calc::Conductor::Copper, 9999};
        // A cable named from the list must carry the list's own figures, so 101 pF/m and 10.3 mm
        // cannot be changed freely here. The form diameter and the tail are free and take 0.
        ends.trapBuilder->coax = {"RG-213", 101, 10.3, 0, 0};
        QTest::newRow("the builder's fields at their ends, a coil it refuses") << ends;
        DesignFile refined = fortyTwenty();
        refined.necCheck = NecCheckSettings{kelvane::nec::Ground::AverageReal, 50.0};
        refined.lengthsToBuild = fortyTwentyRefined();
        QTest::newRow("with refined lengths") << refined;
        // The row above already holds its own copy, so the same object can be changed for the next
        // row without altering the earlier one.
        refined.trapBuilder = coaxTrapSettings();
        refined.lengthsToBuild->referenceOhm = 75;
        refined.lengthsToBuild->ground = kelvane::nec::Ground::FreeSpace;
        QTest::newRow("refined lengths and the builder's settings") << refined;
        DesignFile vee = fortyTwenty();
        vee.wire.shape = kelvane::nec::Shape::apexAngle(120);
        // The permittivity stays 0 for a named material, because the file accepts that key only
        // with "other". A figure put here could not make the round trip.
        vee.wire.insulation = kelvane::nec::Insulation{kelvane::nec::InsulationMaterial::Pvc, 2.8, 0};
        QTest::newRow("an inverted V of PVC-insulated wire") << vee;
        vee.wire.shape = kelvane::nec::Shape::endHeight(3.5);
        // With "other" the permittivity is the user's own and has to be written, here as 4.25.
        vee.wire.insulation = kelvane::nec::Insulation{kelvane::nec::InsulationMaterial::Other, 2.75, 4.25};
        vee.lengthsToBuild = fortyTwentyRefined();
        QTest::newRow("a V by its ends, insulation of a typed er, refined lengths") << vee;
        DesignFile insulated = fortyTwenty();
        insulated.wire.insulation = kelvane::nec::Insulation{kelvane::nec::InsulationMaterial::Thhn, 2.82, 0};
        QTest::newRow("a flat top of THHN") << insulated;

        QTest::newRow("three bands, two traps a leg") << fortyTwentyFifteen();
        DesignFile fiveBands = fortyTwenty();
        fiveBands.necCheck = NecCheckSettings{kelvane::nec::Ground::AverageReal, 50.0};
        // Five bands take four traps, listed from the feed out and so from the highest resonance
        // down, and five sections with five resonances. The refined resonances differ slightly
        // from the bands, for example 3.6001 against 3.6, so mixing up the two lists would be
        // noticed.
        fiveBands.multiband = kelvane::design::MultibandValue{
            {3.6, 7.1, 14.2, 21.2, 28.5},
            {{33, 28.5, 200}, {47, 21.2, 150}, {68, 14.2, 250}, {150, 7.1, 999}},
            kelvane::design::MultibandLengthsToBuild{{2.5792, 0.7431, 1.2153, 4.1529, 8.5991},
                                                     {3.6001, 7.0998, 14.2003, 21.1995, 28.5012},
                                                     kelvane::nec::Ground::AverageReal, 75}};
        QTest::newRow("five bands with refined lengths, a V of PVC") << fiveBands;
        // The same design then gets the remaining groups. It now has two sets of refined lengths,
        // one for the two-band design and one inside "multiband", and they must not overwrite each
        // other.
        fiveBands.wire.shape = kelvane::nec::Shape::apexAngle(120);
        fiveBands.wire.insulation = kelvane::nec::Insulation{kelvane::nec::InsulationMaterial::Pvc, 2.8, 0};
        fiveBands.trapBuilder = coaxTrapSettings();
        fiveBands.lengthsToBuild = fortyTwentyRefined();
        QTest::newRow("five bands beside every other group") << fiveBands;
        DesignFile sixBands = fortyTwenty();
        // Six bands is the most the format takes, with five traps. A trap need not be resonant on
        // a band: 14.25 lies between 14.2 and 21.2, 10.125 between 7.1 and 14.2, and 5.35 halfway
        // between 3.6 and 7.1. Capacitors of 1 and 200 pF and a Q of 0 are ends of their ranges.
        sixBands.multiband = kelvane::design::MultibandValue{
            {1.85, 3.6, 7.1, 14.2, 21.2, 99.999},
            {{1, 99.999, 0}, {200, 21.2, 1}, {22.5, 14.25, 200}, {100, 10.125, 200}, {150, 5.35, 200}},
            std::nullopt};
        QTest::newRow("six bands, a trap between bands, values at their ends") << sixBands;
    }
    void writesAndReadsBackExactly()
    {
        QFETCH(DesignFile, file);
        const QByteArray bytes = writeDesignFile(file);
        const auto read = readDesignFile(bytes);
        // A failed check leaves the function, so the file is not dereferenced below when there is
        // none, and the reader's own message says why.
        QVERIFY2(read.ok(), qPrintable(read.problem));
        QCOMPARE(*read.file, file);
        // Writing again must give the same bytes. This catches a difference that comparing the
        // values would miss, such as another version number or another order of keys.
        QCOMPARE(writeDesignFile(*read.file), bytes);
    }

    void aFixtureReadsAsWrittenAndWritesTheSameBytes()
    {
        // A stored file guards against writer and reader changing together: a renamed key would
        // pass the round trip above but fail here.
        const QByteArray bytes = fixture("40-20-coax-trap.kelvane");
        const auto read = readDesignFile(bytes);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        QVERIFY(read.file->trapBuilder);
        // The expected settings live in coaxTrapSettings(), so the fixture and that function have
        // to be changed as a pair.
        QCOMPARE(*read.file->trapBuilder, coaxTrapSettings());
        QCOMPARE(read.file->inputs[Quantity::Q], 120.0);
        // The fixture has to be laid out exactly as the writer does it, indentation and line ends
        // included; one tidied by hand fails here although it reads well.
        QCOMPARE(writeDesignFile(*read.file), bytes);
    }

    void anInvertedVFixtureReadsAsWritten()
    {
        const QByteArray bytes = fixture("40-20-inverted-v.kelvane");
        const auto read = readDesignFile(bytes);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        QCOMPARE(read.file->wire.shape, kelvane::nec::Shape::apexAngle(120));
        QVERIFY(read.file->wire.insulation);
        // The extra parentheses keep the commas of the braces together; without them the macro
        // would take the pieces as separate arguments.
        QCOMPARE(*read.file->wire.insulation, (kelvane::nec::Insulation{kelvane::nec::InsulationMaterial::Other, 2.9, 3.2}));
        QCOMPARE(writeDesignFile(*read.file), bytes);
    }

    void writesTheOldestVersionThatHoldsTheFile()
    {
        // One file gains and loses groups step by step, and the version must follow what it holds
        // at that moment: the builder needs 2, refined lengths 3, a V or insulation 4. A file with
        // none of them stays readable for the oldest version.
        DesignFile file = fortyTwenty();
        // The line break in the pattern ends the number, so a version of 10 or more could not
        // match by its first digit.
        QVERIFY(writeDesignFile(file).contains("\"version\": 1\n"));
        QVERIFY(!writeDesignFile(file).contains("trapBuilder"));
        file.trapBuilder = TrapBuilderSettings{};
        QVERIFY(writeDesignFile(file).contains("\"version\": 2\n"));
        file.lengthsToBuild = fortyTwentyRefined();
        QVERIFY(writeDesignFile(file).contains("\"version\": 3\n"));
        // Without the builder the version stays at 3, because the lengths still need it: the
        // highest need decides, not the number of groups.
        file.trapBuilder.reset();
        QVERIFY(writeDesignFile(file).contains("\"version\": 3\n"));
        file.wire.shape = kelvane::nec::Shape::apexAngle(120);
        QVERIFY(writeDesignFile(file).contains("\"version\": 4\n"));
        // Shape and lengths go back first, so that the insulation is the one thing left that can
        // call for version 4.
        file.wire.shape = kelvane::nec::Shape::flatTop();
        file.lengthsToBuild.reset();
        file.wire.insulation = kelvane::nec::Insulation{kelvane::nec::InsulationMaterial::Ptfe, 1.6, 0};
        QVERIFY(writeDesignFile(file).contains("\"version\": 4\n"));
        // A flat top of bare wire writes no key for either.
        file.wire.insulation.reset();
        QVERIFY(!writeDesignFile(file).contains("shape") && !writeDesignFile(file).contains("insulation"));

        // A version 2 file without the builder is read, and written as version 1.
        const auto read = readDesignFile(withRootValue("version", 2));
        QVERIFY2(read.ok(), qPrintable(read.problem));
        QVERIFY(!read.file->trapBuilder);
    }

    void aDesignOfSeveralBandsIsVersionFive()
    {
        // The several bands alone raise the version to 5; this file has no lengths, builder
        // settings, V or insulation to do it.
        DesignFile file = fortyTwentyFifteen();
        const QByteArray bytes = writeDesignFile(file);
        QVERIFY(bytes.contains("\"version\": 5\n"));
        // The layout of the list is fixed as well: one band to a line, lowest first, with the
        // shortest digits that give the value, 7.1 and not 7.0999999999999996.
        QVERIFY2(bytes.contains("\"bands_MHz\": [\n            7.1,\n            14.2,\n            21.2\n        ]"),
                 bytes.constData());
        // The two-band design beside it is written as it always was.
        file.multiband.reset();
        QVERIFY(writeDesignFile(file).contains("\"version\": 1\n"));
    }

    // A Kelvane that reads up to version 4 meets a file of several bands: it
    // refuses it whole, saying a newer Kelvane wrote it, rather than open the
    // two-band design alone and lose the bands on the next save.
    void anOlderKelvaneRefusesADesignOfSeveralBands_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        // One row is made by today's writer and one is a stored file, so the refusal is checked on
        // both.
        QTest::newRow("written here") << writeDesignFile(fortyTwentyFifteen())
                                      << "it was written by a newer Kelvane (file version 5; this version reads versions up to 4)";
        QTest::newRow("the fixture") << fixture("80-10-five-bands.kelvane")
                                     << "it was written by a newer Kelvane (file version 5; this version reads versions up to 4)";
    }
    void anOlderKelvaneRefusesADesignOfSeveralBands()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        // The bytes must be good for the present reader first. Otherwise the refusal below could
        // come from a damaged or missing file and prove nothing.
        QVERIFY(readDesignFile(bytes).ok());
        // The second argument is the highest version the reader accepts, and 4 makes it act as the
        // older one.
        const auto older = readDesignFile(bytes, 4);
        QVERIFY(!older.ok());
        // Compared as a whole, unlike in refusesBadFiles(), since this sentence has to tell the
        // user that a newer program is needed.
        QCOMPARE(older.problem, problem);
        // What it keeps without the bands, it still reads.
        QVERIFY(readDesignFile(writeDesignFile(fortyTwenty()), 4).ok());
    }

    void aFixtureOfFiveBandsReadsAsWritten()
    {
        const QByteArray bytes = fixture("80-10-five-bands.kelvane");
        const auto read = readDesignFile(bytes);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        QVERIFY(read.file->multiband);
        // Parenthesised for the macro, as are the braces of the trap below. The order counts too:
        // the list must come back lowest band first.
        QCOMPARE(read.file->multiband->bandsMhz, (std::vector<double>{3.6, 7.1, 14.2, 21.2, 28.5}));
        QCOMPARE(read.file->multiband->traps.size(), std::size_t(4));
        // The last of the four traps, the farthest from the feed. Its capacitor, resonance and Q
        // are checked together, so two values read into each other's place would show.
        QCOMPARE(read.file->multiband->traps[3], (kelvane::calc::MultibandTrap{150, 7.1, 200}));
        QVERIFY(read.file->multiband->lengthsToBuild);
        QCOMPARE(read.file->multiband->lengthsToBuild->ground, kelvane::nec::Ground::AverageReal);
        QCOMPARE(read.file->multiband->lengthsToBuild->sectionsM.size(), std::size_t(5));
        QCOMPARE(writeDesignFile(*read.file), bytes);
    }

    void minusZeroReadsAsZero_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("zero");
        // The zero is written by toJson() as a plain 0 and the minus sign is put into the text
        // afterwards, which makes sure that it really stands in the file. The comma in the
        // expected text ends the number.
        QTest::newRow("an input") << withDesignValue("height_m", 0.0).replace("\"height_m\": 0", "\"height_m\": -0")
                                  << QByteArray("\"height_m\": 0,");
        // Here the expected text ends in a line break and not a comma, because the tail is the
        // last key of its group.
        QTest::newRow("a builder setting")
            << withTrapValue("coax", "tailLength_mm", 0.0).replace("\"tailLength_mm\": 0", "\"tailLength_mm\": -0")
            << QByteArray("\"tailLength_mm\": 0\n");
    }
    void minusZeroReadsAsZero()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, zero);
        // Makes sure the replacement found its place. If the layout changed, the file would hold a
        // plain 0 and the test would pass without testing anything.
        QVERIFY(bytes.contains("-0"));
        const auto read = readDesignFile(bytes);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        const QByteArray written = writeDesignFile(*read.file);
        QVERIFY2(written.contains(zero), written.constData());
        // Looks through the whole file, so a minus zero cannot have survived under some other key
        // either.
        QVERIFY(!written.contains("-0"));
    }

    void writesNumbersWithEveryDigitAndNoLocale()
    {
        // A German locale must not turn the numbers into "14,15".
        const QLocale previous;
        // A default-constructed QLocale, like the copy saved just above, follows this setting, so
        // code that formats through the default would now write a decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray bytes = writeDesignFile(fortyTwenty());
        // Restored before the first check, because a failed check leaves the function and the
        // German locale would stay for the tests after this one.
        QLocale::setDefault(previous);
        QVERIFY2(bytes.contains("\"f1_MHz\": 7.05,"), bytes.constData());
        QVERIFY(bytes.contains("\"angleA_deg\": 53.51,"));
        QVERIFY(bytes.contains("\"format\": \"kelvane-design\""));
        QVERIFY(bytes.contains("\"version\": 1"));
    }

    void refusesBadFiles_data()
    {
        // The second column is a part of the message, not the whole of it, so a row can quote just
        // the words that matter to it.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << QByteArray() << "it is not valid JSON";
        QTest::newRow("not JSON, with where")
            << QByteArray("{\n  \"format\": \"kelvane-design\",\n  \"version\": 1,,\n}") << "(unterminated object at line 3, column 16)";
        // The text ends right after a line break, so the place reported is the start of a line
        // that has nothing on it.
        QTest::newRow("cut short") << QByteArray("{\n  \"format\": \"kelvane-design\",\n")
                                   << "(unterminated object at line 3, column 1)";
        QTest::newRow("a list") << QByteArray("[1, 2]") << "it is not a Kelvane design file";
        QTest::newRow("no format") << withRootValue("format", QJsonValue::Undefined)
                                   << "the key “format” is missing";
        QTest::newRow("another format") << withRootValue("format", QStringLiteral("qucs"))
                                        << "its format is “qucs”";
        // One above the newest version known. When the format gains a version, both numbers in
        // this row have to move up.
        QTest::newRow("newer version") << withRootValue("version", 6)
                                       << "written by a newer Kelvane (file version 6; this version reads versions up to 5)";
        // 0, text and 1.5 are treated like no version at all: it must be a whole number from 1 up,
        // and "1" in quotes is not converted.
        QTest::newRow("version 0") << withRootValue("version", 0) << "its version is missing";
        QTest::newRow("version as text") << withRootValue("version", QStringLiteral("1"))
                                         << "its version is missing";
        QTest::newRow("version 1.5") << withRootValue("version", 1.5) << "its version is missing";
        QTest::newRow("no design") << withRootValue("design", QJsonValue::Undefined) << "the key “design” is missing";
        QTest::newRow("design a number") << withRootValue("design", 3) << "“design” must be a group of keys";
        QTest::newRow("unknown key") << withRootValue("colour", QStringLiteral("red"))
                                     << "the key “colour” is not part of a design file";
        // The group is empty, so its own keys are missing too, but the version is what must be
        // reported: a user cannot mend that by adding keys.
        QTest::newRow("the builder's settings in a version 1 file")
            << withRootValue("trapBuilder", QJsonObject{})
            << "the key “trapBuilder” needs version 2 of the format, and the file says version 1";
        // Key names are matched with their case: the correct f1_MHz is still in the file, and the
        // extra f1_Mhz is refused instead of being ignored.
        QTest::newRow("misspelt input") << withDesignValue("f1_Mhz", 14.0)
                                        << "the key “design.f1_Mhz” is not part of a design file";
        // For an input the message gives both names, the key in the file and the label in the
        // window, and both are part of the match.
        QTest::newRow("missing input") << withDesignValue("height_m", QJsonValue::Undefined)
                                       << "the key “design.height_m” (“Antenna heigth over ground”) is missing";
        QTest::newRow("text for a number") << withDesignValue("f2_MHz", QStringLiteral("21.2"))
                                           << "“design.f2_MHz” (“Enter highest frequency (f2)”) must be a number, not text";
        QTest::newRow("null for a number") << withDesignValue("Q", QJsonValue::Null) << "must be a number, not null";
        QTest::newRow("too large for the field") << withDesignValue("f1_MHz", 100.0)
                                                 << "“Enter lowest frequency (f1)” cannot be 100: the field takes 0.000 to 99.999";
        QTest::newRow("negative") << withDesignValue("wireDiameter_mm", -2.0)
                                  << "“Antenna wire diameter” cannot be -2: the field takes 0.00 to 9.99";
        // 14.1504 is well inside the range, so the decimals are the reason. Rounding it to 14.150
        // would show one number and keep another.
        QTest::newRow("more decimals than shown") << withDesignValue("f1_MHz", 14.1504)
                                                  << "“Enter lowest frequency (f1)” cannot be 14.1504: the field shows at most 3 decimals";
        QTest::newRow("Q is whole") << withDesignValue("Q", 150.5)
                                   << "“Assumed Q” cannot be 150.5: the field takes whole numbers only";
        // The capacitor starts at 1.0, not 0, so 0.5 is too small although it is positive and has
        // a single decimal.
        QTest::newRow("capacitor below its spin edit") << withDesignValue("capacitor_pF", 0.5)
                                                       << "“Trap capcacitor” cannot be 0.5: the field takes 1.0 to 200.0";
        // A hundredth above the end, the smallest step the field has; 180 itself is accepted, as
        // the round trip shows.
        QTest::newRow("angle above its spin edit") << withDesignValue("angleB_deg", 180.01)
                                                   << "“B in degrees” cannot be 180.01: the field takes 1.00 to 180.00";
        QTest::newRow("angle with three decimals") << withDesignValue("angleA_deg", 65.001)
                                                   << "“A in degrees” cannot be 65.001: the field shows at most 2 decimals";
        QTest::newRow("a number too large for a double")
            << QByteArray(withDesignValue("f1_MHz", 14.0).replace("\"f1_MHz\": 14", "\"f1_MHz\": 1e999"))
            << "it is not valid JSON (illegal number at line 7";
        // The check's settings need no raised version: the base says version 1, and the complaint
        // is about the value.
        QTest::newRow("unknown ground") << withRootValue("necCheck", QJsonObject{{"ground", "mud"}})
                                        << "“necCheck.ground” must be \"free\", \"perfect\" or \"average\"";
        QTest::newRow("reference of 0 ohms") << withRootValue("necCheck", QJsonObject{{"referenceImpedance_ohm", 0}})
                                             << "“necCheck.referenceImpedance_ohm” must be a number of ohms from 1 to 1000";
        QTest::newRow("unknown key of the check") << withRootValue("necCheck", QJsonObject{{"frequency", 1}})
                                                  << "the key “necCheck.frequency” is not part of a design file";

        // What the file quotes back stays printable and on one line.
        QTest::newRow("a format with a control character")
            << withRootValue("format", QStringLiteral("kelvane\u001edesign"))
            << "its format is “kelvane\\u001Edesign”";
        QTest::newRow("a key with a line break") << withRootValue("f1\nMHz", 1)
                                                 << "the key “f1\\u000AMHz” is not part of a design file";
        // U+202E turns the direction of the text after it. Printed as it is, it could make the
        // message read differently from what it says, so it too appears as its code.
        QTest::newRow("a key that overrides the direction") << withRootValue("\u202Ekey", 1)
                                                            << "the key “\\u202Ekey” is not part of";
        // A long key is cut to its first 60 characters and an ellipsis, so the file cannot fill
        // the message with its own text.
        QTest::newRow("a key of a thousand characters")
            << withRootValue(QByteArray(1000, 'k').constData(), 1)
            << "the key “" + QString(60, QLatin1Char('k')) + "…” is not part of a design file";

        // The trap builder's settings, checked as its fields and lists take them.
        QTest::newRow("builder: not a group") << withRootValue("version", 2).replace(
            "\"version\": 2", "\"version\": 2, \"trapBuilder\": [1]")
                                              << "“trapBuilder” must be a group of keys, not a list";
        // Which page is shown has no default when the section is present: a section must be
        // complete or be left out.
        QTest::newRow("builder: no page") << withTrapValue("", "trap", QJsonValue::Undefined)
                                          << "the key “trapBuilder.trap” is missing";
        QTest::newRow("builder: an unknown page") << withTrapValue("", "trap", QStringLiteral("toroid"))
                                                  << "“trapBuilder.trap” must be \"coil\" or \"coax\"";
        QTest::newRow("builder: no coil") << withTrapValue("", "coil", QJsonValue::Undefined)
                                          << "the key “trapBuilder.coil” is missing";
        QTest::newRow("builder: an unknown group") << withTrapValue("", "toroid", QJsonObject{})
                                                   << "the key “trapBuilder.toroid” is not part of a design file";
        QTest::newRow("coil: a list") << withTrapValue("", "coil", QJsonArray{1, 2})
                                      << "“trapBuilder.coil” must be a group of keys, not a list";
        QTest::newRow("coil: a misspelt key") << withTrapValue("coil", "pitch_in", 0.1)
                                              << "the key “trapBuilder.coil.pitch_in” is not part of a design file";
        QTest::newRow("coil: a missing key") << withTrapValue("coil", "wireOuter_mm", QJsonValue::Undefined)
                                             << "the key “trapBuilder.coil.wireOuter_mm” is missing";
        QTest::newRow("coil: text for a number")
            << withTrapValue("coil", "formDiameter_mm", QStringLiteral("32"))
            << "“trapBuilder.coil.formDiameter_mm” (“Form outer diameter (mm)”) must be a number, not text";
        // 1000 is past 999.9, the most that the field's four digits hold. The message adds the
        // label because a user knows the setting by it.
        QTest::newRow("coil: too large for the field")
            << withTrapValue("coil", "formDiameter_mm", 1000)
            << "“trapBuilder.coil.formDiameter_mm” (“Form outer diameter (mm)”) cannot be 1000: the field takes 0.0 to 999.9";
        QTest::newRow("coil: more decimals than the field shows")
            << withTrapValue("coil", "pitch_mm", 3.125)
            << "“trapBuilder.coil.pitch_mm” (“Pitch, turn to turn (mm)”) cannot be 3.125: the field shows at most 2 decimals";
        // The lead is kept in whole millimetres, so a half is refused with the wording used for Q.
        QTest::newRow("coil: a lead of part of a millimetre")
            << withTrapValue("coil", "leadLength_mm", 12.5)
            << "“trapBuilder.coil.leadLength_mm” (“Each lead (mm)”) cannot be 12.5: the field takes whole numbers only";
        QTest::newRow("coil: null for a number") << withTrapValue("coil", "wireBare_mm", QJsonValue::Null)
                                                 << "“trapBuilder.coil.wireBare_mm” (“Bare diameter (mm)”) must be a number, not null";
        // The list of names is closed. The message gives its first and last entry and the way out,
        // "custom".
        QTest::newRow("coil: a wire not in the list") << withTrapValue("coil", "wire", QStringLiteral("AWG 40"))
                                                      << "“trapBuilder.coil.wire” must be a name of the builder's list (“AWG 10” to “3.0 mm”) or \"custom\"";
        // The file keeps the figures beside the name, and the two must agree. The default coil is
        // wound with AWG 14, whose bare diameter is 1.628, so 2 contradicts the name and the
        // reader does not guess which of them was meant.
        QTest::newRow("coil: a preset with other figures")
            << withTrapValue("coil", "wireBare_mm", 2.0)
            << "“trapBuilder.coil.wireBare_mm” is 2, but “AWG 14” is 1.628 there; give \"custom\" as “trapBuilder.coil.wire” for figures of your own";
        QTest::newRow("coil: close-wound as text") << withTrapValue("coil", "closeWound", QStringLiteral("yes"))
                                                   << "“trapBuilder.coil.closeWound” must be true or false, not text";
        QTest::newRow("coil: an unknown form") << withTrapValue("coil", "formMaterial", QStringLiteral("wood"))
                                               << "“trapBuilder.coil.formMaterial” must be \"air\", \"ptfe\" or \"pvc\"";
        // The words are matched with their case, so a capital letter makes an unknown value.
        QTest::newRow("coil: an unknown conductor") << withTrapValue("coil", "conductor", QStringLiteral("Copper"))
                                                    << "“trapBuilder.coil.conductor” must be \"copper\" or \"aluminium\"";
        QTest::newRow("coax: a negative tail")
            << withTrapValue("coax", "tailLength_mm", -5)
            << "“trapBuilder.coax.tailLength_mm” (“Tail at each end (mm)”) cannot be -5: the field takes 0 to 9999";
        // The cables follow the same rule as the wires: the default cable is RG-58 with 4.9 mm,
        // and 5 does not match.
        QTest::newRow("coax: a preset cable with another diameter")
            << withTrapValue("coax", "cableOuterDiameter_mm", 5)
            << "“trapBuilder.coax.cableOuterDiameter_mm” is 5, but “RG-58” is 4.9 there";
        QTest::newRow("coax: a cable as a number") << withTrapValue("coax", "cable", 58)
                                                   << "“trapBuilder.coax.cable” must be a name of the builder's list (“RG-58” to “RG-213”) or \"custom\"";
        // 1000 is also not the figure of the default cable, but the field's range is what must be
        // reported.
        QTest::newRow("coax: a capacitance too large for the field")
            << withTrapValue("coax", "cableCapacitance_pF_per_m", 1000)
            << "“trapBuilder.coax.cableCapacitance_pF_per_m” (“Capacitance (pF/m)”) cannot be 1000: the field takes 0.0 to 999.9";
        // These add to the table begun above, so they have to run after its columns are set up.
        badRefinedLengths();
        badWireAsHung();
        badMultiband();
    }
    void refusesBadFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const auto read = readDesignFile(bytes);
        QVERIFY(!read.ok());
        // On failure the message actually given is printed, which shows at once whether another
        // rule was hit first.
        QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
        // One line, with nothing in it that the user cannot see.
        for (const char32_t c : read.problem.toUcs4())
            QVERIFY2(QChar::isPrint(c), qPrintable(read.problem));
    }

    void loadNamesTheFileAndRefusesAHugeOneUnparsed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.kelvane"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Valid JSON all the same: only its size refuses it.
        QByteArray bytes = writeDesignFile(DesignFile{});
        // JSON allows spaces after the end. With as many as the limit itself, the file is over it
        // by exactly the length of the design in front of them.
        bytes.append(QByteArray(kelvane::designfile::largestFile, ' '));
        file.write(bytes);
        // Closing writes out what is still buffered; without it the file on disk could be shorter
        // than the limit when it is loaded.
        file.close();
        const auto read = kelvane::designfile::loadDesignFile(path);
        QVERIFY(!read.ok());
        QCOMPARE(read.problem, QStringLiteral("“huge.kelvane” cannot be opened: it is larger than 1 MiB, far more "
                                              "than any design file."));

        // Loading puts the file's name, without its folder, in front of the reason, in the same
        // form for each cause.
        const auto missing = kelvane::designfile::loadDesignFile(dir.filePath(QStringLiteral("none.kelvane")));
        QCOMPARE(missing.problem, QStringLiteral("“none.kelvane” cannot be opened: there is no such file."));
        const auto folder = kelvane::designfile::loadDesignFile(dir.path());
        // The end alone is compared, because the name of the temporary folder differs from run to
        // run.
        QVERIFY(folder.problem.endsWith(QStringLiteral("cannot be opened: it is not a file.")));
    }

    void saveReplacesTheFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dipole.kelvane"));
        // An empty text means the save succeeded; a problem comes back as a sentence instead.
        QCOMPARE(kelvane::designfile::saveDesignFile(path, DesignFile{}), QString());
        // The second save meets an existing file. It is a different design, so the load below
        // tells a replaced file from one that was left alone.
        QCOMPARE(kelvane::designfile::saveDesignFile(path, fortyTwenty()), QString());
        const auto read = kelvane::designfile::loadDesignFile(path);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        QCOMPARE(*read.file, fortyTwenty());
        // Nothing but the file is left behind in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dipole.kelvane")});
    }

    void aFailedSaveLeavesTheOldFile()
    {
        QTemporaryDir dir;
        // A folder where the file should be: the save cannot replace it.
        const QString path = dir.filePath(QStringLiteral("taken.kelvane"));
        // The folder takes the very name the save will use, which makes it fail without changing
        // permissions, something that would not hold for a privileged user.
        QVERIFY(QDir().mkpath(path));
        const QString problem = kelvane::designfile::saveDesignFile(path, DesignFile{});
        // The reason after the colon is left open, since its wording may depend on the system.
        QVERIFY2(problem.startsWith(QStringLiteral("“taken.kelvane” cannot be saved: ")), qPrintable(problem));
        QVERIFY(QFileInfo(path).isDir());
        // The filter leaves out folders, so the list is empty as long as the failed save has not
        // left a temporary file behind, hidden or not.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
};

// The tests need no window, so the program runs with a core application and works on machines
// without a display.
QTEST_GUILESS_MAIN(TestDesignFile)
#include "tst_designfile.moc"
