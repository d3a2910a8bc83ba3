/*
 * Drives the design window through its file actions, buttons, shortcuts, drag and drop and
 * close(), and checks that the file on disk, the fields, the title and the modified mark agree
 * afterwards. Choices stands in for the file dialogs and the question about unsaved changes: a
 * test sets paths and an answer, acts on the window, then reads the counters and the list of
 * problems. Calculation errors arrive elsewhere, in the fixture's errors, so a refused file and a
 * failing calculation can be told apart. Tests that use Choices create it before the window, so
 * the hooks are in place first and outlive it.
 */
#include "app/design/designcalculation.h"
#include "app/designfile/designfile.h"
#include "app/designfile/designfileactions.h"
#include "app/designfile/designfileio.h"
#include "app/designfile/filechoices.h"
#include "app/shell/errordialog.h"
#include "windowfixture.h"
#include "tests/designfile/testdesignfiles.h"
#include "tests/shell/filesizelimit.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using kelvane::calc::Quantity;
using kelvane::designfile::DesignFile;
using kelvane::designfile::UnsavedChoice;

// Lets a DesignFile travel through the test tables as a column type, to be taken out again by
// QFETCH. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(kelvane::designfile::DesignFile)

using kelvane::testdesignfiles::designOf;
using kelvane::testdesignfiles::readAll;
using kelvane::testdesignfiles::writeFile;

namespace {

// The dialogs answered by the test: the paths to open and save, the answer to
// the question on closing, and every problem shown.
struct Choices {
    // The hooks capture this and read the members when they are called, so a test may change a
    // path or the answer between two steps. For the same reason the object must stay where it was
    // built while the hooks are installed.
    Choices()
        : m_services([this](kelvane::Services& s) {
            s.hooks.edit<kelvane::designfile::FileChoiceHooks>().openPath = [this](QWidget*, const QString&) { ++opens; return openPath; };
            s.hooks.edit<kelvane::designfile::FileChoiceHooks>().savePath = [this](QWidget*, const QString&) { ++saves; return savePath; };
            s.hooks.edit<kelvane::designfile::FileChoiceHooks>().askUnsaved = [this](QWidget*, const QString&) { ++questions; return answer; };
            s.showFileProblem = [this](QWidget*, const QString& message) { problems << message; };
        })
    {
    }

    QString openPath;
    QString savePath;
    // With Cancel as the starting value, a test that expects no question fails visibly if one is
    // asked on closing, because the window then stays open.
    UnsavedChoice answer = UnsavedChoice::Cancel;
    int opens = 0;
    int saves = 0;
    int questions = 0;
    QStringList problems;

private:
    // Declared last, so it is destroyed first, while the strings and counters the hooks refer to
    // still exist.
    const kelvane::ScopedServices m_services;
};

// Gives the bytes of a default design file with one input replaced. Starting from the real
// writer's output keeps the rest of the file valid, so a refusal can only be about the one value:
// withDesignValue("angleB_deg", 0.5) differs from a good file in that entry alone.
QByteArray withDesignValue(const char* key, const QJsonValue& value)
{
    QJsonObject root = QJsonDocument::fromJson(kelvane::designfile::writeDesignFile(DesignFile{})).object();
    QJsonObject inputs = root.value(QStringLiteral("design")).toObject();
    inputs.insert(QLatin1String(key), value);
    // toObject() returned a copy, so the changed inputs have to be put back; without this the file
    // would still hold the default.
    root.insert(QStringLiteral("design"), inputs);
    return QJsonDocument(root).toJson();
}

// Fills the table for both the round trip and the comparison with the command line, so a row added
// here is run by both. The column name has to match the variable in their QFETCH.
void addDesigns()
{
    QTest::addColumn<DesignFile>("file");
    QTest::newRow("defaults") << DesignFile{};
    QTest::newRow("7.05/14.2 MHz, 75 pF") << designOf(7.05, 14.2, 2, 10, 75, 200, 53.51, 69.01);
    // Resonance with 1 pF takes about 25 mH at 1 MHz and still about 11 mH at 1.5 MHz, by L = 1 /
    // ((2πf)²C), far more than the other rows need.
    QTest::newRow("an inductance too large for its field") << designOf(1, 1.5, 2, 6, 1, 200, 65, 35);
    // Nearly all these values have a fraction, so a decimal comma used anywhere between file,
    // field and printed result would show up as a difference.
    QTest::newRow("a comma would be wrong") << designOf(28.5, 29.7, 1.5, 12.5, 12.3, 150, 90.5, 1.25);
    // Set in the check's row, which need not be open: the window keeps them from the file.
    DesignFile vee = designOf(7.05, 14.2, 2, 10, 75, 200, 53.51, 69.01);
    // The inputs are those of the 75 pF row, so this row differs from it only in the wire part of
    // the file.
    vee.wire.shape = kelvane::nec::Shape::endHeight(3.5);
    vee.wire.insulation = kelvane::nec::Insulation{kelvane::nec::InsulationMaterial::Pvc, 2.8, 0};
    QTest::newRow("an inverted V of PVC-insulated wire") << vee;
}

} // namespace

