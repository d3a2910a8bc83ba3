#include "trapbuilderdriving.h"
#include "windowfixture.h"

#include "app/design/lengthstobuild.h"
#include "app/designfile/designfile.h"
#include "app/neccheck/neccheckplugin.h"
#include "app/trapbuilder/trapbuilderwindow.h"
#include "calc/trapbuilder.h"
#include "controls/numberformatting.h"
#include "nec/design.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <cmath>

using kelvane::trapbuilder::TrapBuilderWindow;

using kelvane::calc::TrapDesign;
using kelvane::calc::TrapRefusal;

Q_DECLARE_METATYPE(kelvane::calc::TrapDesign)

namespace QTest {
template <>
char* toString(const TrapDesign& d)
{
    return qstrdup(qPrintable(QStringLiteral("f1 %1, f2 %2, f0 %3, L %4, C %5, Q %6")
                                  .arg(d.f1Mhz, 0, 'g', 17)
                                  .arg(d.f2Mhz, 0, 'g', 17)
                                  .arg(d.f0Mhz, 0, 'g', 17)
                                  .arg(d.inductanceUh, 0, 'g', 17)
                                  .arg(d.capacitancePf, 0, 'g', 17)
                                  .arg(d.q, 0, 'g', 17)));
}
} // namespace QTest

// The trap builder as the main window opens and feeds it; its calculations
// are tested on their own.
class TestTrapBuilder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_plugins.emplace([](kelvane::Services& s) { s.necPluginDirectory = QStringLiteral(KELVANE_NECPLUGIN_DIR); });
    }
    void cleanupTestCase() { m_plugins.reset(); }
    void init() { m_point.emplace(withSeparator(QLatin1Char('.'))); }
    void cleanup() { m_point.reset(); }
    void theButtonOpensTheBuilderOnTheDesignShown();
    void theBuilderOpensFullyOnTheScreen();
    void aSecondClickReusesTheWindow();
    void escapeClosesIt();
    void followsTheMainWindow_data();
    void followsTheMainWindow();
    void useInDesignSetsQAsTypingWould();
    void useInDesignSetsTheCoaxCapacitorAsTypingWould();
    void theCoaxCapacitorCallsForRefinedLengths_data();
    void theCoaxCapacitorCallsForRefinedLengths();
    void aPitchUnderTheWireIsRefusedOnThePage();
    void typingOverAPresetMakesTheFiguresYourOwn_data();
    void typingOverAPresetMakesTheFiguresYourOwn();
    void settingsComeBackAsGiven();
    void settingsSetBeforeOpeningAreKept();
    void aDesignWithoutResonanceLeavesNoStaleTrap_data();
    void aDesignWithoutResonanceLeavesNoStaleTrap();
    void numbersUseTheUsersSeparator();

private:
    // Every test starts with a point, whatever the system's separator.
    std::optional<kelvane::ScopedServices> m_point;
    std::optional<kelvane::ScopedServices> m_plugins;
};

