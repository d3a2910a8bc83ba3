#include "windowfixture.h"

#include "app/design/designvalue.h"
#include "app/designfile/designfile.h"
#include "app/designfile/designfileactions.h"
#include "app/designfile/filechoices.h"
#include "app/neccheck/neccheckplugin.h"
#include "app/words/necwords.h"
#include "controls/numberformatting.h"
#include "nec/design.h"
#include "tests/designfile/testdesignfiles.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using kelvane::neccheck::NecCheckPlugin;

// The main window hands its design to the NEC-2 check; the check itself is
// tested with the simulation.
class TestNecButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_plugins.emplace([](kelvane::Services& s) { s.necPluginDirectory = QStringLiteral(KELVANE_NECPLUGIN_DIR); });
    }
    void cleanupTestCase() { m_plugins.reset(); }
    void opensTheCheckOnTheDesignShown();
    void aSecondClickReusesTheWindowAndKeepsTheGround();
    void aDesignWithoutBandsIsHandedOnForTheCheckToRefuse();
    void aMissingPluginIsSaidBesideTheButtons();
    void theCheckFollowsTheDesignShown_data();
    void theCheckFollowsTheDesignShown();
    void lengthWarningAgreesWithTheSimulation_data();
    void lengthWarningAgreesWithTheSimulation();
    void theNoteSaysWhereTheCheckPutsTheLengths_data();
    void theNoteSaysWhereTheCheckPutsTheLengths();
    void aCapacitorChosenInTheCheckGoesIntoTheBox();
    void theFilesCheckSettingsReachTheCheckAndComeBack_data();
    void theFilesCheckSettingsReachTheCheckAndComeBack();
    void lengthsToBuildGoWithTheDesign_data();
    void lengthsToBuildGoWithTheDesign();
    void aFileKeepsItsLengthsToBuild();
    void openingTheCheckChangesNoDesign_data();
    void openingTheCheckChangesNoDesign();

private:
    static void click(WindowFixture& fixture)
    {
        QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnNecCheck"), Qt::LeftButton);
    }
    // What the user picks in the check's row of wire settings: an inverted V
    // by its angle, or PVC insulation.
    static void chooseInTheCheck(QWidget* check, const QString& what)
    {
        auto* combo = check->findChild<QComboBox*>(what == QLatin1String("shape") ? "shapeCombo" : "insulationCombo");
        QVERIFY(combo);
        const int row = what == QLatin1String("shape") ? combo->findData(int(kelvane::nec::Shape::Kind::ApexAngle))
                                                       : combo->findData(int(kelvane::nec::InsulationMaterial::Pvc));
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }
    static kelvane::nec::Design handedOn(WindowFixture& fixture)
    {
        return fixture.window().necCheckPlugin()->design(fixture.window().necCheckWindow());
    }

    std::optional<kelvane::ScopedServices> m_plugins;
};

void TestNecButton::opensTheCheckOnTheDesignShown()
{
    WindowFixture fixture;
    click(fixture);
    QWidget* check = fixture.window().necCheckWindow();
    QVERIFY(check);
    QVERIFY(check->isVisible());
    QVERIFY(check->isWindow());
    QCOMPARE(check->windowTitle(), QStringLiteral("NEC-2 check"));
    const kelvane::nec::Design design = handedOn(fixture);
    QCOMPARE(design.f1Mhz, 14.15);
    QCOMPARE(design.f2Mhz, 21.2);
    QCOMPARE(design.wireDiameterMm, 2.0);
    QCOMPARE(design.heightM, 6.0);
    QCOMPARE(design.capacitancePf, 50.0);
    QCOMPARE(design.q, 200.0);
    // Unrounded, as calculated: S1 2.5533390 m, S2 1.37 m, L 1.6887990 µH.
    QVERIFY(qAbs(design.s1M - 2.5533390) < 5e-8);
    QVERIFY(qAbs(design.inductanceUh - 1.6887990) < 5e-8);
    QVERIFY(kelvane::nec::validate(design).isEmpty());
    QVERIFY(fixture.errors.isEmpty());
}