// QTest runs each private slot as a test, and a slot with the same name plus _data fills its table
// first; the test then runs once for each row, with fresh locals each time.
class TestDesignFileWindow : public QObject {
    Q_OBJECT

private slots:
    void saveOpenSaveGivesTheSameBytesAndWindow_data() { addDesigns(); }
    // Opens a file in one window, saves it under a new name, then opens that copy in a second
    // window. The bytes are compared with the writer's own output and the field texts between the
    // two windows, so a value lost or rounded on the way in either direction is caught.
    void saveOpenSaveGivesTheSameBytesAndWindow()
    {
        QFETCH(DesignFile, file);
        QTemporaryDir dir;
        Choices choices;
        const QString source = dir.filePath(QStringLiteral("source.kelvane"));
        writeFile(source, kelvane::designfile::writeDesignFile(file));

        QMap<QString, QString> shown;
        QByteArray saved;
        {
            // This window is gone before the second one is made, so what the second shows can only
            // have come from the file. The texts and bytes to compare are declared outside the
            // block to outlive it.
            WindowFixture fixture;
            QVERIFY(fixture.window().designFileActions().openFile(source));
            QVERIFY(choices.problems.isEmpty());
            shown = fixture.fieldTexts();
            choices.savePath = dir.filePath(QStringLiteral("first.kelvane"));
            QVERIFY(fixture.window().designFileActions().saveAs());
            saved = readAll(choices.savePath);
            QCOMPARE(saved, kelvane::designfile::writeDesignFile(file));
        }
        WindowFixture fixture;
        choices.openPath = dir.filePath(QStringLiteral("first.kelvane"));
        QTest::mouseClick(fixture.window().findChild<QPushButton*>(QStringLiteral("btnOpen")), Qt::LeftButton);
        // The first window was given its path directly through openFile, which asks nothing, so
        // this click accounts for the one question.
        QCOMPARE(choices.opens, 1);
        QCOMPARE(fixture.fieldTexts(), shown);
        // [*] is Qt's placeholder for the modified mark. windowTitle() returns it as it was set,
        // whether or not the mark is showing, which is why isWindowModified() is checked
        // separately.
        QCOMPARE(fixture.window().windowTitle(), QStringLiteral("first.kelvane[*] – Kelvane"));
        QVERIFY(!fixture.window().isWindowModified());

        // "Save…" on a design from a file saves to it without asking where.
        QTest::mouseClick(fixture.window().findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        // The one count is from saveAs() in the first window; a second would mean the button had
        // asked for a path.
        QCOMPARE(choices.saves, 1);
        QCOMPARE(readAll(choices.openPath), saved);
        QVERIFY(fixture.errors.isEmpty());
    }

    void theWindowShowsWhatTheCommandLinePrints_data() { addDesigns(); }
    // Compares three routes to the same numbers: the texts in the window's fields, those printed
    // by the program run with --results, and those calculateDesign gives when called directly.
    void theWindowShowsWhatTheCommandLinePrints()
    {
        QFETCH(DesignFile, file);
        QTemporaryDir dir;
        Choices choices;
        const QString path = dir.filePath(QStringLiteral("design.kelvane"));
        writeFile(path, kelvane::designfile::writeDesignFile(file));

        WindowFixture fixture;
        QVERIFY(fixture.window().designFileActions().openFile(path));
        const QMap<QString, QString> window = fixture.fieldTexts();

        // The built program, started with no display at all.
        QProcess program;
        // Starts from the system environment, so the program still finds what it needs to run, and
        // takes out the variables that would offer it a display or pass on the platform plugin set
        // for this test.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KELVANE_PROGRAM), {QStringLiteral("--results"), path});
        // Waits up to a minute. A program that could not be started also fails here, before its
        // exit code and output are read.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QJsonObject results =
            QJsonDocument::fromJson(program.readAllStandardOutput()).object().value(QStringLiteral("results")).toObject();
        // Checked before the loop, so that a result printed beyond those compared below also fails
        // the test.
        QCOMPARE(results.size(), kelvane::calc::resultCount);

        const auto calculated = kelvane::design::calculateDesign(file.inputs);
        QVERIFY(calculated.ok());
        // The order matters: entry i is compared with Quantity(inputCount + i), since the results
        // follow the inputs in that enumeration. "L" at index 0 thus belongs to the first quantity
        // after the inputs. A new result needs its key at the matching place, or the loop reads
        // the wrong one or runs past the end.
        const QStringList keys{"L", "RsF1", "RsF2", "XsF1", "trapReactance", "XsF2", "f0", "Z0",
                               "S1", "S1Reduced", "S2", "S2Reduced", "residual", "reactanceAtTrap",
                               "reactanceDifference"};
        for (int i = 0; i < kelvane::calc::resultCount; ++i) {
            const Quantity q = Quantity(kelvane::calc::inputCount + i);
            const auto control = kelvane::design::windowField(q).control;
            // The length is passed along, so the conversion does not depend on a terminating null
            // after the name.
            const QString name = QString::fromUtf8(control.data(), qsizetype(control.size()));
            const QString printed = results.value(keys[i]).toObject().value(QStringLiteral("text")).toString();
            QVERIFY2(window.value(name) == printed,
                     qPrintable(QStringLiteral("%1: window %2, command line %3").arg(name, window.value(name), printed)));
            QCOMPARE(calculated.design->result(q).text, printed);
        }
    }

    void aFailingCalculationGivesTheSameMessage_data()
    {
        QTest::addColumn<DesignFile>("file");
        QTest::newRow("f1 = 0") << designOf(0, 21.2, 2, 6, 50, 200, 65, 35);
        QTest::newRow("no wire") << designOf(14.15, 21.2, 0, 6, 50, 200, 65, 35);
    }
    // Both rows are well-formed files whose numbers cannot be calculated. Opening therefore
    // succeeds, and the complaint comes from the calculation, in fixture.errors, not from the file
    // problems in Choices.
    void aFailingCalculationGivesTheSameMessage()
    {
        QFETCH(DesignFile, file);
        QTemporaryDir dir;
        Choices choices;
        const QString path = dir.filePath(QStringLiteral("failing.kelvane"));
        writeFile(path, kelvane::designfile::writeDesignFile(file));

        WindowFixture fixture;
        QVERIFY(fixture.window().designFileActions().openFile(path));
        // One dialog, however many fields the file changed.
        QCOMPARE(fixture.errors.size(), 1);

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KELVANE_PROGRAM), {QStringLiteral("--results"), path});
        QVERIFY(program.waitForFinished(60000));
        // A failure is told by exit code 1 and a message on standard error; standard output stays
        // empty, so a script reading it never gets half a result.
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardOutput().isEmpty());
        // trimmed() drops the line end, so that the full stop is the last character. The check
        // below makes sure of that before chopped(1) takes it off, because the dialog's text is
        // built from the message without it.
        const QString message = QString::fromUtf8(program.readAllStandardError()).trimmed();
        QVERIFY(message.endsWith(QLatin1Char('.')));
        QCOMPARE(fixture.errors.first().text, kelvane::errorDialogText(message.chopped(1)));
    }

    void aBadFileIsRefusedWholeAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString start = QStringLiteral("“bad.kelvane” cannot be opened: ");
        QTest::newRow("not JSON") << QByteArray("f1 = 7.05\n")
                                  << start + "it is not valid JSON (illegal value at line 1, column 1).";
        // Expects the version to be judged before the inputs, since the design object here is
        // empty and yet only the version is mentioned. The row holds as long as formatVersion is
        // below 7.
        QTest::newRow("newer version")
            << QByteArray(R"({"format": "kelvane-design", "version": 7, "design": {}})")
            << start + QStringLiteral("it was written by a newer Kelvane (file version 7; this version reads versions up to %1).")
                           .arg(kelvane::designfile::formatVersion);
        // The last input is bad: the ones before it must not have been applied.
        QTest::newRow("last input refused by its field")
            << withDesignValue("angleB_deg", 0.5)
            << start + "“B in degrees” cannot be 0.5: the field takes 1.00 to 180.00.";
        // The message has to name both the key in the file and the label in the window, so the
        // reader can find the value in either place.
        QTest::newRow("a value that is not a number")
            << withDesignValue("f1_MHz", QStringLiteral("seven"))
            << start + "“design.f1_MHz” (“Enter lowest frequency (f1)”) must be a number, not text.";
    }
    // Opens a good file, changes it, then tries a bad one. Fields, title, modified mark and file
    // path must all be as before, and the single problem shown must match to the letter.
    void aBadFileIsRefusedWholeAndChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        Choices choices;
        // The window holds a design of its own, different from the defaults.
        const QString good = dir.filePath(QStringLiteral("good.kelvane"));
        writeFile(good, kelvane::designfile::writeDesignFile(designOf(7.05, 14.2, 2, 10, 75, 200, 53.51, 69.01)));
        WindowFixture fixture;
        QVERIFY(fixture.window().designFileActions().openFile(good));
        // The unsaved change makes the window's state differ from the good file too, so a refusal
        // that quietly reloaded that file would be noticed.
        fixture.typeInto(fixture.field("dneH"), QStringLiteral("12"));
        const QMap<QString, QString> before = fixture.fieldTexts();
        const QString title = fixture.window().windowTitle();
        QVERIFY(fixture.window().isWindowModified());

        const QString bad = dir.filePath(QStringLiteral("bad.kelvane"));
        writeFile(bad, bytes);
        QVERIFY(!fixture.window().designFileActions().openFile(bad));
        QCOMPARE(choices.problems, QStringList{message});
        QCOMPARE(fixture.fieldTexts(), before);
        QCOMPARE(fixture.window().windowTitle(), title);
        QVERIFY(fixture.window().isWindowModified());
        // The path decides where the next save goes; had it moved to the bad file, saving would
        // overwrite that one.
        QCOMPARE(fixture.window().designFileActions().filePath(), QFileInfo(good).absoluteFilePath());
        QVERIFY(fixture.errors.isEmpty());
    }

    // Goes through three windows: a changed design with no file, an unchanged one from a file, and
    // a changed one from a file. One Choices serves them all, so its count of questions runs on:
    // 0, 0, then 1 for Cancel and 2 for Save.
    void closingAsksOnlyForAChangedDesignFromAFile()
    {
        QTemporaryDir dir;
        Choices choices;
        {
            // Never saved: closes as it always did.
            WindowFixture fixture;
            fixture.typeInto(fixture.field("dneH"), QStringLiteral("12"));
            QVERIFY(fixture.window().close());
            QCOMPARE(choices.questions, 0);
        }
        const QString path = dir.filePath(QStringLiteral("dipole.kelvane"));
        writeFile(path, kelvane::designfile::writeDesignFile(DesignFile{}));
        {
            // From a file, but unchanged.
            WindowFixture fixture;
            QVERIFY(fixture.window().designFileActions().openFile(path));
            QVERIFY(!fixture.window().isWindowModified());
            QVERIFY(fixture.window().close());
            QCOMPARE(choices.questions, 0);
        }
        WindowFixture fixture;
        QVERIFY(fixture.window().designFileActions().openFile(path));
        fixture.typeInto(fixture.field("dneH"), QStringLiteral("12"));
        QVERIFY(fixture.window().isWindowModified());
        choices.answer = UnsavedChoice::Cancel;
        // close() returns false when the window refuses to close, here because the question was
        // answered with Cancel.
        QVERIFY(!fixture.window().close());
        QCOMPARE(choices.questions, 1);
        QVERIFY(fixture.window().isVisible());

        // Back to the value in the file: nothing has changed after all.
        fixture.leave(fixture.field("dneH"));
        // The file holds the defaults, in which this field is 6. The modified mark has to follow
        // from comparing with the file, not from the fact that something was typed.
        fixture.typeInto(fixture.field("dneH"), QStringLiteral("6"));
        QVERIFY(!fixture.window().isWindowModified());
        fixture.typeInto(fixture.spin("fseC"), QStringLiteral("60"));
        QVERIFY(fixture.window().isWindowModified());

        // No save path is set in this test, so the 60 found below can only have got into the file
        // by saving to the path it was opened from.
        choices.answer = UnsavedChoice::Save;
        QVERIFY(fixture.window().close());
        QCOMPARE(choices.questions, 2);
        const auto saved = kelvane::designfile::loadDesignFile(path);
        QVERIFY(saved.ok());
        QCOMPARE(saved.file->inputs[Quantity::Capacitor], 60.0);
    }

    // On a full disk (here a file size limit) every way of saving keeps the
    // file as it was, says so, and keeps the design marked unsaved; the window
    // does not close on a save that failed.
    void aFailedSaveKeepsTheFileAndTheDesignUnsaved_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<qint64>("limit");
        // With a limit of 0 not even the first byte fits; with 100 the write begins and then
        // fails, which needs a design file longer than 100 bytes.
        QTest::newRow("Save, disk full") << "save" << qint64(0);
        QTest::newRow("Save, full part-way") << "save" << qint64(100);
        QTest::newRow("Save As over the file") << "save as" << qint64(0);
        QTest::newRow("Save on closing") << "close" << qint64(0);
    }
    // Opens a file, changes the capacitor to 60, and tries to save under the limit by one of three
    // ways. The old bytes, the modified mark and the open window must survive, and a later save
    // without the limit must still write the 60.
    void aFailedSaveKeepsTheFileAndTheDesignUnsaved()
    {
        QFETCH(QString, how);
        QFETCH(qint64, limit);
        QTemporaryDir dir;
        Choices choices;
        const QString path = dir.filePath(QStringLiteral("dipole.kelvane"));
        const QByteArray before = kelvane::designfile::writeDesignFile(designOf(7.05, 14.2, 2, 10, 75, 200, 53.51, 69.01));
        writeFile(path, before);
        WindowFixture fixture;
        auto& actions = fixture.window().designFileActions();
        QVERIFY(actions.openFile(path));
        fixture.typeInto(fixture.spin("fseC"), QStringLiteral("60"));
        QVERIFY(fixture.window().isWindowModified());
        // Each way uses at most one of these: the path serves "save as", which thereby aims at the
        // file already open, and the answer serves "close".
        choices.savePath = path;
        choices.answer = UnsavedChoice::Save;

        bool done = true;
        {
            // Holds only to the end of this block, so the checks below and the second save run
            // without it.
            const kelvane::test::ScopedFileSizeLimit full(limit);
            if (how == QLatin1String("save"))
                done = actions.save();
            else if (how == QLatin1String("save as"))
                done = actions.saveAs();
            else
                done = fixture.window().close();
        }
        QVERIFY(!done);
        QCOMPARE(readAll(path), before);
        // "File too large" is the system's text for a write beyond the size limit. A disk that is
        // really full gives another text, so this wording belongs to the way the failure is
        // produced here.
        QCOMPARE(choices.problems,
                 QStringList{"“dipole.kelvane” cannot be saved: File too large. The file on disk is as it was."});
        QVERIFY(fixture.window().isWindowModified());
        QVERIFY(fixture.window().isVisible());
        // Nothing else may remain in the directory, such as a half-written temporary file from the
        // failed save.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"dipole.kelvane"});

        // With room on the disk again the same design saves.
        QVERIFY(actions.save());
        QVERIFY(!fixture.window().isWindowModified());
        QCOMPARE(kelvane::designfile::loadDesignFile(path).file->inputs[Quantity::Capacitor], 60.0);
    }

    // The arrows add the increment to the box's value without rounding the sum:
    // the design keeps the number the box shows, and the file saved opens again.
    // The window shows a file's two-band design and keeps its design of
    // several bands as it came, so that a save does not lose it; the lengths
    // refined for that design go once the wire they were refined for changes.
    void aDesignOfSeveralBandsIsKeptOnSave()
    {
        // The file is compared byte for byte after a save, so the fixture has to be laid out
        // exactly as the writer lays it out; a change in the written format means the fixture must
        // change with it.
        QTemporaryDir dir;
        Choices choices;
        const QString source = dir.filePath(QStringLiteral("80-10.kelvane"));
        QFile fixtureFile(QStringLiteral(KELVANE_DESIGNFILE_FIXTURES "/80-10-five-bands.kelvane"));
        QVERIFY(fixtureFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = fixtureFile.readAll();
        writeFile(source, bytes);

        WindowFixture fixture;
        QVERIFY(fixture.window().designFileActions().openFile(source));
        QVERIFY(choices.problems.isEmpty());
        choices.savePath = dir.filePath(QStringLiteral("saved.kelvane"));
        QVERIFY(fixture.window().designFileActions().saveAs());
        QCOMPARE(readAll(choices.savePath), bytes);

        const auto kept = fixture.window().designFile().multiband;
        // The refined lengths must be there to begin with, or their absence after the change of
        // wire would prove nothing.
        QVERIFY(kept && kept->lengthsToBuild);
        fixture.typeInto(fixture.field("dneWD"), QStringLiteral("1.5"));
        fixture.leave(fixture.field("dneWD"));
        const auto changed = fixture.window().designFile().multiband;
        QVERIFY(changed);
        // Bands and traps do not depend on the field just changed, so they stay, while the lengths
        // go.
        QCOMPARE(changed->bandsMhz, kept->bandsMhz);
        QCOMPARE(changed->traps, kept->traps);
        QVERIFY(!changed->lengthsToBuild);
        QVERIFY(fixture.errors.isEmpty());
    }

    // Each start is a number where adding the step in binary misses the double nearest to the
    // decimal shown: 1.1 + 0.1 gives the sum in the comment at the end of its row, not 1.2. Where
    // the sum happens to be exact, the test would pass without any rounding.
    void aValueSteppedWithTheArrowsIsSavedAsShown_data()
    {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("shown");
        QTest::newRow("B 3.01 up") << "fseB" << "3.01" << int(Qt::Key_Up) << 3.02;     // 3.0199999999999996
        QTest::newRow("A 50.05 up") << "fseA" << "50.05" << int(Qt::Key_Up) << 50.06;  // 50.059999999999995
        QTest::newRow("C 1.1 up") << "fseC" << "1.1" << int(Qt::Key_Up) << 1.2;        // 1.2000000000000002
        QTest::newRow("A 75.01 up") << "fseA" << "75.01" << int(Qt::Key_Up) << 75.02;  // 75.02000000000001
    }
    // Follows one stepped value from the box into the window's design, the NEC design, the saved
    // file and a second window that opens it, and expects the rounded number at each place.
    void aValueSteppedWithTheArrowsIsSavedAsShown()
    {
        QFETCH(QString, spin);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(double, shown);
        QTemporaryDir dir;
        Choices choices;
        WindowFixture fixture;
        QDoubleSpinBox* box = fixture.spin(qPrintable(spin));
        fixture.typeInto(box, typed);
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(box->text(), QString::number(shown, 'f', box->decimals()));
        // A name other than these two falls through to AngleB, so a row for a further box needs a
        // case here.
        const auto quantity = spin == QLatin1String("fseC") ? Quantity::Capacitor
                            : spin == QLatin1String("fseA") ? Quantity::AngleA : Quantity::AngleB;
        // Exactly: a fuzzy comparison would take the unrounded sum for it.
        const double held = fixture.window().designFile().inputs[quantity];
        // 17 significant digits tell any two doubles apart; with the default of 6, both 1.2 and
        // 1.2000000000000002 would print as 1.2 in the failure message.
        QVERIFY2(held == shown, qPrintable(QString::number(held, 'g', 17)));
        QVERIFY(fixture.window().necDesign().capacitancePf == fixture.window().designFile().inputs[Quantity::Capacitor]);

        choices.savePath = dir.filePath(QStringLiteral("stepped.kelvane"));
        QVERIFY(fixture.window().designFileActions().saveAs());
        const auto read = kelvane::designfile::loadDesignFile(choices.savePath);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        QVERIFY(read.file->inputs[quantity] == shown);
        WindowFixture reopened;
        QVERIFY(reopened.window().designFileActions().openFile(choices.savePath));
        QCOMPARE(reopened.spin(qPrintable(spin))->text(), box->text());
        QCOMPARE(reopened.resultTexts(), fixture.resultTexts());
        QVERIFY(choices.problems.isEmpty());
        QVERIFY(fixture.errors.isEmpty());
    }

    // open() asks about the unsaved change before it asks for a path. Cancel therefore leaves the
    // path question unasked and the typed 12 in place; Discard goes on to the second file and
    // leaves the first as it was on disk.
    void openingAskedAboutUnsavedChanges()
    {
        QTemporaryDir dir;
        Choices choices;
        const QString first = dir.filePath(QStringLiteral("first.kelvane"));
        const QString second = dir.filePath(QStringLiteral("second.kelvane"));
        writeFile(first, kelvane::designfile::writeDesignFile(DesignFile{}));
        writeFile(second, kelvane::designfile::writeDesignFile(designOf(7.05, 14.2, 2, 10, 75, 200, 53.51, 69.01)));
        WindowFixture fixture;
        QVERIFY(fixture.window().designFileActions().openFile(first));
        fixture.typeInto(fixture.field("dneH"), QStringLiteral("12"));
        choices.openPath = second;
        choices.answer = UnsavedChoice::Cancel;
        QVERIFY(!fixture.window().designFileActions().open());
        QCOMPARE(choices.opens, 0);
        QCOMPARE(fixture.field("dneH")->text(), QStringLiteral("12"));
        choices.answer = UnsavedChoice::Discard;
        QVERIFY(fixture.window().designFileActions().open());
        QCOMPARE(fixture.field("dneF1")->text(), QStringLiteral("7.050"));
        QCOMPARE(readAll(first), kelvane::designfile::writeDesignFile(DesignFile{}));
    }

    void standardShortcuts_data()
    {
        // The two numbers are how often each path question is expected. Both paths stay unset in
        // Choices, so the test looks at which question a shortcut leads to, not at a file.
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("opens");
        QTest::addColumn<int>("saves");
        QTest::newRow("open") << QKeySequence(QKeySequence::Open) << 1 << 0;
        QTest::newRow("save of a design never saved asks where") << QKeySequence(QKeySequence::Save) << 0 << 1;
        QTest::newRow("save as") << QKeySequence(QKeySequence::SaveAs) << 0 << 1;
    }
    void standardShortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(int, opens);
        QFETCH(int, saves);
        // A standard key has an empty sequence where the platform defines none, as some do for
        // Save As. QSKIP leaves the test here, before a window is made.
        if (keys.isEmpty())
            QSKIP("this platform has no such standard shortcut");
        Choices choices;
        WindowFixture fixture;
        QTest::keySequence(&fixture.window(), keys);
        QCOMPARE(choices.opens, opens);
        QCOMPARE(choices.saves, saves);
    }

    // Sends the events straight to the window, in the order a real drag delivers them: the enter
    // event has to be accepted before a drop would follow.
    void aDroppedFileOpens()
    {
        QTemporaryDir dir;
        Choices choices;
        const QString path = dir.filePath(QStringLiteral("dropped.kelvane"));
        writeFile(path, kelvane::designfile::writeDesignFile(designOf(7.05, 14.2, 2, 10, 75, 200, 53.51, 69.01)));
        WindowFixture fixture;
        // The events keep only a pointer to the data, so it has to outlive them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&fixture.window(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&fixture.window(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(fixture.field("dneF1")->text(), QStringLiteral("7.050"));
        QCOMPARE(fixture.window().windowTitle(), QStringLiteral("dropped.kelvane[*] – Kelvane"));

        // Two files at once, or text, are not a design to open.
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
        QDragEnterEvent twoFiles(at, Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
        // Starting from ignored, an accepted event afterwards can only be the window's doing.
        twoFiles.ignore();
        QCoreApplication::sendEvent(&fixture.window(), &twoFiles);
        QVERIFY(!twoFiles.isAccepted());
    }

    void buttonsSitRightOfTheDimensions()
    {
        WindowFixture fixture;
        const double scale = fixture.window().layoutScale();
        auto* open = fixture.window().findChild<QPushButton*>(QStringLiteral("btnOpen"));
        auto* save = fixture.window().findChild<QPushButton*>(QStringLiteral("btnSave"));
        QVERIFY(open && save);
        QCOMPARE(open->text(), QStringLiteral("Open…"));
        QCOMPARE(save->text(), QStringLiteral("Save…"));
        // Each number is scaled and rounded by itself, so the expectation has to do the same: at a
        // scale of 1.5 the height of 31 becomes 46.5 and rounds to 47.
        QCOMPARE(open->geometry(), QRect(qRound(880 * scale), qRound(226 * scale), qRound(134 * scale), qRound(31 * scale)));
        // Open… ends at 880 + 134 = 1014, which leaves a gap of 5 units before scaling.
        QCOMPARE(save->geometry().topLeft(), QPoint(qRound(1019 * scale), qRound(226 * scale)));
        // The note below them keeps clear of them.
        QVERIFY(!fixture.window().findChild<QWidget*>(QStringLiteral("lblAngles"))->geometry().intersects(open->geometry()));
    }
};

// Supplies main() with a QApplication. The moc output is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestDesignFileWindow)
#include "tst_designfilewindow.moc"