void TestTrapBuilder::theButtonOpensTheBuilderOnTheDesignShown()
{
    WindowFixture fixture;
    // Start-up does not build it.
    QVERIFY(!fixture.window().trapBuilderWindow());
    QVERIFY(fixture.window().findChildren<TrapBuilderWindow*>().isEmpty());

    TrapBuilderWindow* builder = openBuilder(fixture);
    QVERIFY(builder);
    QVERIFY(builder->isVisible());
    QVERIFY(builder->isWindow());
    QVERIFY(!builder->isModal());
    QCOMPARE(builder->windowTitle(), QStringLiteral("Trap builder"));
    QCOMPARE(builder->design(), (TrapDesign{14.15, 21.2, 17.32, 1.69, 50, 200}));
    QCOMPARE(shown(*builder, "design"),
             QStringLiteral("The design: f0 17.320 MHz, L 1.69 \u00b5H, C 50.0 pF, Q 200; f1 14.150 MHz, f2 21.200 MHz."));

    // A coil and a coax trap that resonate at 17.320 MHz.
    const auto& results = builder->results();
    QCOMPARE(results.coil.refusal, TrapRefusal::None);
    QCOMPARE(results.coax.refusal, TrapRefusal::None);
    QVERIFY(shown(*builder, "resonance").startsWith(QStringLiteral("17.320 MHz")));
    QVERIFY(shown(*builder, "coaxResonance").startsWith(QStringLiteral("17.320 MHz")));
    QCOMPARE(shown(*builder, "turns"), QStringLiteral("%1 (nearest quarter turn %2)")
                                           .arg(kelvane::formatForUser(results.coil.turns, 2), kelvane::formatForUser(results.coil.quarterTurns, 2)));
    QVERIFY(shown(*builder, "q").contains(kelvane::formatForUser(results.coil.qF0, 0) + QStringLiteral(" at f0")));
    QVERIFY(builder->findChild<QPushButton*>("useCoil")->isEnabled());
    QVERIFY(fixture.errors.isEmpty());
}

void TestTrapBuilder::theBuilderOpensFullyOnTheScreen()
{
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    const QRect available = builder->screen()->availableGeometry();
    QVERIFY2(available.contains(builder->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(builder->frameGeometry().x())
                            .arg(builder->frameGeometry().y())
                            .arg(builder->frameGeometry().width())
                            .arg(builder->frameGeometry().height())));
    // Nothing of it is cut off where the screen is large enough.
    QVERIFY(builder->width() >= qMin(builder->sizeHint().width(), available.width() - 16));
}

void TestTrapBuilder::aSecondClickReusesTheWindow()
{
    WindowFixture fixture;
    TrapBuilderWindow* first = openBuilder(fixture);
    first->close();
    QVERIFY(!first->isVisible());
    QCOMPARE(openBuilder(fixture), first);
    QVERIFY(first->isVisible());
    QCOMPARE(fixture.window().findChildren<TrapBuilderWindow*>().size(), 1);
}

void TestTrapBuilder::escapeClosesIt()
{
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    activate(builder);
    auto* field = builder->findChild<TDecimalNumberEdit*>("formDiameter");
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_Escape);
    QTRY_VERIFY(!builder->isVisible());
    // Closing hides it; the main window goes on.
    QVERIFY(fixture.window().isVisible());
}

void TestTrapBuilder::followsTheMainWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<TrapDesign>("design");
    QTest::newRow("C typed") << "fseC" << "75" << TrapDesign{14.15, 21.2, 17.32, 1.13, 75, 200};
    QTest::newRow("f2 typed") << "dneF2" << "28" << TrapDesign{14.15, 28, 19.905, 1.28, 50, 200};
    QTest::newRow("Q typed") << "dneQ" << "150" << TrapDesign{14.15, 21.2, 17.32, 1.69, 50, 150};
}

void TestTrapBuilder::followsTheMainWindow()
{
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(TrapDesign, design);
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    const QString turnsBefore = shown(*builder, "turns");
    QWidget* input = fixture.window().findChild<QWidget*>(control);
    fixture.typeInto(input, keys);
    QCOMPARE(builder->design(), design);
    QCOMPARE(builder->design(), fixture.window().trapDesign());
    // The builder's results are those of the new design, nothing older.
    const auto expected = kelvane::calc::buildTrap(builder->settings(), design);
    QCOMPARE(builder->results().coil.turns, expected.coil.turns);
    QCOMPARE(builder->results().coax.turns, expected.coax.turns);
    QCOMPARE(shown(*builder, "turns"), QStringLiteral("%1 (nearest quarter turn %2)")
                                           .arg(kelvane::formatForUser(expected.coil.turns, 2), kelvane::formatForUser(expected.coil.quarterTurns, 2)));
    if (control != QLatin1String("dneQ"))
        QVERIFY(shown(*builder, "turns") != turnsBefore);
    QVERIFY(shown(*builder, "q").contains(kelvane::formatForUser(expected.coil.qF1, 0) + QStringLiteral(" at f1")));
}