void TestNecButton::aSecondClickReusesTheWindowAndKeepsTheGround()
{
    WindowFixture fixture;
    click(fixture);
    QWidget* first = fixture.window().necCheckWindow();
    kelvane::nec::Design design = handedOn(fixture);
    design.ground = kelvane::nec::Ground::Perfect;
    fixture.window().necCheckPlugin()->checkDesign(first, design);
    fixture.typeInto(fixture.spin("fseA"), "58.02");
    click(fixture);
    QCOMPARE(fixture.window().necCheckWindow(), first);
    QCOMPARE(handedOn(fixture).ground, kelvane::nec::Ground::Perfect);
    QVERIFY(qAbs(handedOn(fixture).s1M - 2.279) < 0.001);
}

void TestNecButton::aDesignWithoutBandsIsHandedOnForTheCheckToRefuse()
{
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF1"), QString());
    QTest::keyClick(fixture.field("dneF1"), Qt::Key_Backspace);
    click(fixture);
    const kelvane::nec::Design design = handedOn(fixture);
    QCOMPARE(design.f1Mhz, 0.0);
    QVERIFY(!kelvane::nec::validate(design).isEmpty());
    QVERIFY(fixture.errors.isEmpty()); // no calculation error dialog for it
}

void TestNecButton::aMissingPluginIsSaidBesideTheButtons()
{
    WindowFixture fixture;
    {
        const kelvane::ScopedServices nowhere([](kelvane::Services& s) { s.necPluginDirectory = QStringLiteral("/nonexistent"); });
        click(fixture);
    }
    QVERIFY(!fixture.window().necCheckWindow());
    QVERIFY(fixture.window().findChild<QLabel*>("lblAngles")->text().startsWith("The NEC-2 check could not be loaded"));
    QVERIFY(fixture.errors.isEmpty());
}

void TestNecButton::theCheckFollowsTheDesignShown_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("s1Shown"); // the window column of the check
    QTest::addColumn<bool>("simulated");  // false: the check says why it cannot run
    QTest::newRow("A changed") << "fseA" << "58.02" << "2.279 m" << true;
    QTest::newRow("f2 changed") << "dneF2" << "21.4" << "2.529 m" << true;
    QTest::newRow("f2 emptied") << "dneF2" << "\b" << "\u2014" << false;
}

void TestNecButton::theCheckFollowsTheDesignShown()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, s1Shown);
    QFETCH(bool, simulated);
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("nec2c is not installed (Debian package nec2c).");
        QSKIP("nec2c is not installed (Debian package nec2c).");
    }
    WindowFixture fixture;
    click(fixture);
    QWidget* check = fixture.window().necCheckWindow();
    QVERIFY(check);
    const auto label = [check](const char* name) { return check->findChild<QLabel*>(QLatin1String(name)); };
    auto* run = check->findChild<QPushButton*>("runButton");
    QVERIFY(QTest::qWaitFor([run] { return run->isEnabled(); }, 60000)); // the first check has run
    QVERIFY(!label("staleNoteLabel")->isVisibleTo(check));
    QCOMPARE(label("s1WindowLabel")->text(), QStringLiteral("2.553 m"));

    QApplication::setActiveWindow(&fixture.window());
    fixture.typeInto(fixture.window().findChild<QWidget*>(control), typed);
    // At once, without a click in the check window.
    QCOMPARE(label("s1WindowLabel")->text(), s1Shown);
    QVERIFY(label("designLabel")->text().contains(QStringLiteral("S1 ") + s1Shown));
    QVERIFY(label("staleNoteLabel")->isVisibleTo(check));
    QVERIFY(!check->findChild<QWidget*>("resultsArea")->isEnabled());

    // "Run check" simulates what the main window shows now.
    QTest::mouseClick(run, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([run] { return run->isEnabled(); }, 60000));
    const kelvane::nec::Design checked = handedOn(fixture);
    const kelvane::nec::Design shown = fixture.window().necDesign();
    QCOMPARE(checked.f2Mhz, shown.f2Mhz);
    QVERIFY(checked.s1M == shown.s1M || (std::isnan(checked.s1M) && std::isnan(shown.s1M)));
    // Results of the earlier design stay marked as such until a check of the
    // design shown replaces them.
    QCOMPARE(label("staleNoteLabel")->isVisibleTo(check), !simulated);
    QCOMPARE(label("statusLabel")->property("problem").toBool(), !simulated);
    QVERIFY(fixture.errors.isEmpty());
}

