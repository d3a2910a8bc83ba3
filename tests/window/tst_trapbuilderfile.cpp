/*
 * Takes the trap builder's settings through the places they pass: a design file on disk, the
 * builder's fields and results, the file saved again, and the JSON printed by the command-line
 * program. The helpers make files with known settings, answer the dialogs and run the program;
 * each test writes a file to a temporary folder, opens it in a window fixture and compares. The
 * decimal separator and the dialog hooks are services, put in place before each fixture is built.
 */
#include "trapbuilderdriving.h"
#include "windowfixture.h"

#include "app/designfile/designfile.h"
#include "app/designfile/designfileactions.h"
#include "app/designfile/filechoices.h"
#include "app/trapbuilder/trapbuilderwindow.h"
#include "calc/trapbuilder.h"
#include "controls/numberformatting.h"
#include "tests/designfile/testdesignfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using kelvane::trapbuilder::TrapBuilderWindow;

using kelvane::calc::Quantity;
using kelvane::calc::TrapBuilderSettings;
using kelvane::calc::TrapKind;
using kelvane::designfile::DesignFile;

Q_DECLARE_METATYPE(kelvane::designfile::DesignFile)
Q_DECLARE_METATYPE(kelvane::calc::TrapBuilderSettings)

using kelvane::testdesignfiles::coaxTrapSettings;
using kelvane::testdesignfiles::designOf;
using kelvane::testdesignfiles::readAll;
using kelvane::testdesignfiles::writeFile;

namespace {

// Takes the file by value, so the caller's copy stays as it was. The settings are optional in a
// DesignFile: setting them is what gives the written file its trapBuilder section, which a default
// DesignFile goes without.
DesignFile withBuilder(DesignFile file, const TrapBuilderSettings& settings)
{
    file.trapBuilder = settings;
    return file;
}

// A coil of the user's own wire on PTFE, and RG-213 on a wide pipe.
TrapBuilderSettings ownWire()
{
    TrapBuilderSettings s;
    // An empty preset stands for a wire of the user's own: the list then reads “Other wire”, and
    // the diameters below describe it.
    s.coil.wirePreset.clear();
    s.coil.wireBareMm = 2.5;
    s.coil.wireOuterMm = 2.75;
    s.coil.pitchMm = 5.25;
    s.coil.formDiameterMm = 60;
    s.coil.form = kelvane::calc::FormMaterial::Ptfe;
    s.coil.leadLengthMm = 0;
    s.coax.cablePreset = "RG-213";
    s.coax.picofaradsPerMetre = 101;
    s.coax.cableOuterMm = 10.3;
    s.coax.formDiameterMm = 110;
    s.coax.tailLengthMm = 0;
    return s;
}

// A pitch under the wire: the builder refuses the coil.
TrapBuilderSettings refusedCoil()
{
    TrapBuilderSettings s;
    s.coil.pitchMm = 1.5;
    return s;
}

// The dialogs answered by the test.
struct Choices {
    // The hooks read the paths when they are called, so a test can set savePath just before it
    // saves. They hold this, so a Choices must stay where it was made and outlast the windows that
    // may call it; the tests declare it before their fixture, which is then destroyed first.
    Choices()
        : m_services([this](kelvane::Services& s) {
            s.hooks.edit<kelvane::designfile::FileChoiceHooks>().openPath = [this](QWidget*, const QString&) { return openPath; };
            s.hooks.edit<kelvane::designfile::FileChoiceHooks>().savePath = [this](QWidget*, const QString&) { return savePath; };
            // Any question about unsaved changes is answered with Discard, so a modified window
            // does not keep the next file from being tried.
            s.hooks.edit<kelvane::designfile::FileChoiceHooks>().askUnsaved = [](QWidget*, const QString&) { return kelvane::designfile::UnsavedChoice::Discard; };
            s.showFileProblem = [this](QWidget*, const QString& message) { problems << message; };
        })
    {
    }