void TestTrapBuilder::useInDesignSetsQAsTypingWould()
{
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    const double q = std::nearbyint(builder->results().coil.qF0);
    QVERIFY(q != 200);
    QVERIFY(shown(*builder, "useCoilNote").contains(kelvane::formatForUser(q, 0)));
    const QMap<QString, QString> before = fixture.resultTexts();
    fixture.routines.clear();
    QTest::mouseClick(builder->findChild<QPushButton*>("useCoil"), Qt::LeftButton);
    QCOMPARE(fixture.field("dneQ")->text(), kelvane::formatForUser(q, 0));

    WindowFixture typed;
    typed.typeInto(typed.field("dneQ"), kelvane::formatForUser(q, 0));
    QCOMPARE(fixture.resultTexts(), typed.resultTexts());
    QVERIFY(fixture.resultTexts() != before);
    QCOMPARE(fixture.routines, (QStringList{"CalculateTrap", "CalculateDimensions"}));
    // The builder follows: the design now assumes the coil's Q.
    QCOMPARE(builder->design().q, q);
    QVERIFY(shown(*builder, "useCoilNote").contains(QStringLiteral("already")));
    QVERIFY(fixture.errors.isEmpty());
}

void TestTrapBuilder::useInDesignSetsTheCoaxCapacitorAsTypingWould()
{
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    builder->findChild<QTabWidget*>("pages")->setCurrentIndex(1);
    const double quarterC = std::round(builder->results().coax.designCapacitancePf * 10) / 10;
    const double turns = builder->results().coax.turns;
    QVERIFY(shown(*builder, "useCoaxNote").contains(QStringLiteral("Q stays as you set it")));
    const QString qBefore = fixture.field("dneQ")->text();
    QTest::mouseClick(builder->findChild<QPushButton*>("useCoax"), Qt::LeftButton);
    QCOMPARE(fixture.spin("fseC")->value(), quarterC);
    QCOMPARE(fixture.field("dneQ")->text(), qBefore);
    QCOMPARE(fixture.field("dneQ")->Value(), 200.0);

    WindowFixture typed;
    typed.typeInto(typed.spin("fseC"), kelvane::formatForUser(quarterC, 1));
    QCOMPARE(fixture.resultTexts(), typed.resultTexts());
    // The window's L is now the trap's 4 L at its terminals, near enough for
    // the capacitor's one decimal; the coax trap itself is unchanged.
    const double fourL = builder->results().coax.designInductanceUh;
    QVERIFY(std::fabs(fixture.field("dneL")->Value() - fourL) < 0.02 * fourL);
    QCOMPARE(builder->design().capacitancePf, quarterC);
    QCOMPARE(builder->results().coax.turns, turns);
}

// A new trap capacitor makes the method's S1 and S2 new, and lengths refined
// for the old one meaningless. The user is in the builder: it says so below
// the button and offers the refinement, which the check window runs; once its
// lengths are the ones to build, the offer has been taken up.
void TestTrapBuilder::theCoaxCapacitorCallsForRefinedLengths_data()
{
    QTest::addColumn<bool>("lengthsToBuild"); // the design has some before
    QTest::addColumn<bool>("sameCapacitor");  // C/4 is the capacitor the design has already
    QTest::addColumn<QString>("note");        // beside the button after it, %1: C/4; empty: no offer
    QTest::addColumn<QString>("then");        // "refine": take up the offer; "type": type another C; "edit": edit the trap

    const QString dropped = QStringLiteral("The capacitor is now %1 pF, and the lengths to build refined for 50.0 pF "
                                           "are dropped: refine S1 and S2 again with NEC-2.");
    const QString method = QStringLiteral("The capacitor is now %1 pF; S1 and S2 are the method's until refined with NEC-2.");
    QTest::newRow("lengths to build, refined again and used") << true << false << dropped << "refine";
    QTest::newRow("no lengths to build, refined and used") << false << false << method << "refine";
    QTest::newRow("no lengths to build, then another capacitor typed") << false << false << method << "type";
    QTest::newRow("lengths to build, then the trap edited") << true << false << dropped << "edit";
    QTest::newRow("lengths to build for the capacitor it has already") << true << true << QString() << "";
}