// The warning's thresholds come from the physics of the loaded leg; the
// simulation of the very designs bears them out.
void TestNecButton::lengthWarningAgreesWithTheSimulation_data()
{
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("f2");
    QTest::addColumn<QString>("capacitor");
    QTest::addColumn<bool>("warned");
    QTest::newRow("3.6/7.1, 50 pF") << "3.6" << "7.1" << "50" << true;
    QTest::newRow("1.85/3.6, 50 pF") << "1.85" << "3.6" << "50" << true;
    QTest::newRow("defaults") << "14.15" << "21.2" << "50" << false;
    QTest::newRow("7.05/14.2, 75 pF") << "7.05" << "14.2" << "75" << false;
}

void TestNecButton::lengthWarningAgreesWithTheSimulation()
{
    QFETCH(QString, f1);
    QFETCH(QString, f2);
    QFETCH(QString, capacitor);
    QFETCH(bool, warned);
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("nec2c is not installed (Debian package nec2c).");
        QSKIP("nec2c is not installed (Debian package nec2c).");
    }
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF2"), f2);
    fixture.typeInto(fixture.field("dneF1"), f1);
    fixture.typeInto(fixture.spin("fseC"), capacitor);
    QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnFindAngles"), Qt::LeftButton);
    QCOMPARE(fixture.window().findChild<QLabel*>("lblAngles")->property("lengthWarning").toBool(), warned);
    click(fixture);
    QWidget* check = fixture.window().necCheckWindow();
    auto* run = check->findChild<QPushButton*>("runButton");
    QVERIFY(QTest::qWaitFor([run] { return run->isEnabled(); }, 120000));
    const QString near1 = check->findChild<QLabel*>("resonance1Label")->text();
    const QString near2 = check->findChild<QLabel*>("resonance2Label")->text();
    qInfo("A %.2f, B %.2f: near f1 %s; near f2 %s", fixture.spin("fseA")->value(), fixture.spin("fseB")->value(),
          qPrintable(near1), qPrintable(near2));
    // Where the window warns, the simulated antenna has no resonance near f1;
    // where it does not, it resonates within 10% of f1.
    if (warned) {
        QVERIFY2(near1.startsWith(QStringLiteral("No resonance")), qPrintable(near1));
    } else {
        bool ok = false;
        const double resonance = near1.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        QVERIFY2(ok, qPrintable(near1));
        QVERIFY2(qAbs(resonance / f1.toDouble() - 1) < 0.10, qPrintable(near1));
    }
}

