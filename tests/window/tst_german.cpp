/*
 * Checks that the German translation reaches the windows, the screen reader texts, the build sheet
 * and the command line, and that German captions fit. initTestCase reads the English captions and
 * window size first and installs the translators afterwards; the later tests rely on that order
 * when they compare a new window with the stored English. Window tests collect texts through
 * captionsOf or textsOf, the sheet test catches the input on its way to the preview, and the
 * command-line tests run the program in a temporary folder under a German locale. Where a Qt
 * translation or the system locale is not installed, a test is skipped on a desktop and fails in
 * CI.
 */
#include "trapbuilderdriving.h"
#include "windowfixture.h"

#include "app/designfile/designfile.h"
#include "app/language/translators.h"
#include "app/sheet/sheetcontent.h"
#include "app/sheet/sheetinput.h"
#include "app/sheet/sheetpreview.h"
#include "tests/cli/terminalrun.h"
#include "tests/designfile/testdesignfiles.h"
#include "tests/settingsfolder.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using kelvane::trapbuilder::TrapBuilderWindow;
using kelvane::window::TfrmMain;

namespace {

// Every caption of a window that a user reads: labels, buttons and group
// titles, by object name.
QMap<QString, QString> captionsOf(const QWidget& window)
{
    // One map serves all three kinds of widget. insert replaces an earlier entry of the same name,
    // so object names have to be distinct for every caption to be kept.
    QMap<QString, QString> captions;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A label without a name could not be matched between the English and the German window,
        // and one without text has nothing to compare.
        if (!label->objectName().isEmpty() && !label->text().isEmpty())
            captions.insert(label->objectName(), label->text());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->objectName().isEmpty() && !button->text().isEmpty())
            captions.insert(button->objectName(), button->text());
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (!box->title().isEmpty())
            captions.insert(box->objectName(), box->title());
    }
    return captions;
}

// The texts of a window's buttons and labels, whatever their names.
QStringList textsOf(const QWidget& window)
{
    // Unlike captionsOf this keeps widgets without a name and also takes in empty texts. The
    // titles of tabs belong to neither labels, buttons nor group boxes, so a caller that needs
    // them has to add them.
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        texts << box->title();
    return texts;
}

// A caption that says something in words (not a unit such as MHz, a symbol or
// a number) reads differently in German.
bool isWords(const QString& caption)
{
    // Four plain letters in a row make a word: Find A and B matches through Find, while MHz has
    // three letters and does not. It is applied to the English captions, so umlauts play no part.
    // The pattern is static and compiled once.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{4,}"));
    return word.match(caption).hasMatch();
}

// What the user sees of a label's text: from its left edge, as wide as the text.
QRect textRect(const QLabel& label)
{
    // The rectangle lies in the coordinates of the label's parent, the same as geometry() of its
    // siblings, so the two can be intersected directly. It is right for a single line of text; the
    // caller leaves out wrapped and multi-line labels.
    const QFontMetrics metrics(label.font());
    const int width = metrics.horizontalAdvance(label.text());
    // A width of at least 1 keeps the rectangle from being empty, since an empty one intersects
    // nothing. The height is that of one line, but no more than the label has.
    return {label.pos(), QSize(std::max(width, 1), std::min(label.height(), metrics.height()))};
}

// Asks the system with locale -a which locales are generated. A command that cannot be started or
// takes longer than ten seconds counts as a missing locale.
bool localeExists(const QString& name)
{
    QProcess locale;
    locale.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    if (!locale.waitForFinished(10000))
        return false;
    // The system may spell the name differently: de_DE.UTF-8 and a listed de_DE.utf8 both become
    // de_de.utf8 once the hyphen is dropped and the case is levelled.
    const QString wanted = name.toLower().remove(QLatin1Char('-'));
    const QStringList known = QString::fromLocal8Bit(locale.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : known) {
        if (line.trimmed().toLower().remove(QLatin1Char('-')) == wanted)
            return true;
    }
    return false;
}