void TestTrapBuilder::theCoaxCapacitorCallsForRefinedLengths()
{
    QFETCH(bool, lengthsToBuild);
    QFETCH(bool, sameCapacitor);
    QFETCH(QString, note);
    QFETCH(QString, then);
    if (then == QLatin1String("refine") && QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("nec2c is not installed (Debian package nec2c).");
        QSKIP("nec2c is not installed (Debian package nec2c).");
    }
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    builder->findChild<QTabWidget*>("pages")->setCurrentIndex(1);
    const double quarterC = std::round(builder->results().coax.designCapacitancePf * 10) / 10;
    QVERIFY(quarterC != 50);
    if (sameCapacitor) {
        QApplication::setActiveWindow(&fixture.window());
        fixture.typeInto(fixture.spin("fseC"), kelvane::formatForUser(quarterC, 1));
        QCOMPARE(fixture.spin("fseC")->value(), quarterC);
    }
    if (lengthsToBuild) {
        kelvane::designfile::DesignFile file = fixture.window().designFile();
        file.lengthsToBuild = kelvane::design::LengthsToBuild{2.612, 1.487, {14.1503, 21.1994}, kelvane::nec::Ground::FreeSpace, 50};
        fixture.window().applyDesignFile(file);
        QCOMPARE(fixture.window().lengthsToBuild(), file.lengthsToBuild);
    }
    QCOMPARE(builder->findChild<QTabWidget*>("pages")->currentIndex(), 1);
    auto* beside = builder->findChild<QLabel*>("useCoaxNote");
    auto* refine = builder->findChild<QPushButton*>("refineCoax");
    QVERIFY(beside && refine);
    const QString before = beside->text();
    QVERIFY2(before.startsWith(QStringLiteral("Use in design sets the capacitor to C/4")), qPrintable(before));
    QVERIFY(!refine->isVisibleTo(builder));
    auto* toBuild = fixture.window().findChild<QLabel*>("lblLengthsToBuild");
    const QString kept = toBuild->text();

    QTest::mouseClick(builder->findChild<QPushButton*>("useCoax"), Qt::LeftButton);
    QCOMPARE(fixture.spin("fseC")->value(), quarterC);
    QCOMPARE(builder->design().capacitancePf, quarterC);
    // A new capacitor takes the lengths refined for the old one; the one the
    // design has keeps them.
    QCOMPARE(fixture.window().lengthsToBuild().has_value(), lengthsToBuild && sameCapacitor);
    QCOMPARE(toBuild->text(), sameCapacitor ? kept : QString());
    QCOMPARE(builder->offersRefinement(), !note.isEmpty());
    QCOMPARE(refine->isVisibleTo(builder), !note.isEmpty());
    QCOMPARE(beside->text(), note.isEmpty() ? before : QString(note).replace(QStringLiteral("%1"), kelvane::formatForUser(quarterC, 1)));
    QVERIFY(fixture.errors.isEmpty());

    if (then == QLatin1String("type") || then == QLatin1String("edit")) {
        // The offer spoke of the trap just put into the design.
        if (then == QLatin1String("type")) {
            QApplication::setActiveWindow(&fixture.window());
            fixture.typeInto(fixture.spin("fseC"), "47");
        } else {
            activate(builder);
            fixture.typeInto(builder->findChild<TDecimalNumberEdit*>("coaxFormDiameter"), "40");
        }
        QVERIFY(!builder->offersRefinement());
        QVERIFY(!refine->isVisibleTo(builder));
        QVERIFY2(beside->text().startsWith(QStringLiteral("Use in design sets the capacitor to C/4")), qPrintable(beside->text()));
    } else if (then == QLatin1String("refine")) {
        QVERIFY(!fixture.window().necCheckWindow());
        QTest::mouseClick(refine, Qt::LeftButton);
        QWidget* check = fixture.window().necCheckWindow();
        QVERIFY(check);
        QVERIFY(check->isVisible());
        // The design with the new capacitor and the method's lengths, refining.
        const kelvane::nec::Design refining = fixture.window().necCheckPlugin()->design(check);
        QVERIFY(kelvane::nec::sameDesign(refining, fixture.window().necDesign()));
        QCOMPARE(refining.capacitancePf, quarterC);
        QSignalSpy refined(check, SIGNAL(refineFinished()));
        QVERIFY(!check->findChild<QPushButton*>("refineButton")->isEnabled());
        QVERIFY(check->findChild<QPushButton*>("cancelButton")->isEnabled());
        QVERIFY2(check->findChild<QLabel*>("statusLabel")->text().startsWith(QStringLiteral("Refining S1 and S2")),
                 qPrintable(check->findChild<QLabel*>("statusLabel")->text()));
        QVERIFY(refined.wait(120000));
        // Until its lengths are the ones to build, the offer stands.
        QVERIFY(builder->offersRefinement());
        QVERIFY(refine->isVisibleTo(builder));
        const QString s1 = check->findChild<QLabel*>("s1RefinedLabel")->text();
        const QString s2 = check->findChild<QLabel*>("s2RefinedLabel")->text();
        QVERIFY2(s1.endsWith(QStringLiteral(" m")), qPrintable(s1));
        auto* use = check->findChild<QPushButton*>("useRefinedButton");
        QVERIFY(use->isEnabled());
        QTest::mouseClick(use, Qt::LeftButton);
        QVERIFY(fixture.window().lengthsToBuild().has_value());
        QCOMPARE(kelvane::formatForUser(fixture.window().lengthsToBuild()->s1M, 3) + QStringLiteral(" m"), s1);
        QCOMPARE(kelvane::formatForUser(fixture.window().lengthsToBuild()->s2M, 3) + QStringLiteral(" m"), s2);
        QVERIFY(!builder->offersRefinement());
        QVERIFY(!refine->isVisibleTo(builder));
        QVERIFY2(beside->text().startsWith(QStringLiteral("Use in design sets the capacitor to C/4")), qPrintable(beside->text()));
        QVERIFY(fixture.errors.isEmpty());
    }
}