// The formulas cannot tell that lengths are far off when they give legs of a
// sensible size; a check of these very lengths can. Its word stays beside the
// buttons for as long as the design shown is the one it checked.
void TestNecButton::theNoteSaysWhereTheCheckPutsTheLengths_data()
{
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("f2");
    QTest::addColumn<QString>("capacitor");
    QTest::addColumn<QString>("angles");      // "A B" typed, or "find" for Find A and B
    QTest::addColumn<bool>("averageGround");  // chosen in the check once its first check has run
    QTest::addColumn<QStringList>("bands");   // f1's and f2's resonance: "above", "below", "none"; empty: no note
    QTest::addColumn<bool>("refine");         // Refine lengths and its check run too

    QTest::newRow("40/20 m, 75 pF") << "7.05" << "14.2" << "75" << "53.51 69.01" << false
                                    << QStringList{"above", "below"} << true;
    QTest::newRow("40/20 m, 75 pF, over average ground") << "7.05" << "14.2" << "75" << "53.51 69.01" << true
                                                         << QStringList{"above", "below"} << false;
    QTest::newRow("80/40 m, 82 pF, the angles found") << "3.6" << "7.1" << "82" << "find" << false
                                                      << QStringList{"none", "below"} << false;
    // Lengths the formulas already call wrong: the simulation says how wrong.
    QTest::newRow("80/40 m, 50 pF, the angles found") << "3.6" << "7.1" << "50" << "find" << false
                                                      << QStringList{"none", "above"} << false;
    QTest::newRow("20/15 m, lengths that resonate within 1 %") << "14.15" << "21.2" << "50" << "65.5 36.5" << false
                                                               << QStringList{} << false;
}