// One place for the name, so that the locale looked for and the locale the program is started with
// cannot differ.
QString germanLocale()
{
    return QStringLiteral("de_DE.UTF-8");
}

// design.kelvane, broken.kelvane (the same without f1) and closewound.kelvane.
void writeDesign(const QTemporaryDir& folder)
{
    // The three files come from the same design, so that the faulty two differ from the good one
    // in the spot under test and a message can be traced to it.
    const QByteArray design = kelvane::designfile::writeDesignFile(kelvane::testdesignfiles::fortyTwenty());
    kelvane::testdesignfiles::writeFile(folder.filePath(QStringLiteral("design.kelvane")), design);
    QJsonObject file = QJsonDocument::fromJson(design).object();
    // The group that holds f1_MHz is found by its key, not by name. An entry that is no object
    // turns into an empty one here and is passed over.
    for (auto group = file.begin(); group != file.end(); ++group) {
        QJsonObject keys = group.value().toObject();
        if (keys.contains(QStringLiteral("f1_MHz"))) {
            keys.remove(QStringLiteral("f1_MHz"));
            // toObject gave a copy, so removing the key there changes nothing in the file until
            // the copy is written back.
            group.value() = keys;
        }
    }
    kelvane::testdesignfiles::writeFile(folder.filePath(QStringLiteral("broken.kelvane")), QJsonDocument(file).toJson());

    // The trap builder's settings, with a word where true or false belongs.
    QJsonObject withBuilder = QJsonDocument::fromJson(design).object();
    // The version is set to 2 along with the added trapBuilder block. In that block closeWound
    // holds the text yes, where the reader wants true or false.
    withBuilder.insert(QStringLiteral("version"), 2);
    withBuilder.insert(QStringLiteral("trapBuilder"), QJsonDocument::fromJson(R"({
        "coax": {"cable": "RG-58", "cableCapacitance_pF_per_m": 95, "cableOuterDiameter_mm": 4.9,
                 "formDiameter_mm": 32, "tailLength_mm": 100},
        "coil": {"closeWound": "yes", "conductor": "copper", "formDiameter_mm": 32, "formMaterial": "pvc",
                 "leadLength_mm": 50, "pitch_mm": 4, "wire": "AWG 14", "wireBare_mm": 1.628, "wireOuter_mm": 1.691},
        "trap": "coil"})").object());
    kelvane::testdesignfiles::writeFile(folder.filePath(QStringLiteral("closewound.kelvane")),
                                        QJsonDocument(withBuilder).toJson());
}

// The value has to be exactly true; CI=1 counts as a desktop. It decides whether something that is
// not installed fails the test or merely skips it.
bool onCi()
{
    return qgetenv("CI") == "true";
}

// Gets the sheet's content without opening the preview: the hook stores the input that the button
// hands over, and the content is built from that input here. An empty sheet comes back if the hook
// was not reached or the content could not be built.
kelvane::sheet::SheetContent sheetOf(WindowFixture& fixture)
{
    // Declared before the override whose hook writes to it by reference, so that the override is
    // taken down first and the hook cannot outlive its target.
    std::optional<kelvane::sheet::SheetInput> shown;
    const kelvane::ScopedServices preview([&shown](kelvane::Services& s) {
        s.hooks.edit<kelvane::sheet::PreviewHooks>().preview = [&shown](QWidget*, const kelvane::sheet::SheetInput& input) {
            shown = input;
        };
    });
    QTest::mouseClick(fixture.window().findChild<QPushButton*>(QStringLiteral("btnBuildSheet")), Qt::LeftButton);
    // The click runs the button's handler before it returns, so the input is here by now or is not
    // coming.
    if (!shown)
        return {};
    const kelvane::sheet::SheetOutcome sheet = kelvane::sheet::buildSheetContent(*shown);
    return sheet.content.value_or(kelvane::sheet::SheetContent{});
}