void TestTrapBuilder::aPitchUnderTheWireIsRefusedOnThePage()
{
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    activate(builder);
    auto* pitch = builder->findChild<TDecimalNumberEdit*>("pitch");
    fixture.typeInto(pitch, QStringLiteral("1.5"));
    QCOMPARE(builder->results().coil.refusal, TrapRefusal::PitchBelowWire);
    QVERIFY(shown(*builder, "coilNotes").startsWith(QStringLiteral("The pitch must be at least the wire's outer diameter")));
    QCOMPARE(shown(*builder, "turns"), QStringLiteral("\u2013"));
    QCOMPARE(shown(*builder, "q"), QStringLiteral("\u2013"));
    QVERIFY(!builder->findChild<QPushButton*>("useCoil")->isEnabled());
    // Emptied, the field holds 0: still refused, never the last coil.
    pitch->clear();
    QCOMPARE(builder->results().coil.refusal, TrapRefusal::PitchBelowWire);
    fixture.typeInto(pitch, QStringLiteral("4"));
    QCOMPARE(builder->results().coil.refusal, TrapRefusal::None);
    QVERIFY(builder->findChild<QPushButton*>("useCoil")->isEnabled());
}

void TestTrapBuilder::typingOverAPresetMakesTheFiguresYourOwn_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<double>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("secondField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("diameterMm");

    QTest::newRow("coil wire AWG 12") << 0 << "wirePreset" << 2 << "AWG 12" << "wireBare" << 2.053 << "2.053"
                                      << "wireOuter" << "2.3" << 2.3 << 32 + 2.3;
    QTest::newRow("coax cable RG-213") << 1 << "cable" << 4 << "RG-213" << "capacitancePerMetre" << 101.0 << "101.0"
                                       << "cableDiameter" << "6" << 6.0 << 32 + 6.0;
}