void TestNecButton::theNoteSaysWhereTheCheckPutsTheLengths()
{
    QFETCH(QString, f1);
    QFETCH(QString, f2);
    QFETCH(QString, capacitor);
    QFETCH(QString, angles);
    QFETCH(bool, averageGround);
    QFETCH(QStringList, bands);
    QFETCH(bool, refine);
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("nec2c is not installed (Debian package nec2c).");
        QSKIP("nec2c is not installed (Debian package nec2c).");
    }
    const kelvane::ScopedServices point(withSeparator(QLatin1Char('.')));
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF2"), f2);
    fixture.typeInto(fixture.field("dneF1"), f1);
    fixture.typeInto(fixture.spin("fseC"), capacitor);
    if (angles == QLatin1String("find")) {
        QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnFindAngles"), Qt::LeftButton);
    } else {
        fixture.typeInto(fixture.spin("fseA"), angles.section(QLatin1Char(' '), 0, 0));
        fixture.typeInto(fixture.spin("fseB"), angles.section(QLatin1Char(' '), 1, 1));
    }
    auto* note = fixture.window().findChild<QLabel*>("lblAngles");
    const bool formulaWarning = note->property("lengthWarning").toBool();
    const QString formulaNote = note->text();
    QVERIFY(!note->property("simulationNote").toBool());

    click(fixture);
    QWidget* check = fixture.window().necCheckWindow();
    auto* run = check->findChild<QPushButton*>("runButton");
    QVERIFY(QTest::qWaitFor([run] { return run->isEnabled(); }, 120000));
    if (averageGround) {
        auto* grounds = check->findChild<QComboBox*>("groundCombo");
        QVERIFY(note->property("simulationNote").toBool());
        const int average = grounds->findData(int(kelvane::nec::Ground::AverageReal));
        grounds->setCurrentIndex(average);
        emit grounds->activated(average);
        // What was found over free space says nothing of average ground.
        QVERIFY(!note->property("simulationNote").toBool());
        QCOMPARE(note->text(), formulaNote);
        QVERIFY(QTest::qWaitFor([run] { return run->isEnabled(); }, 120000));
    }
    NecCheckPlugin& plugin = *fixture.window().necCheckPlugin();
    const std::optional<kelvane::nec::CheckReport> report = plugin.simulation(check).check;
    QVERIFY(report);
    QVERIFY(kelvane::nec::sameDesign(report->design, plugin.design(check)));

    // What the check found, in the words the note must use.
    QStringList found;
    for (std::size_t b = 0; b < 2; ++b) {
        const kelvane::nec::BandReport& band = report->bands[b];
        const double offset = band.resonanceMhz ? *band.resonanceMhz / band.targetMhz - 1 : 0;
        const QString f = QStringLiteral("f%1").arg(b + 1);
        qInfo("near %s: %s", qPrintable(f),
              band.resonanceMhz ? qPrintable(QString::number(offset * 100, 'f', 2) + QStringLiteral(" %")) : "none");
        if (bands.isEmpty()) {
            QVERIFY2(band.resonanceMhz && std::abs(offset) <= 0.01, qPrintable(f));
            continue;
        }
        const QString direction = !band.resonanceMhz ? QStringLiteral("none") : offset > 0 ? QStringLiteral("above")
                                                                                           : QStringLiteral("below");
        QCOMPARE(direction, bands[qsizetype(b)]);
        found << (band.resonanceMhz ? QStringLiteral("%1\u00a0% %2 %3")
                                          .arg(kelvane::formatForUser(std::abs(offset) * 100, 1), direction, f)
                                    : QStringLiteral("have no resonance near %1").arg(f));
    }
    // One "resonate" before the first band that does.
    for (QString& band : found) {
        if (!band.startsWith(QLatin1String("have "))) {
            band.prepend(QStringLiteral("resonate "));
            break;
        }
    }
    const QString said = QStringLiteral("In NEC-2 (%1) these lengths %2; ")
                             .arg(averageGround ? QStringLiteral("average ground") : QStringLiteral("free space"),
                                  found.join(QStringLiteral(" and ")));
    // The simulation's word takes the place of the formulas' (which the
    // tooltip keeps), and the angles found make room for it.
    const auto after = [&formulaNote](const QString& simulated) {
        QStringList lines;
        for (const QString& line : formulaNote.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("A = "))) {
                const QString angles = line.section(QStringLiteral(" solve"), 0, 0);
                lines << (angles.endsWith(QLatin1Char('.')) ? angles : angles + QLatin1Char('.'));
            } else if (!line.startsWith(QLatin1String("These lengths cannot be right")))
                lines << line;
        }
        return (lines << simulated).join(QLatin1Char('\n'));
    };
    const QString toRefine = after(said + QStringLiteral("\"Refine lengths\" in the NEC-2 check finds the lengths to build."));
    QCOMPARE(note->property("simulationNote").toBool(), !bands.isEmpty());
    QCOMPARE(note->property("lengthWarning").toBool(), formulaWarning);
    QCOMPARE(note->text(), bands.isEmpty() ? formulaNote : toRefine);
    if (bands.isEmpty()) {
        QVERIFY(!note->text().contains(QStringLiteral("NEC-2 (")));
        QVERIFY(fixture.errors.isEmpty());
        return;
    }
    QVERIFY(note->toolTip().contains(QStringLiteral("NEC-2 simulated the antenna with S1 %1 m")
                                         .arg(kelvane::formatForUser(report->design.s1M, 3))));
    QCOMPARE(note->toolTip().contains(QStringLiteral("A leg loaded with a coil resonates shorter")), formulaWarning);

    if (refine) {
        // The check of the refined lengths describes another antenna: the
        // note still speaks of the window's.
        QSignalSpy refined(check, SIGNAL(refineFinished()));
        QTest::mouseClick(check->findChild<QPushButton*>("refineButton"), Qt::LeftButton);
        QVERIFY(refined.wait(120000));
        QVERIFY(plugin.simulation(check).refinedCheck);
        QCOMPARE(note->text(), toRefine);
    }

    // Refined lengths made the ones to build are what to build.
    const kelvane::design::LengthsToBuild lengths{3.2, 4.3, {7.05, 14.2}, report->design.ground, 50};
    QVERIFY(QMetaObject::invokeMethod(check, "lengthsToBuildChosen", Q_ARG(kelvane::design::LengthsToBuild, lengths)));
    QCOMPARE(note->text(), after(said + QStringLiteral("build the refined lengths.")));

    // Another design is not the one checked.
    QApplication::setActiveWindow(&fixture.window());
    fixture.typeInto(fixture.field("dneQ"), "150");
    QVERIFY(!note->property("simulationNote").toBool());
    QVERIFY2(!note->text().contains(QStringLiteral("NEC-2 (")), qPrintable(note->text()));
    QCOMPARE(note->property("lengthWarning").toBool(), formulaWarning);
    QCOMPARE(note->text().startsWith(QLatin1String("These lengths cannot be right")), formulaWarning);
    // Its check has the word again.
    QTest::mouseClick(run, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([run] { return run->isEnabled(); }, 120000));
    QVERIFY(note->property("simulationNote").toBool());
    QVERIFY(fixture.errors.isEmpty());
}