// Translates the short names used in the data rows into the sheet's fields. An unknown name gives
// an empty string, which then fails the startsWith check of the test.
QString sheetPart(const kelvane::sheet::SheetContent& sheet, const QString& part)
{
    if (part == QLatin1String("title"))
        return sheet.title;
    // The first set is the one the row expects to be the calculated lengths of the main window.
    // The list is checked first, because first() needs an entry.
    if (part == QLatin1String("lengths"))
        return sheet.lengthSets.isEmpty() ? QString() : sheet.lengthSets.first().label;
    // The column titles are joined with a bar, so that one string compares their wording and their
    // order together.
    if (part == QLatin1String("header"))
        return sheet.lengths.header.join(QLatin1Char('|'));
    if (part == QLatin1String("trap"))
        return sheet.trapTitle;
    if (part == QLatin1String("bench"))
        return sheet.benchCheck;
    if (part == QLatin1String("drawing"))
        return sheet.drawingNote;
    return {};
}

} // namespace

// Kelvane as a German radio amateur starts it: the translation it loads for
// German, in the windows, on the build sheet and on the command line.
class TestGerman : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all the tests. If one of its checks fails, Qt Test runs none of them, so no
    // test works with half a setup.
    void initTestCase();
    void cleanupTestCase();
    void englishStaysTheDefault_data();
    void englishStaysTheDefault();
    void mainWindowSpeaksGerman_data();
    void mainWindowSpeaksGerman();
    void noEnglishCaptionIsLeftOnTheMainWindow();
    void germanCaptionsFitTheMainWindow();
    void screenReaderHearsTheGermanCaptions_data();
    void screenReaderHearsTheGermanCaptions();
    void checkWindowSpeaksGerman_data();
    void checkWindowSpeaksGerman();
    void trapBuilderSpeaksGerman_data();
    void trapBuilderSpeaksGerman();
    void buildSheetSpeaksGerman_data();
    void buildSheetSpeaksGerman();
    void qtsOwnWordsAreGermanToo();
    void commandLineSpeaksGerman_data();
    void commandLineSpeaksGerman();
    void commandLineNumbersFollowTheLocale();

private:
    // Captions and size of the English main window, taken before the translators go in and read by
    // the main window tests as their yardstick.
    QMap<QString, QString> m_english;
    QSize m_englishSize;
    QTemporaryDir m_settings;
    // An optional, so that the override can start in initTestCase and last until cleanupTestCase
    // resets it, across all the tests in between.
    std::optional<kelvane::ScopedServices> m_plugins;
};

void TestGerman::initTestCase()
{
    // The sheet's settings come from a folder of the test's, never the user's.
    QVERIFY(m_settings.isValid());
    // Done before the first window is created, so that no window gets to read or write settings
    // anywhere else.
    keepSettingsIn(m_settings.path());
    m_plugins.emplace([](kelvane::Services& s) { s.necPluginDirectory = QStringLiteral(KELVANE_NECPLUGIN_DIR); });

    // The captions as they read before any translation is in force.
    {
        // The inner block closes this window before the language changes. Captions and size are
        // taken while English is still in force, since translators installed first would leave
        // nothing to compare with.
        WindowFixture english;
        m_english = captionsOf(english.window());
        m_englishSize = english.window().size();
    }
    // Catches an empty or wrongly collected map here, where the loops over it would otherwise pass
    // without looking at anything.
    QVERIFY(m_english.contains(QStringLiteral("btnFindAngles")));

    // As the program starts for a German user.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    kelvane::language::installTranslators(*QCoreApplication::instance());
    // translate hands back the source text when no translator knows it, so this fails right away
    // if the German file was not loaded.
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Find A and B"), QStringLiteral("A und B finden"));
}

void TestGerman::cleanupTestCase()
{
    m_plugins.reset();
}