    QString openPath;
    QString savePath;
    QStringList problems;

private:
    const kelvane::ScopedServices m_services;
};

QString fieldText(const TrapBuilderWindow& builder, const char* name)
{
    return builder.findChild<TDecimalNumberEdit*>(QString::fromLatin1(name))->text();
}

// Makes a file with one wrong value: the writer's output for default settings, with one key of one
// group replaced. Objects taken out of a QJsonObject are copies, so the changed group has to be
// put back into its section and the section into the root, or the change would be lost. With
// “coil”, “pitch_mm” and 3.125, trapBuilder.coil.pitch_mm becomes 3.125 and the other values stay
// valid.
QByteArray withTrapValue(const char* group, const char* key, const QJsonValue& value)
{
    QJsonObject root =
        QJsonDocument::fromJson(kelvane::designfile::writeDesignFile(withBuilder(DesignFile{}, TrapBuilderSettings{})))
            .object();
    QJsonObject section = root.value(QStringLiteral("trapBuilder")).toObject();
    QJsonObject inner = section.value(QLatin1String(group)).toObject();
    inner.insert(QLatin1String(key), value);
    section.insert(QLatin1String(group), inner);
    root.insert(QStringLiteral("trapBuilder"), section);
    return QJsonDocument(root).toJson();
}

// Runs the real program on the file and returns the JSON object it prints. The result is empty if
// the program does not start, takes more than a minute, exits with an error or prints something
// else. The caller has to check for that, as a lookup in an empty object raises no error.
QJsonObject commandLineResults(const QString& path)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the display variables taken away, the run has to work without a display, even when the
    // tests themselves have one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANE_PROGRAM), {QStringLiteral("--results"), path});
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(program.readAllStandardOutput()).object();
}

// The rows decide which branches of the test run: a refused trap leads to the checks for null and
// a dash, one that can be built to the comparison of its numbers. Coil and coax are judged
// separately, so a file whose coil is refused can still have coax results to compare.
void addFilesWithTheBuilder()
{
    QTest::addColumn<DesignFile>("file");
    QTest::newRow("the defaults, the builder's too") << withBuilder(DesignFile{}, TrapBuilderSettings{});
    QTest::newRow("7.05/14.2 MHz, a coax trap shown")
        << withBuilder(designOf(7.05, 14.2, 2, 10, 75, 120, 53.51, 69.01), coaxTrapSettings());
    QTest::newRow("28.5/29.7 MHz, a wire of one's own")
        << withBuilder(designOf(28.5, 29.7, 1.5, 12.5, 12.3, 150, 90.5, 1.25), ownWire());
    QTest::newRow("a coil the builder refuses") << withBuilder(DesignFile{}, refusedCoil());
    QTest::newRow("an inductance too large for its field: no trap to build")
        << withBuilder(designOf(1, 1.5, 2, 6, 1, 200, 65, 35), coaxTrapSettings());
}

} // namespace