void TestNecButton::aCapacitorChosenInTheCheckGoesIntoTheBox()
{
    WindowFixture fixture;
    click(fixture);
    QWidget* check = fixture.window().necCheckWindow();
    // What "Choose C" emits when the user clicks 82 pF.
    QVERIFY(QMetaObject::invokeMethod(check, "capacitorChosen", Q_ARG(double, 82.0)));
    QCOMPARE(fixture.spin("fseC")->value(), 82.0);
    // The window's own change handling ran: the coil follows the capacitor
    // (1 / (4 pi^2 f0^2 C) with f0 17.3199 MHz).
    QCOMPARE(fixture.field("dneL")->text(), QStringLiteral("1.03"));
    QVERIFY(fixture.errors.isEmpty());
}

// A file's ground and reference impedance go to the check, whether it is
// open already or opened afterwards; saving takes what the check then shows.
void TestNecButton::theFilesCheckSettingsReachTheCheckAndComeBack_data()
{
    QTest::addColumn<bool>("checkOpenFirst");
    QTest::newRow("check opened after the file") << false;
    QTest::newRow("check open when the file is opened") << true;
}

void TestNecButton::theFilesCheckSettingsReachTheCheckAndComeBack()
{
    QFETCH(bool, checkOpenFirst);
    WindowFixture fixture;
    if (checkOpenFirst)
        click(fixture);
    kelvane::designfile::DesignFile file = fixture.window().designFile();
    file.necCheck = kelvane::designfile::NecCheckSettings{kelvane::nec::Ground::Perfect, 75.0};
    fixture.window().applyDesignFile(file);
    click(fixture);
    NecCheckPlugin& plugin = *fixture.window().necCheckPlugin();
    QWidget* check = fixture.window().necCheckWindow();
    QCOMPARE(plugin.referenceImpedance(check), 75.0);
    QCOMPARE(handedOn(fixture).ground, kelvane::nec::Ground::Perfect);
    QCOMPARE(fixture.window().designFile().necCheck, file.necCheck);

    plugin.setReferenceImpedance(check, 112.5);
    QCOMPARE(fixture.window().designFile().necCheck->referenceImpedanceOhm, std::optional<double>(112.5));
    QVERIFY(fixture.errors.isEmpty());
}

// Refined lengths made the ones to build belong to the design and the check's
// settings they were refined for: the window shows them and a file keeps them
// until either changes.
void TestNecButton::lengthsToBuildGoWithTheDesign_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("an angle") << "A" << false;
    QTest::newRow("the capacitor") << "C" << false;
    QTest::newRow("the check's ground") << "ground" << false;
    QTest::newRow("the check's reference impedance") << "reference" << false;
    QTest::newRow("the check's inverted V") << "shape" << false;
    QTest::newRow("the check's insulation") << "insulation" << false;
}