namespace {

// The preset, its two figures and the form's diameter that follows from them,
// for the coil (page 0) or the coax trap (page 1).
struct PresetShown {
    std::string preset;
    double first = 0;
    double second = 0;
    double diameterMm = 0;
};

PresetShown presetShown(const TrapBuilderWindow& builder, int page)
{
    const auto s = builder.settings();
    const auto r = builder.results();
    if (page == 0)
        return {s.coil.wirePreset, s.coil.wireBareMm, s.coil.wireOuterMm, r.coil.diameterMm};
    return {s.coax.cablePreset, s.coax.picofaradsPerMetre, s.coax.cableOuterMm, r.coax.diameterMm};
}

} // namespace

void TestTrapBuilder::typingOverAPresetMakesTheFiguresYourOwn()
{
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, preset);
    QFETCH(QString, firstField);
    QFETCH(double, first);
    QFETCH(QString, firstText);
    QFETCH(QString, secondField);
    QFETCH(QString, typed);
    QFETCH(double, second);
    QFETCH(double, diameterMm);

    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    activate(builder);
    builder->findChild<QTabWidget*>("pages")->setCurrentIndex(page);
    builder->findChild<QComboBox*>(list)->setCurrentIndex(index);
    QCOMPARE(presetShown(*builder, page).preset, preset.toStdString());
    QCOMPARE(presetShown(*builder, page).first, first);
    QCOMPARE(builder->findChild<TDecimalNumberEdit*>(firstField)->text(), firstText);
    fixture.typeInto(builder->findChild<TDecimalNumberEdit*>(secondField), typed);
    QCOMPARE(presetShown(*builder, page).preset, std::string());
    QCOMPARE(presetShown(*builder, page).first, first);
    QCOMPARE(presetShown(*builder, page).second, second);
    QCOMPARE(presetShown(*builder, page).diameterMm, diameterMm);
}

void TestTrapBuilder::settingsComeBackAsGiven()
{
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    kelvane::calc::TrapBuilderSettings settings;
    settings.kind = kelvane::calc::TrapKind::Coax;
    settings.coil.wirePreset.clear();
    settings.coil.wireBareMm = 2.5;
    settings.coil.wireOuterMm = 2.6;
    settings.coil.closeWound = true;
    settings.coil.formDiameterMm = 40.5;
    settings.coil.form = kelvane::calc::FormMaterial::Ptfe;
    settings.coil.conductor = kelvane::calc::Conductor::Aluminium;
    settings.coil.leadLengthMm = 30;
    settings.coax.cablePreset = "RG-213";
    settings.coax.picofaradsPerMetre = 101;
    settings.coax.cableOuterMm = 10.3;
    settings.coax.formDiameterMm = 110;
    settings.coax.tailLengthMm = 150;
    builder->setSettings(settings);
    QCOMPARE(builder->settings(), settings);
    QCOMPARE(builder->findChild<QTabWidget*>("pages")->currentIndex(), 1);
    const auto expected = kelvane::calc::buildTrap(settings, builder->design());
    QCOMPARE(builder->results().coil.turns, expected.coil.turns);
    QCOMPARE(builder->results().coax.turns, expected.coax.turns);
}