// An empty language means that no translation is loaded and the English source text shows. The
// three German countries share the one code de, and English, the C locale and French all end up
// with the empty string.
void TestGerman::englishStaysTheDefault_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");

    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("de");
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << QStringLiteral("de");
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << QStringLiteral("de");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QString();
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QString();
    QTest::newRow("C") << QLocale::c() << QString();
    // A language Kelvane has no translation for: the source, English.
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << QString();
}

void TestGerman::englishStaysTheDefault()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    // The locale is passed in as an argument, so the German default set in initTestCase does not
    // decide the outcome.
    QCOMPARE(kelvane::language::translationLanguage(locale), language);
}

void TestGerman::mainWindowSpeaksGerman_data()
{
    // name is the widget's object name, the key that captionsOf uses, and german is the exact
    // caption, colon and ellipsis included.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");

    QTest::newRow("f1") << QStringLiteral("Label1") << QStringLiteral("Untere Frequenz (f1):");
    QTest::newRow("height") << QStringLiteral("Label19") << QStringLiteral("Höhe über Grund:");
    QTest::newRow("trap group") << QStringLiteral("GroupBox2") << QStringLiteral("Sperrkreisparameter");
    QTest::newRow("f0") << QStringLiteral("Label6") << QStringLiteral("Resonanzfrequenz (f0):");
    QTest::newRow("reactance") << QStringLiteral("Label13") << QStringLiteral("Reaktanz:");
    QTest::newRow("S1") << QStringLiteral("Label24") << QStringLiteral("S1, Speisepunkt bis Sperrkreis:");
    QTest::newRow("find angles") << QStringLiteral("btnFindAngles") << QStringLiteral("A und B finden");
    QTest::newRow("check") << QStringLiteral("btnNecCheck") << QStringLiteral("NEC-2-Prüfung");
    QTest::newRow("trap builder") << QStringLiteral("btnTrapBuilder") << QStringLiteral("Sperrkreis-Bau");
    QTest::newRow("build sheet") << QStringLiteral("btnBuildSheet") << QStringLiteral("Bauanleitung…");
    QTest::newRow("more bands") << QStringLiteral("btnMoreBands") << QStringLiteral("Mehr Bänder…");
    QTest::newRow("copy") << QStringLiteral("Button1") << QStringLiteral("Ergebnisse in die Zwischenablage");
}

void TestGerman::mainWindowSpeaksGerman()
{
    QFETCH(QString, name);
    QFETCH(QString, german);
    WindowFixture fixture;
    // A name that is not in the English map is reported as such, rather than as a wrong and empty
    // German caption.
    QVERIFY2(m_english.contains(name), qPrintable(name));
    QCOMPARE(captionsOf(fixture.window()).value(name), german);
}

void TestGerman::noEnglishCaptionIsLeftOnTheMainWindow()
{
    WindowFixture fixture;
    const QMap<QString, QString> german = captionsOf(fixture.window());
    // Counts the captions that were really compared, so that the loop cannot pass by skipping
    // everything.
    int words = 0;
    for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
        // Units, symbols and short names such as MHz may read the same in both languages and are
        // left out.
        if (!isWords(it.value()))
            continue;
        ++words;
        // Only a difference from the English is asked for here; the exact wording of the important
        // captions is checked in mainWindowSpeaksGerman.
        QVERIFY2(german.value(it.key()) != it.value(),
                 qPrintable(QStringLiteral("%1 still reads “%2”").arg(it.key(), it.value())));
    }
    // The guide in the memo is German too.
    const auto* memo = fixture.window().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    QVERIFY2(memo->toPlainText().startsWith(QStringLiteral("Alle grünen Felder")), qPrintable(memo->toPlainText().left(80)));
    // The captions of the window's three groups of inputs and results at least.
    QVERIFY2(words >= 20, qPrintable(QString::number(words)));
}