void TestNecButton::lengthsToBuildGoWithTheDesign()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    WindowFixture fixture;
    click(fixture);
    QWidget* check = fixture.window().necCheckWindow();
    const kelvane::design::LengthsToBuild lengths{2.612, 1.487, {14.1503, 21.1994}, kelvane::nec::Ground::FreeSpace, 50};
    // What the check emits when the user presses "Use refined lengths".
    QVERIFY(QMetaObject::invokeMethod(check, "lengthsToBuildChosen", Q_ARG(kelvane::design::LengthsToBuild, lengths)));
    QCOMPARE(fixture.window().lengthsToBuild(), std::optional(lengths));
    QCOMPARE(fixture.window().designFile().lengthsToBuild, std::optional(lengths));
    QCOMPARE(fixture.window().shownDesign().lengthsToBuild, std::optional(lengths));
    auto* label = fixture.window().findChild<QLabel*>("lblLengthsToBuild");
    QCOMPARE(label->text(), QStringLiteral("To build (refined with NEC-2): S1 2.612 m, S2 1.487 m"));
    // The method's lengths stay in their fields.
    QCOMPARE(fixture.field("dneS1m")->text(), QStringLiteral("2.55"));

    if (change == QLatin1String("A"))
        fixture.typeInto(fixture.spin("fseA"), "58.02");
    else if (change == QLatin1String("C"))
        fixture.typeInto(fixture.spin("fseC"), "47");
    else if (change == QLatin1String("ground"))
        QTest::keyClick(check->findChild<QComboBox*>("groundCombo"), Qt::Key_Down);
    else if (change == QLatin1String("reference"))
        fixture.window().necCheckPlugin()->setReferenceImpedance(check, 75);
    else if (change == QLatin1String("shape") || change == QLatin1String("insulation"))
        chooseInTheCheck(check, change);

    QCOMPARE(fixture.window().lengthsToBuild().has_value(), kept);
    QCOMPARE(fixture.window().designFile().lengthsToBuild.has_value(), kept);
    QCOMPARE(label->text().isEmpty(), !kept);
    QVERIFY(fixture.errors.isEmpty());
}

void TestNecButton::aFileKeepsItsLengthsToBuild()
{
    WindowFixture fixture;
    kelvane::designfile::DesignFile file = fixture.window().designFile();
    file.necCheck = kelvane::designfile::NecCheckSettings{kelvane::nec::Ground::AverageReal, 50.0};
    file.lengthsToBuild = kelvane::design::LengthsToBuild{2.598, 1.501, {14.1497, 21.2011}, kelvane::nec::Ground::AverageReal, 50};
    fixture.window().applyDesignFile(file);
    // Restored as they were, without a run of the check.
    QVERIFY(!fixture.window().necCheckWindow());
    QCOMPARE(fixture.window().lengthsToBuild(), file.lengthsToBuild);
    auto* label = fixture.window().findChild<QLabel*>("lblLengthsToBuild");
    QCOMPARE(label->text(), QStringLiteral("To build (refined with NEC-2): S1 2.598 m, S2 1.501 m"));
    QVERIFY2(label->toolTip().startsWith(QStringLiteral("Refined over average ground")), qPrintable(label->toolTip()));
    QCOMPARE(fixture.window().designFile(), file);
    // Opening the check on the file's ground keeps them.
    click(fixture);
    QCOMPARE(handedOn(fixture).ground, kelvane::nec::Ground::AverageReal);
    QCOMPARE(fixture.window().designFile(), file);
    QVERIFY(fixture.errors.isEmpty());
}

// Opening the check of a design from a file and closing it again is no change
// of the design: nothing marks it, and closing the window asks nothing, also
// when the check shows the file's settings otherwise than the file holds them
// (its defaults for what the file leaves out, its one decimal). What the user
// changes in the check is a change.
void TestNecButton::openingTheCheckChangesNoDesign_data()
{
    QTest::addColumn<QString>("ground");     // the file's; empty: none
    QTest::addColumn<double>("referenceOhm"); // the file's; 0: none
    QTest::addColumn<bool>("checkOpenFirst");
    QTest::addColumn<QString>("inTheCheck"); // what the user changes there
    QTest::addColumn<bool>("changed");

    QTest::newRow("a file without the check's settings") << "" << 0.0 << false << "" << false;
    QTest::newRow("a file with both settings") << "perfect" << 75.0 << false << "" << false;
    QTest::newRow("a file with the ground only") << "average" << 0.0 << false << "" << false;
    QTest::newRow("a reference impedance finer than the check shows") << "" << 75.04 << false << "" << false;
    QTest::newRow("the check open before the file") << "average" << 0.0 << true << "" << false;
    QTest::newRow("another ground chosen in the check") << "" << 0.0 << false << "ground" << true;
    QTest::newRow("another reference impedance set in the check") << "perfect" << 75.0 << false << "reference" << true;
    QTest::newRow("an inverted V chosen in the check") << "" << 0.0 << false << "shape" << true;
    QTest::newRow("insulation chosen in the check") << "" << 0.0 << false << "insulation" << true;
}

