/*
 * Opens the trap builder from a fresh window fixture in each test and asks the accessibility
 * helpers what a screen reader would be told about it. The tables in the _data functions find
 * widgets by object name, so a renamed widget or a new stop for Tab needs a change there too.
 * Tests that take a page number select that page before they examine it; nothing is carried from
 * one test to the next.
 */
#include "accessibilitychecks.h"
#include "trapbuilderdriving.h"
#include "windowfixture.h"

#include "app/trapbuilder/trapbuilderwindow.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

using kelvane::trapbuilder::TrapBuilderWindow;

// The trap builder as a screen reader user meets it: each setting named after
// its caption, each result said with its caption, and Tab through the settings
// before the results, on both pages.
class TestTrapBuilderAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Qt Test does not run a slot ending in _data as a test. It calls it to fill the table for the
    // slot named without the suffix, which then runs once for each row.
    void controls_data();
    void controls();
    void resultsAreSpokenWithTheirCaptions();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void tabOrder_data();
    void tabOrder();
};

void TestTrapBuilderAccessibility::controls_data()
{
    // Rows stream their values in the order of these columns, and the types must match those
    // fetched in controls(). The role column is a plain int, so the QAccessible enumerators are
    // converted; a string literal is stored as a QString.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    const int edit = QAccessible::EditableText;
    QTest::newRow("form") << 0 << "formDiameter" << "Form outer diameter (mm)" << edit;
    QTest::newRow("wire list") << 0 << "wirePreset" << "Wire" << int(QAccessible::ComboBox);
    QTest::newRow("bare wire") << 0 << "wireBare" << "Bare diameter (mm)" << edit;
    QTest::newRow("close-wound") << 0 << "closeWound" << "Close-wound" << int(QAccessible::CheckBox);
    QTest::newRow("pitch") << 0 << "pitch" << "Pitch, turn to turn (mm)" << edit;
    QTest::newRow("leads") << 0 << "leadLength" << "Each lead (mm)" << edit;
    QTest::newRow("use coil") << 0 << "useCoil" << "Use in design" << int(QAccessible::Button);
    QTest::newRow("cable list") << 1 << "cable" << "Cable" << int(QAccessible::ComboBox);
    QTest::newRow("capacitance") << 1 << "capacitancePerMetre" << "Capacitance (pF/m)" << edit;
    QTest::newRow("tails") << 1 << "tailLength" << "Tail at each end (mm)" << edit;
    QTest::newRow("use coax") << 1 << "useCoax" << "Use in design" << int(QAccessible::Button);
}

void TestTrapBuilderAccessibility::controls()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    builder->findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(page);
    auto* widget = builder->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(accessibility::spokenName(widget), name);
    QCOMPARE(int(accessibility::role(widget)), role);
}

// A result is said with its caption and the text it shows, which follows the
// design.
void TestTrapBuilderAccessibility::resultsAreSpokenWithTheirCaptions()
{
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    // Labels of both pages are found without switching pages, since findChild() searches the whole
    // tree, hidden widgets included. An inductance label reading 5.000 µH, say, has to be spoken
    // as “Inductance: 5.000 µH”.
    const QList<std::pair<const char*, QString>> results{
        {"turns", "Turns"},
        {"inductance", "Inductance"},
        {"resonance", "Trap resonance"},
        {"q", "Unloaded Q (upper estimate)"},
        {"coaxTurns", "Turns, close-wound"},
        {"coaxToCut", "Coax to cut, with tails"},
    };
    for (const auto& [control, caption] : results) {
        auto* label = builder->findChild<QLabel*>(QLatin1String(control));
        QVERIFY2(label, control);
        // An empty label would still pass the comparison below, with a name that stops after the
        // colon.
        QVERIFY2(!label->text().isEmpty(), control);
        QCOMPARE(accessibility::text(label, QAccessible::Name), caption + QStringLiteral(": ") + label->text());
        QCOMPARE(int(accessibility::role(label)), int(QAccessible::StaticText));
    }
    const QString before = shown(*builder, "turns");
    fixture.typeInto(fixture.field("dneF1"), QStringLiteral("7.05"));
    // The turns must really have changed, or the next comparison could pass with a name left from
    // before the typing.
    QVERIFY(shown(*builder, "turns") != before);
    QCOMPARE(accessibility::text(builder->findChild<QLabel*>(QStringLiteral("turns")), QAccessible::Name),
             QStringLiteral("Turns: ") + shown(*builder, "turns"));
}

void TestTrapBuilderAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("coil") << 0;
    QTest::newRow("coax") << 1;
}

void TestTrapBuilderAccessibility::everyControlHasAName()
{
    QFETCH(int, page);
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    builder->findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(page);
    QCOMPARE(accessibility::unnamedControls(*builder).join(QStringLiteral(", ")), QString());
}

void TestTrapBuilderAccessibility::tabOrder_data()
{
    QTest::addColumn<int>("page");
    // qt_tabwidget_tabbar is the object name Qt itself gives the tab bar inside a QTabWidget.
    QTest::addColumn<QStringList>("expected");
    // The design, the pages' tabs, the settings, the results, the note and
    // the button; and round to the design again.
    QTest::newRow("coil") << 0
                          << QStringList{"design", "qt_tabwidget_tabbar", "formDiameter", "wirePreset", "wireBare",
                                         "wireOuter", "closeWound", "pitch", "formMaterial", "conductor", "leadLength",
                                         "turns", "windingLength", "wireLength", "inductance", "windowInductance",
                                         "selfCapacitance", "selfResonance", "resonance", "builtResonance", "q",
                                         "lossResistance", "qBound", "useCoilNote", "useCoil", "design"};
    QTest::newRow("coax") << 1
                          << QStringList{"design", "qt_tabwidget_tabbar", "cable", "capacitancePerMetre",
                                         "cableDiameter", "coaxFormDiameter", "tailLength", "coaxTurns",
                                         "coaxWindingLength", "woundCoax", "coaxToCut", "coaxInductance",
                                         "coaxCapacitance", "coaxResonance", "coaxBuiltResonance", "coaxForDesign",
                                         "coaxForDesignC", "coaxNotes", "useCoaxNote", "useCoax", "design"};
}

void TestTrapBuilderAccessibility::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, expected);
    WindowFixture fixture;
    TrapBuilderWindow* builder = openBuilder(fixture);
    // Widgets on a hidden page cannot take the focus, so the chain followed below depends on this
    // choice.
    builder->findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(page);
    auto* design = builder->findChild<QWidget*>(QStringLiteral("design"));
    // The list's own length says how far to follow the chain: 26 names for the coil page, with the
    // design at both ends. A stop added to the page pushes the final “design” out of reach and one
    // removed brings it too early, so either fails. Joined, both chains can be read in the failure
    // message.
    QCOMPARE(accessibility::focusChain(design, int(expected.size())).join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")));
}

QTEST_MAIN(TestTrapBuilderAccessibility)
#include "tst_trapbuilderaccessibility.moc"