void TestGerman::germanCaptionsFitTheMainWindow()
{
    // The window scales its whole form up until its longest caption fits: a
    // German caption longer than the room the form gives it would make the
    // window larger than the English one.
    WindowFixture fixture;
    // The German window may be as large as the English one stored in m_englishSize, or smaller,
    // but not larger in either direction.
    const QSize size = fixture.window().size();
    QVERIFY2(size.width() <= m_englishSize.width() && size.height() <= m_englishSize.height(),
             qPrintable(QStringLiteral("%1 x %2 in German, %3 x %4 in English")
                            .arg(size.width()).arg(size.height()).arg(m_englishSize.width()).arg(m_englishSize.height())));
    // And every control stays where its form says; a caption ends before the
    // next control begins.
    for (const QLabel* label : fixture.window().findChildren<QLabel*>()) {
        // textRect measures one line from the left edge, so wrapped and multi-line labels are left
        // out along with hidden and empty ones.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || label->text().contains(QLatin1Char('\n')))
            continue;
        const QRect text = textRect(*label);
        // Going through the children of the label's own parent keeps both rectangles in the same
        // coordinates.
        for (const QObject* object : label->parentWidget()->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            // Child windows are skipped too: their geometry is given in screen coordinates and
            // would be compared with the wrong thing. children() also holds objects that are no
            // widgets, for which the cast gives null.
            if (!sibling || sibling == label || !sibling->isVisible() || sibling->isWindow())
                continue;
            // It is the drawn text that must not touch a neighbour. The label's own box may reach
            // further than its text without doing any harm.
            QVERIFY2(!text.intersects(sibling->geometry()),
                     qPrintable(QStringLiteral("“%1” (%2) runs into %3").arg(label->text(), label->objectName(),
                                                                               sibling->objectName())));
        }
    }
    for (const QPushButton* button : fixture.window().findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        // The text has to leave more than 8 px of the button's width free: on a button of 100 px
        // it may be at most 91 px wide.
        const int needed = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(needed < button->width() - 8,
                 qPrintable(QStringLiteral("“%1” needs %2 px of %3").arg(button->text()).arg(needed).arg(button->width())));
    }
}

void TestGerman::screenReaderHearsTheGermanCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("description");

    // A field says the caption the window shows beside it, and its unit.
    QTest::newRow("f1") << QStringLiteral("dneF1") << QStringLiteral("Untere Frequenz (f1)") << QStringLiteral("in MHz");
    QTest::newRow("angle A") << QStringLiteral("fseA") << QStringLiteral("A in Grad") << QStringLiteral("in Grad");
    // Q has no unit and is an input, so there is nothing to describe and the description has to be
    // empty.
    QTest::newRow("Q, no unit") << QStringLiteral("dneQ") << QStringLiteral("Angenommene Güte Q") << QString();
    // A caption two columns share names each field with its column.
    QTest::newRow("Rs at f1") << QStringLiteral("dneRs2") << QStringLiteral("Serienwiderstand bei f1")
                              << QStringLiteral("Ergebnis, in \u2126");
    QTest::newRow("X at f2") << QStringLiteral("dneXs3") << QStringLiteral("Reaktanz bei f2")
                             << QStringLiteral("Ergebnis, in \u2126");
    QTest::newRow("inductance") << QStringLiteral("dneL") << QStringLiteral("Benötigte Induktivität")
                                << QStringLiteral("Ergebnis, in \u00b5H");
    // The two texts without a caption on the screen.
    QTest::newRow("guide") << QStringLiteral("Memo1") << QStringLiteral("Hilfe") << QString();
    QTest::newRow("report") << QStringLiteral("RichMemo1") << QStringLiteral("Bericht") << QString();
}

void TestGerman::screenReaderHearsTheGermanCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(QString, description);
    WindowFixture fixture;
    const auto* control = fixture.window().findChild<QWidget*>(name);
    // Checked before use, so that a name that matches no control gives a readable failure instead
    // of a crash.
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->accessibleName(), spoken);
    QCOMPARE(control->accessibleDescription(), description);
}