void TestNecButton::openingTheCheckChangesNoDesign()
{
    QFETCH(QString, ground);
    QFETCH(double, referenceOhm);
    QFETCH(bool, checkOpenFirst);
    QFETCH(QString, inTheCheck);
    QFETCH(bool, changed);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dipole.kelvane"));
    kelvane::designfile::DesignFile file = kelvane::testdesignfiles::fortyTwenty();
    if (!ground.isEmpty() || referenceOhm > 0) {
        file.necCheck.emplace();
        if (!ground.isEmpty())
            file.necCheck->ground = kelvane::designfile::groundFromKey(ground);
        if (referenceOhm > 0)
            file.necCheck->referenceImpedanceOhm = referenceOhm;
    }
    kelvane::testdesignfiles::writeFile(path, kelvane::designfile::writeDesignFile(file));
    int questions = 0;
    const kelvane::ScopedServices dialogs([&](kelvane::Services& s) {
        s.hooks.edit<kelvane::designfile::FileChoiceHooks>().openPath = [&path](QWidget*, const QString&) { return path; };
        s.hooks.edit<kelvane::designfile::FileChoiceHooks>().askUnsaved = [&questions](QWidget*, const QString&) {
            ++questions;
            return kelvane::designfile::UnsavedChoice::Discard;
        };
    });

    WindowFixture fixture;
    if (checkOpenFirst)
        click(fixture);
    QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnOpen"), Qt::LeftButton);
    kelvane::designfile::DesignFileActions& files = fixture.window().designFileActions();
    QCOMPARE(files.filePath(), QFileInfo(path).absoluteFilePath());
    QVERIFY(!files.isModified());

    click(fixture);
    QWidget* check = fixture.window().necCheckWindow();
    QVERIFY(check && check->isVisible());
    QVERIFY(!files.isModified());
    QVERIFY(!fixture.window().isWindowModified());
    if (inTheCheck == QLatin1String("ground")) {
        auto* grounds = check->findChild<QComboBox*>(QStringLiteral("groundCombo"));
        const int other = (grounds->currentIndex() + 1) % grounds->count();
        grounds->setCurrentIndex(other);
        emit grounds->activated(other);
    } else if (inTheCheck == QLatin1String("reference")) {
        fixture.window().necCheckPlugin()->setReferenceImpedance(check, 112.5);
    } else if (!inTheCheck.isEmpty()) {
        chooseInTheCheck(check, inTheCheck);
        // The design as the check now simulates it is the one the file keeps.
        const kelvane::nec::Design checked = fixture.window().necCheckPlugin()->design(check);
        const kelvane::designfile::DesignFile saved = fixture.window().designFile();
        QCOMPARE(saved.wire.shape, checked.shape);
        QCOMPARE(saved.wire.insulation, checked.insulation);
        QVERIFY(!saved.wire.isFlatBare());
    }
    QVERIFY(check->close());

    QCOMPARE(files.isModified(), changed);
    QVERIFY(fixture.window().close());
    QCOMPARE(questions, changed ? 1 : 0);
    QVERIFY(fixture.errors.isEmpty());
}

QTEST_MAIN(TestNecButton)
#include "tst_necbutton.moc"