// Design files that keep the trap builder's settings, in the window: what the
// builder shows of a file's settings, what it puts into a saved file, and
// that the command line prints what it shows.
class TestTrapBuilderFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test and each data row, and cleanup() after it, while the
    // test object lives on; hence the optional, filled and emptied each time. Texts such as the
    // “3.5” typed and the “32.0” expected below rely on the point.
    void init() { m_point.emplace(withSeparator(QLatin1Char('.'))); }
    void cleanup() { m_point.reset(); }

    // Four rows: two files, each opened with the builder already on screen and before it has been
    // opened. In the first case the open builder has to take over new settings; in the second it
    // has to start from those the window got from the file.
    void theBuilderShowsTheFilesSettingsAndSavesThemBack_data()
    {
        QTest::addColumn<DesignFile>("file");
        QTest::addColumn<bool>("builderOpenBefore");
        for (const bool before : {false, true}) {
            const char* when = before ? "builder already open" : "builder opened after";
            QTest::addRow("%s, 7.05/14.2 MHz", when)
                << withBuilder(designOf(7.05, 14.2, 2, 10, 75, 120, 53.51, 69.01), coaxTrapSettings()) << before;
            QTest::addRow("%s, own wire", when)
                << withBuilder(designOf(28.5, 29.7, 1.5, 12.5, 12.3, 150, 90.5, 1.25), ownWire()) << before;
        }
    }
    void theBuilderShowsTheFilesSettingsAndSavesThemBack()
    {
        QFETCH(DesignFile, file);
        QFETCH(bool, builderOpenBefore);
        QTemporaryDir dir;
        Choices choices;
        const QString source = dir.filePath(QStringLiteral("source.kelvane"));
        const QByteArray bytes = kelvane::designfile::writeDesignFile(file);
        writeFile(source, bytes);

        WindowFixture fixture;
        if (builderOpenBefore)
            openBuilder(fixture);
        QVERIFY(fixture.window().designFileActions().openFile(source));
        QVERIFY(choices.problems.isEmpty());
        TrapBuilderWindow* builder = openBuilder(fixture);
        const TrapBuilderSettings& s = *file.trapBuilder;
        QCOMPARE(builder->settings(), s);
        QCOMPARE(builder->findChild<QTabWidget*>("pages")->currentIndex(), s.kind == TrapKind::Coax ? 1 : 0);
        const auto* wire = builder->findChild<QComboBox*>("wirePreset");
        // The wire list's entry may go on after the preset's name, so its start is compared; a
        // cable's entry is the name alone.
        QVERIFY2(s.coil.wirePreset.empty() ? wire->currentText() == QStringLiteral("Other wire")
                                           : wire->currentText().startsWith(QString::fromStdString(s.coil.wirePreset)),
                 qPrintable(wire->currentText()));
        QCOMPARE(builder->findChild<QComboBox*>("cable")->currentText(),
                 s.coax.cablePreset.empty() ? QStringLiteral("Other cable") : QString::fromStdString(s.coax.cablePreset));
        // Fields are compared as text, with the decimals each one shows: a form of 60 mm reads
        // 60.0 with one decimal, a pitch of 5.25 mm reads 5.25 with two.
        QCOMPARE(fieldText(*builder, "formDiameter"), kelvane::formatForUser(s.coil.formDiameterMm, 1));
        QCOMPARE(fieldText(*builder, "wireOuter"), kelvane::formatForUser(s.coil.wireOuterMm, 3));
        QCOMPARE(fieldText(*builder, "pitch"), kelvane::formatForUser(s.coil.pitchMm, 2));
        QCOMPARE(fieldText(*builder, "capacitancePerMetre"), kelvane::formatForUser(s.coax.picofaradsPerMetre, 1));
        QCOMPARE(fieldText(*builder, "tailLength"), kelvane::formatForUser(s.coax.tailLengthMm, 0));
        QCOMPARE(builder->findChild<QCheckBox*>("closeWound")->isChecked(), s.coil.closeWound);
        // A close-wound coil has its pitch field switched off, yet the file's pitch must still
        // stand in it, as compared above.
        QCOMPARE(builder->findChild<TDecimalNumberEdit*>("pitch")->isEnabled(), !s.coil.closeWound);
        // Its results are those of the file's settings for the file's design.
        QCOMPARE(builder->design(), fixture.window().trapDesign());
        // Worked out afresh from the file's settings and the design the builder holds now, so that
        // results left over from before the file was opened show up as a difference.
        const auto expected = kelvane::calc::buildTrap(s, builder->design());
        QCOMPARE(builder->results().coil.turns, expected.coil.turns);
        QCOMPARE(builder->results().coax.turns, expected.coax.turns);
        // Filling the fields from a file is no change by the user and must not mark the window as
        // modified.
        QVERIFY(!fixture.window().isWindowModified());

        // Save, open in a new window, save: the same bytes each time.
        choices.savePath = dir.filePath(QStringLiteral("first.kelvane"));
        QVERIFY(fixture.window().designFileActions().saveAs());
        // Bytes and not just values: number format and key order have to come out the same too, so
        // that saving an unchanged design leaves the file as it was.
        QCOMPARE(readAll(choices.savePath), bytes);
        WindowFixture second;
        QVERIFY(second.window().designFileActions().openFile(choices.savePath));
        QCOMPARE(second.fieldTexts(), fixture.fieldTexts());
        QVERIFY(second.window().designFileActions().save());
        QCOMPARE(readAll(choices.savePath), bytes);
    }

    void aFileWithoutTheSettingsOpensTheBuildersDefaults()
    {
        QTemporaryDir dir;
        Choices choices;
        const QString with = dir.filePath(QStringLiteral("with.kelvane"));
        const QString without = dir.filePath(QStringLiteral("without.kelvane"));
        writeFile(with, kelvane::designfile::writeDesignFile(withBuilder(DesignFile{}, ownWire())));
        const QByteArray plain = kelvane::designfile::writeDesignFile(designOf(7.05, 14.2, 2, 10, 75, 200, 53.51, 69.01));
        writeFile(without, plain);

        WindowFixture fixture;
        // The file with its own wire goes first, so the builder holds that wire when the second
        // file comes. Opening a file without the section must then put the defaults back;
        // otherwise the first file's wire would be shown with a design it does not belong to.
        QVERIFY(fixture.window().designFileActions().openFile(with));
        TrapBuilderWindow* builder = openBuilder(fixture);
        QCOMPARE(builder->settings(), ownWire());
        QVERIFY(fixture.window().designFileActions().openFile(without));
        QCOMPARE(builder->settings(), TrapBuilderSettings{});
        QCOMPARE(fieldText(*builder, "formDiameter"), QStringLiteral("32.0"));
        QVERIFY(!fixture.window().isWindowModified());
        // Saved as it came: without the builder, in the version of the file.
        QVERIFY(fixture.window().designFileActions().save());
        QCOMPARE(readAll(without), plain);
    }

    // The column “kept” says whether the builder's settings belong in the file afterwards. Just
    // looking at the builder leaves the file without them; typing, choosing a page or a wire, or
    // using the coil makes them part of the design.
    void usingTheBuilderKeepsItsSettings_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("kept");
        QTest::newRow("only opened") << "open" << false;
        QTest::newRow("a pitch typed") << "pitch" << true;
        QTest::newRow("the coax page chosen") << "page" << true;
        QTest::newRow("a wire chosen from the list") << "wire" << true;
        QTest::newRow("the coil's Q used in the design") << "useCoil" << true;
    }
    void usingTheBuilderKeepsItsSettings()
    {
        QFETCH(QString, action);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        Choices choices;
        const QString path = dir.filePath(QStringLiteral("dipole.kelvane"));
        writeFile(path, kelvane::designfile::writeDesignFile(DesignFile{}));
        WindowFixture fixture;
        QVERIFY(fixture.window().designFileActions().openFile(path));
        TrapBuilderWindow* builder = openBuilder(fixture);
        QVERIFY(!fixture.window().isWindowModified());
        activate(builder);
        // The row “open” matches none of these, so nothing is done. Setting an index emits
        // currentChanged() when it differs from the present one, so the page and wire rows need an
        // index other than the one a new builder shows.
        if (action == QLatin1String("pitch"))
            fixture.typeInto(builder->findChild<TDecimalNumberEdit*>("pitch"), QStringLiteral("3.5"));
        else if (action == QLatin1String("page"))
            builder->findChild<QTabWidget*>("pages")->setCurrentIndex(1);
        else if (action == QLatin1String("wire"))
            builder->findChild<QComboBox*>("wirePreset")->setCurrentIndex(2);
        else if (action == QLatin1String("useCoil"))
            QTest::mouseClick(builder->findChild<QPushButton*>("useCoil"), Qt::LeftButton);

        // A change of the builder is a change of the design: the title shows
        // it, and closing would ask.
        QCOMPARE(fixture.window().isWindowModified(), kept);
        QVERIFY(fixture.window().designFileActions().save());
        const QByteArray saved = readAll(path);
        QCOMPARE(saved.contains("\"trapBuilder\""), kept);
        const auto read = kelvane::designfile::readDesignFile(saved);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        // Without the section the optional is empty and must not be dereferenced, so the settings
        // are compared in the kept rows alone.
        if (kept)
            QCOMPARE(*read.file->trapBuilder, builder->settings());
        QVERIFY(!fixture.window().isWindowModified());
    }

    void aBadSectionChangesNeitherWindow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The message quotes the file name, so this has to match the name the test writes. In the
        // first row, 3.125 has one decimal more than the pitch field shows; as an exact binary
        // fraction it can be quoted back just as it was given.
        const QString start = QStringLiteral("“bad.kelvane” cannot be opened: ");
        // The builder's groups come after the design: none of the design may
        // have been applied either.
        QTest::newRow("a pitch with three decimals")
            << withTrapValue("coil", "pitch_mm", 3.125)
            << start + "“trapBuilder.coil.pitch_mm” (“Pitch, turn to turn (mm)”) cannot be 3.125: the field shows at "
                       "most 2 decimals.";
        QTest::newRow("the last value of the coax trap")
            << withTrapValue("coax", "tailLength_mm", QStringLiteral("long"))
            << start + "“trapBuilder.coax.tailLength_mm” (“Tail at each end (mm)”) must be a number, not text.";
        QTest::newRow("an unknown cable") << withTrapValue("coax", "cable", QStringLiteral("RG-6"))
                                          << start + "“trapBuilder.coax.cable” must be a name of the builder's list "
                                                     "(“RG-58” to “RG-213”) or \"custom\".";
    }
    void aBadSectionChangesNeitherWindow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        Choices choices;
        const QString good = dir.filePath(QStringLiteral("good.kelvane"));
        // The good file has a design of its own, while the bad ones carry the default design, so a
        // design applied in part would show in the window's fields.
        writeFile(good, kelvane::designfile::writeDesignFile(
                            withBuilder(designOf(7.05, 14.2, 2, 10, 75, 120, 53.51, 69.01), coaxTrapSettings())));
        WindowFixture fixture;
        QVERIFY(fixture.window().designFileActions().openFile(good));
        TrapBuilderWindow* builder = openBuilder(fixture);
        activate(builder);
        // Typed after the file was opened, so the window holds a change that is not on disk. The
        // texts and settings noted next include it: a refused file must leave the change and the
        // modified mark in place.
        fixture.typeInto(builder->findChild<TDecimalNumberEdit*>("tailLength"), QStringLiteral("90"));
        const TrapBuilderSettings settings = builder->settings();
        const QMap<QString, QString> texts = fixture.fieldTexts();
        const QString turns = shown(*builder, "coaxTurns");
        QVERIFY(fixture.window().isWindowModified());

        const QString bad = dir.filePath(QStringLiteral("bad.kelvane"));
        writeFile(bad, bytes);
        QVERIFY(!fixture.window().designFileActions().openFile(bad));
        QCOMPARE(choices.problems, QStringList{message});
        QCOMPARE(builder->settings(), settings);
        QCOMPARE(shown(*builder, "coaxTurns"), turns);
        QCOMPARE(fixture.fieldTexts(), texts);
        QVERIFY(fixture.window().isWindowModified());
        // Had the path moved to the bad file, the next save would overwrite that file with the
        // good design.
        QCOMPARE(fixture.window().designFileActions().filePath(), QFileInfo(good).absoluteFilePath());
    }

    void theCommandLinePrintsWhatTheBuilderShows_data() { addFilesWithTheBuilder(); }
    void theCommandLinePrintsWhatTheBuilderShows()
    {
        QFETCH(DesignFile, file);
        QTemporaryDir dir;
        Choices choices;
        const QString path = dir.filePath(QStringLiteral("design.kelvane"));
        writeFile(path, kelvane::designfile::writeDesignFile(file));
        WindowFixture fixture;
        QVERIFY(fixture.window().designFileActions().openFile(path));
        TrapBuilderWindow* builder = openBuilder(fixture);

        const QJsonObject printed = commandLineResults(path).value(QStringLiteral("trapBuilder")).toObject();
        // Checked first, because an empty object means that the program failed or printed no
        // section, and missing keys read as zero or empty text further down.
        QVERIFY(!printed.isEmpty());
        QCOMPARE(printed.value(QStringLiteral("trap")).toString(),
                 file.trapBuilder->kind == TrapKind::Coax ? QStringLiteral("coax") : QStringLiteral("coil"));
        const QJsonObject d = printed.value(QStringLiteral("design")).toObject();
        // A missing key reads as 0 and so fails against a value that is not 0. QCOMPARE allows
        // doubles a tiny relative difference, far less than rounding to the decimals on screen
        // would cause, so the program has to print its numbers nearly in full.
        QCOMPARE(d.value(QStringLiteral("f0_MHz")).toDouble(), builder->design().f0Mhz);
        QCOMPARE(d.value(QStringLiteral("inductance_uH")).toDouble(), builder->design().inductanceUh);
        QCOMPARE(d.value(QStringLiteral("capacitor_pF")).toDouble(), builder->design().capacitancePf);
        QCOMPARE(d.value(QStringLiteral("Q")).toDouble(), builder->design().q);
        QCOMPARE(d.value(QStringLiteral("f1_MHz")).toDouble(), builder->design().f1Mhz);
        QCOMPARE(d.value(QStringLiteral("f2_MHz")).toDouble(), builder->design().f2Mhz);

        const auto& coil = builder->results().coil;
        const QJsonObject c = printed.value(QStringLiteral("coil")).toObject();
        const QString none = QStringLiteral("\u2013");
        if (coil.refusal != kelvane::calc::TrapRefusal::None) {
            // isNull() is true for a printed null but false for an absent key, so the program has
            // to name the turns and say that there are none, not leave them out.
            QVERIFY(c.value(QStringLiteral("turns")).isNull());
            QVERIFY(!c.value(QStringLiteral("refusal")).toObject().value(QStringLiteral("code")).toString().isEmpty());
            // The last character of the printed reason is dropped before the comparison, so the
            // window's note may go on where the printed sentence ends.
            QVERIFY(shown(*builder, "coilNotes").startsWith(
                c.value(QStringLiteral("refusal")).toObject().value(QStringLiteral("text")).toString().chopped(1)));
            QCOMPARE(shown(*builder, "turns"), none);
        } else {
            QVERIFY(c.value(QStringLiteral("refusal")).isNull());
            const auto value = [&](const char* key) { return c.value(QLatin1String(key)).toDouble(); };
            QCOMPARE(value("turns"), coil.turns);
            QCOMPARE(value("quarterTurns"), coil.quarterTurns);
            QCOMPARE(value("windingLength_mm"), coil.windingLengthMm);
            QCOMPARE(value("wireLength_mm"), coil.wireLengthMm);
            QCOMPARE(value("inductance_uH"), coil.inductanceUh);
            QCOMPARE(value("selfCapacitance_pF"), coil.selfCapacitancePf);
            QCOMPARE(value("selfResonance_MHz"), coil.selfResonanceMhz);
            QCOMPARE(value("builtResonance_MHz"), coil.builtResonanceMhz);
            QCOMPARE(value("qAtF0"), coil.qF0);
            QCOMPARE(value("lossResistanceAtF2_ohm"), coil.rpF2);
            QCOMPARE(value("medhurstQBound"), coil.medhurstQBound);
            // ... and the builder's rows are those numbers, rounded.
            QCOMPARE(shown(*builder, "turns"), QStringLiteral("%1 (nearest quarter turn %2)")
                                                   .arg(kelvane::formatForUser(value("turns"), 2), kelvane::formatForUser(value("quarterTurns"), 2)));
            QCOMPARE(shown(*builder, "windingLength"), kelvane::formatForUser(value("windingLength_mm"), 1) + QStringLiteral(" mm"));
            QCOMPARE(shown(*builder, "wireLength"), kelvane::formatForUser(value("wireLength_mm"), 0) + QStringLiteral(" mm"));
            QCOMPARE(shown(*builder, "inductance"), kelvane::formatForUser(value("inductance_uH"), 3) + QStringLiteral(" \u00b5H"));
            QCOMPARE(shown(*builder, "selfResonance"), kelvane::formatForUser(value("selfResonance_MHz"), 1) + QStringLiteral(" MHz"));
            // Only part of this row is looked for, as it may hold more than the Q at f1. The built
            // resonance is compared by its start for the same reason: text may follow the number.
            QVERIFY(shown(*builder, "q").contains(kelvane::formatForUser(value("qAtF1"), 0) + QStringLiteral(" at f1")));
            QVERIFY(shown(*builder, "builtResonance").startsWith(kelvane::formatForUser(value("builtResonance_MHz"), 3)));
            QCOMPARE(c.value(QStringLiteral("warnings")).toArray().size(), qsizetype(coil.warnings.size()));
        }

        const auto& coax = builder->results().coax;
        const QJsonObject x = printed.value(QStringLiteral("coax")).toObject();
        if (coax.refusal != kelvane::calc::TrapRefusal::None) {
            QVERIFY(x.value(QStringLiteral("coaxToCut_mm")).isNull());
            QCOMPARE(shown(*builder, "coaxTurns"), none);
        } else {
            const auto value = [&](const char* key) { return x.value(QLatin1String(key)).toDouble(); };
            QCOMPARE(value("turns"), coax.turns);
            QCOMPARE(value("windingLength_mm"), coax.windingLengthMm);
            QCOMPARE(value("coaxToCut_mm"), coax.coaxToCutMm);
            QCOMPARE(value("resonance_MHz"), coax.resonanceMhz);
            QCOMPARE(value("designInductance_uH"), coax.designInductanceUh);
            QCOMPARE(value("designCapacitance_pF"), coax.designCapacitancePf);
            QCOMPARE(shown(*builder, "coaxToCut"), kelvane::formatForUser(value("coaxToCut_mm"), 0) + QStringLiteral(" mm"));
            // The printed inductance and capacitance are already the 4 L and C/4 of the labels; no
            // factor is applied between the program's output and the screen.
            QCOMPARE(shown(*builder, "coaxForDesign"), QStringLiteral("4 L = %1 \u00b5H").arg(kelvane::formatForUser(value("designInductance_uH"), 3)));
            QCOMPARE(shown(*builder, "coaxForDesignC"), QStringLiteral("C/4 = %1 pF").arg(kelvane::formatForUser(value("designCapacitance_pF"), 2)));
            // The warnings in the order the page lists them.
            const QJsonArray warnings = x.value(QStringLiteral("warnings")).toArray();
            QCOMPARE(warnings.size(), qsizetype(coax.warnings.size()));
            // last() needs an array that is not empty. The check also demands that a coax trap
            // which can be built comes with a warning, and the next line that the one about loss
            // stands at the end.
            QVERIFY(!warnings.isEmpty());
            QCOMPARE(warnings.last().toObject().value(QStringLiteral("code")).toString(), QStringLiteral("coaxLoss"));
        }
    }

private:
    // Every test starts with a point, whatever the system's separator.
    std::optional<kelvane::ScopedServices> m_point;
};

QTEST_MAIN(TestTrapBuilderFile)
#include "tst_trapbuilderfile.moc"