void TestGerman::checkWindowSpeaksGerman_data()
{
    // english is there for the opposite check: finding the German text is not enough if the
    // English one still stands beside it.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    QTest::newRow("run") << QStringLiteral("Run check") << QStringLiteral("Prüfung starten");
    QTest::newRow("refine") << QStringLiteral("Refine lengths") << QStringLiteral("Längen verfeinern");
    QTest::newRow("choose C") << QStringLiteral("Choose C…") << QStringLiteral("C wählen…");
    QTest::newRow("trim") << QStringLiteral("Trim assistant…") << QStringLiteral("Trimm-Assistent…");
    QTest::newRow("deck") << QStringLiteral("Export deck…") << QStringLiteral("Deck exportieren…");
    // The ampersand marks the shortcut letter and is part of the text as textsOf returns it, so it
    // has to be in the expected text. Its place may move with the language, as in Be&zugsimpedanz.
    QTest::newRow("ground") << QStringLiteral("&Ground:") << QStringLiteral("&Boden:");
    QTest::newRow("reference") << QStringLiteral("&Reference impedance:") << QStringLiteral("Be&zugsimpedanz:");
    QTest::newRow("use refined") << QStringLiteral("&Use refined lengths") << QStringLiteral("Verfeinerte Längen &übernehmen");
    QTest::newRow("measured sweep") << QStringLiteral("Measured sweep…") << QStringLiteral("Gemessener Sweep…");
    QTest::newRow("wire hangs") << QStringLiteral("&Wire hangs as:") << QStringLiteral("&Aufhängung:");
    QTest::newRow("insulation") << QStringLiteral("&Insulation:") << QStringLiteral("&Isolierung:");
}

void TestGerman::checkWindowSpeaksGerman()
{
    QFETCH(QString, english);
    QFETCH(QString, german);
    WindowFixture fixture;
    // The check window is reached through its button, as a user reaches it, and is then fetched
    // from the main window to be read.
    QTest::mouseClick(fixture.window().findChild<QPushButton*>(QStringLiteral("btnNecCheck")), Qt::LeftButton);
    QWidget* check = fixture.window().necCheckWindow();
    QVERIFY(check);
    QVERIFY(check->isVisible());
    QCOMPARE(check->windowTitle(), QStringLiteral("NEC-2-Prüfung"));
    const QStringList texts = textsOf(*check);
    // The whole list goes into the failure message, so that a changed caption can be read off
    // without running the window by hand.
    QVERIFY2(texts.contains(german), qPrintable(texts.join(QStringLiteral(" | "))));
    QVERIFY(!texts.contains(english));
}

void TestGerman::trapBuilderSpeaksGerman_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // Luftspule is the title of a tab. The test adds the tab titles to the list itself, as textsOf
    // does not deliver them.
    QTest::newRow("coil tab") << QStringLiteral("Air-wound coil") << QStringLiteral("Luftspule");
    QTest::newRow("coil box") << QStringLiteral("The coil") << QStringLiteral("Die Spule");
    QTest::newRow("turns") << QStringLiteral("Turns:") << QStringLiteral("Windungen:");
    QTest::newRow("close-wound") << QStringLiteral("Close-wound") << QStringLiteral("Windung an Windung");
    QTest::newRow("self-resonance") << QStringLiteral("Self-resonance:") << QStringLiteral("Eigenresonanz:");
    QTest::newRow("coax box") << QStringLiteral("The trap") << QStringLiteral("Der Sperrkreis");
    QTest::newRow("refine") << QStringLiteral("Refine with NEC-2") << QStringLiteral("Mit NEC-2 verfeinern");
    QTest::newRow("use") << QStringLiteral("Use in design") << QStringLiteral("In Entwurf übernehmen");
}