void TestTrapBuilder::settingsSetBeforeOpeningAreKept()
{
    WindowFixture fixture;
    QCOMPARE(fixture.window().trapBuilderSettings(), kelvane::calc::TrapBuilderSettings{});
    kelvane::calc::TrapBuilderSettings settings;
    settings.coil.formDiameterMm = 25;
    settings.coax.tailLengthMm = 80;
    fixture.window().setTrapBuilderSettings(settings);
    QVERIFY(!fixture.window().trapBuilderWindow());
    QCOMPARE(fixture.window().trapBuilderSettings(), settings);
    TrapBuilderWindow* builder = openBuilder(fixture);
    QCOMPARE(builder->settings(), settings);
    QCOMPARE(builder->findChild<TDecimalNumberEdit*>("formDiameter")->text(), QStringLiteral("25.0"));
    // Once open, the window's settings are the builder's.
    activate(builder);
    fixture.typeInto(builder->findChild<TDecimalNumberEdit*>("formDiameter"), QStringLiteral("40"));
    QCOMPARE(fixture.window().trapBuilderSettings().coil.formDiameterMm, 40.0);
}

// A design that shows no trap resonance, emptied or failed, leaves the builder
// saying why instead of showing the last trap.
void TestTrapBuilder::aDesignWithoutResonanceLeavesNoStaleTrap_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("errors");
    QTest::newRow("f1 emptied") << QString() << 0;
    // A 0 being typed is only reported once the field is left.
    QTest::newRow("f1 zero, left: division by zero") << QStringLiteral("0") << 1;
}

void TestTrapBuilder::aDesignWithoutResonanceLeavesNoStaleTrap()
{
    QFETCH(QString, keys);
    QFETCH(int, errors);
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    auto* f1 = fixture.field("dneF1");
    if (keys.isEmpty()) {
        f1->setFocus(Qt::TabFocusReason);
        f1->selectAll();
        QTest::keyClick(f1, Qt::Key_Backspace);
    } else {
        fixture.typeInto(f1, keys);
        QTest::keyClick(f1, Qt::Key_Tab);
    }
    QCOMPARE(fixture.errors.size(), errors);
    QCOMPARE(fixture.field("dneF0")->text(), QString());
    QCOMPARE(builder->design().f0Mhz, 0.0);
    QCOMPARE(builder->results().coil.refusal, TrapRefusal::NoDesign);
    QCOMPARE(builder->results().coax.refusal, TrapRefusal::NoDesign);
    for (const char* result : {"turns", "inductance", "q", "coaxTurns", "coaxForDesignC"})
        QCOMPARE(shown(*builder, result), QStringLiteral("\u2013"));
    QVERIFY(shown(*builder, "coilNotes").startsWith(QStringLiteral("The design shows no trap resonance")));
    QVERIFY(!builder->findChild<QPushButton*>("useCoil")->isEnabled());
    QVERIFY(!builder->findChild<QPushButton*>("useCoax")->isEnabled());
    QVERIFY(shown(*builder, "design").startsWith(QStringLiteral("The design: f0 \u2013 MHz")));
    // A frequency again: a trap again.
    fixture.typeInto(f1, QStringLiteral("14.15"));
    QCOMPARE(builder->results().coil.refusal, TrapRefusal::None);
}

void TestTrapBuilder::numbersUseTheUsersSeparator()
{
    const kelvane::ScopedServices comma(withSeparator(QLatin1Char(',')));
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    QVERIFY(shown(*builder, "design").startsWith(QStringLiteral("The design: f0 17,320 MHz, L 1,69")));
    QVERIFY(shown(*builder, "turns").contains(QLatin1Char(',')));
    QVERIFY(!shown(*builder, "turns").contains(QLatin1Char('.')));
    QCOMPARE(builder->findChild<TDecimalNumberEdit*>("wireBare")->text(), QStringLiteral("1,628"));
    QVERIFY(builder->findChild<QComboBox*>("wirePreset")->currentText().contains(QStringLiteral("1,628")));
}

QTEST_MAIN(TestTrapBuilder)
#include "tst_trapbuilder.moc"