void TestGerman::trapBuilderSpeaksGerman()
{
    QFETCH(QString, english);
    QFETCH(QString, german);
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    // Without a builder window every line below would dereference null, so the test ends here in
    // that case.
    QVERIFY(builder);
    QCOMPARE(builder->windowTitle(), QStringLiteral("Sperrkreis-Bau"));
    QStringList texts = textsOf(*builder);
    for (const QTabWidget* tabs : builder->findChildren<QTabWidget*>()) {
        // Tab titles belong to the tab widget and not to a label or button, so they are fetched by
        // index.
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    QVERIFY2(texts.contains(german), qPrintable(texts.join(QStringLiteral(" | "))));
    QVERIFY(!texts.contains(english));
}

void TestGerman::buildSheetSpeaksGerman_data()
{
    // german is the beginning of the text and english a piece that may not occur anywhere in it.
    // The title goes on after für with words that depend on the design, so a full comparison would
    // tie the row to one design.
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    QTest::newRow("title") << QStringLiteral("title") << QStringLiteral("Bauanleitung: Trap-Dipol für ")
                           << QStringLiteral("Build sheet");
    QTest::newRow("lengths") << QStringLiteral("lengths")
                             << QStringLiteral("Berechnet: S1 und S2 des Hauptfensters (nicht simuliert)")
                             << QStringLiteral("not simulated");
    QTest::newRow("header") << QStringLiteral("header")
                            << QStringLiteral("Abschnitt|Elektrische Länge|Wickelzugabe|Zuschnittlänge")
                            << QStringLiteral("Section");
    // The search for trap respects case, so it would find the English word but does not stumble
    // over a capitalised Trap.
    QTest::newRow("trap") << QStringLiteral("trap") << QStringLiteral("Der Sperrkreis (zwei gleiche, einer in jedem Schenkel)")
                          << QStringLiteral("trap");
    QTest::newRow("bench") << QStringLiteral("bench") << QStringLiteral("Prüfung auf dem Tisch")
                           << QStringLiteral("Bench check");
    QTest::newRow("drawing") << QStringLiteral("drawing") << QStringLiteral("Beide Schenkel gleich; Spannweite ")
                             << QStringLiteral("Both legs");
}

void TestGerman::buildSheetSpeaksGerman()
{
    QFETCH(QString, part);
    QFETCH(QString, german);
    QFETCH(QString, english);
    WindowFixture fixture;
    // If no preview was asked for, the sheet is empty and so is this text, and the startsWith
    // check fails instead of passing on nothing.
    const QString text = sheetPart(sheetOf(fixture), part);
    QVERIFY2(text.startsWith(german), qPrintable(text));
    QVERIFY2(!text.contains(english), qPrintable(text));
}

void TestGerman::qtsOwnWordsAreGermanToo()
{
    // The standard buttons of the error dialog come from Qt's translations
    // (Debian's qt6-translations-l10n).
    const QString qtbase = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    // Qt's own translation is a separate package that a developer may not have. CI is expected to
    // have it, so its absence fails there and is skipped elsewhere.
    if (!QFile::exists(qtbase)) {
        if (onCi())
            QFAIL(qPrintable(qtbase + QStringLiteral(" is missing: install qt6-translations-l10n")));
        QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
    }
    // Without Qt's file the lookup would return the source word Abort, so the German word proves
    // that Qt's translator was installed next to the program's own.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Abort"), QStringLiteral("Abbrechen"));
}

void TestGerman::commandLineSpeaksGerman_data()
{
    // The file names are relative, because the program is started inside the folder that
    // writeDesign fills. The rows with an error expect exit status 2, and help expects 0.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("german");

    QTest::newRow("no file") << QStringList{QStringLiteral("--results")} << 2
                             << QStringLiteral("Keine Entwurfsdatei angegeben.");
    // The design file in this row is a good one, so the complaint can be about nothing but the
    // ground named after --nec.
    QTest::newRow("bad ground") << QStringList{QStringLiteral("--results"), QStringLiteral("--nec"), QStringLiteral("moist"),
                                               QStringLiteral("design.kelvane")}
                                << 2 << QStringLiteral("--nec nimmt free, perfect oder average, nicht „moist“.");
    // The field a message names, as the German window names it.
    QTest::newRow("missing key") << QStringList{QStringLiteral("--results"), QStringLiteral("broken.kelvane")} << 2
                                 << QStringLiteral("(“Untere Frequenz (f1)”) fehlt");
    QTest::newRow("trap builder setting") << QStringList{QStringLiteral("--results"), QStringLiteral("closewound.kelvane")}
                                          << 2 << QStringLiteral("muss true oder false sein, nicht Text.");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                          << QStringLiteral("Die NEC-2-Prüfung beider Bänder über BODEN");
    // writeDesign creates no file of this name, which is what makes the row a missing file.
    QTest::newRow("missing file") << QStringList{QStringLiteral("--results"), QStringLiteral("nowhere.kelvane")} << 2
                                  << QStringLiteral("kann nicht geöffnet werden: diese Datei gibt es nicht.");
}

void TestGerman::commandLineSpeaksGerman()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, german);
    // The program runs as a process of its own and takes its language from the locale it is
    // started with, not from the translators installed in this test. Without that locale on the
    // system there is nothing to test.
    if (!localeExists(germanLocale())) {
        if (onCi())
            QFAIL("The locale de_DE.UTF-8 is missing: scripts/kelvane.sh generates it");
        QSKIP("The locale de_DE.UTF-8 is not generated (locale-gen de_DE.UTF-8)");
    }
    // A folder of its own for each row, deleted with its files when the test returns.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeDesign(folder);

    const kelvane::test::TerminalRun run =
        kelvane::test::runInTerminal(QStringLiteral(KELVANE_PROGRAM), arguments, folder.path(), germanLocale());
    QCOMPARE(run.status, status);
    // Both streams are searched together, so a row need not say whether its text goes to standard
    // output, as help may, or to standard error.
    const QString said = QString::fromUtf8(run.out + run.err);
    QVERIFY2(said.contains(german), qPrintable(said));
}

void TestGerman::commandLineNumbersFollowTheLocale()
{
    // The same condition as in commandLineSpeaksGerman: a number gets its decimal comma from the
    // German locale, so the test needs that locale on the system.
    if (!localeExists(germanLocale())) {
        if (onCi())
            QFAIL("The locale de_DE.UTF-8 is missing: scripts/kelvane.sh generates it");
        QSKIP("The locale de_DE.UTF-8 is not generated (locale-gen de_DE.UTF-8)");
    }
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeDesign(folder);

    // The numbers a user reads with a decimal comma; the keys and the JSON
    // numbers as programs read them.
    const kelvane::test::TerminalRun run = kelvane::test::runInTerminal(
        QStringLiteral(KELVANE_PROGRAM), {QStringLiteral("--results"), QStringLiteral("design.kelvane")}, folder.path(),
        germanLocale());
    // Checked before the output is parsed, so that a run that failed is reported by its status and
    // not as a missing JSON key.
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonObject inductance = json.value(QStringLiteral("results")).toObject().value(QStringLiteral("L")).toObject();
    // The same result appears twice: text is for reading and has the comma, while value has to
    // stay a JSON number. A comma in the latter would not be valid JSON.
    QVERIFY2(inductance.value(QStringLiteral("text")).toString().contains(QLatin1Char(',')), run.out.constData());
    QVERIFY(inductance.value(QStringLiteral("value")).isDouble());
    QCOMPARE(inductance.value(QStringLiteral("unit")).toString(), QStringLiteral("µH"));
    // The input comes back as the number 7.05, unaffected by the decimal comma of the locale the
    // program ran under.
    QCOMPARE(json.value(QStringLiteral("inputs")).toObject().value(QStringLiteral("f1_MHz")).toDouble(), 7.05);
}

// Creates the QApplication before the test object, so initTestCase finds an instance on which to
// install the translators.
QTEST_MAIN(TestGerman)
#include "tst_german.moc"
