#include "accessibilitychecks.h"
#include "windowfixture.h"

#include "app/design/windowfields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using kelvane::design::windowFields;

// The calculator window as a screen reader user meets it: each field named
// after its caption, with its unit, results told from inputs, and the keys
// reaching every control in the order the window reads.
class TestWindowAccessibility : public QObject {
    Q_OBJECT

private slots:
    void fieldNames_data();
    void fieldNames();
    void resultValuesAreTheShownText();
    void captionsAreBuddiesOfTheirFields();
    void buttonsAndTexts_data();
    void buttonsAndTexts();
    void everyControlHasAName();
    void tabOrderReadsTheWindow();
    void theNoteIsReadWhileItSaysSomething();
};

void TestWindowAccessibility::fieldNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");

    const int edit = QAccessible::EditableText;
    const int spin = QAccessible::SpinBox;
    QTest::newRow("f1") << "dneF1" << "Enter lowest frequency (f1)" << "in MHz" << edit;
    QTest::newRow("f2") << "dneF2" << "Enter highest frequency (f2)" << "in MHz" << edit;
    QTest::newRow("wire") << "dneWD" << "Antenna wire diameter" << "in mm" << edit;
    QTest::newRow("height") << "dneH" << "Antenna heigth over ground" << "in m" << edit;
    QTest::newRow("C") << "fseC" << "Trap capcacitor" << "in pF" << spin;
    QTest::newRow("Q, no unit") << "dneQ" << "Assumed Q" << "" << edit;
    QTest::newRow("A") << "fseA" << "A in degrees" << "in degrees" << spin;
    QTest::newRow("B") << "fseB" << "B in degrees" << "in degrees" << spin;
    QTest::newRow("L") << "dneL" << "Required inductance" << "result, in \u00b5H" << edit;
    QTest::newRow("f0") << "dneF0" << "Trap resonance frequency (f0)" << "result, in MHz" << edit;
    // Two columns share these captions: the column names the field.
    QTest::newRow("Rs at f1") << "dneRs2" << "Series resistance at f1" << "result, in \u2126" << edit;
    QTest::newRow("Rs at f2") << "dneRs3" << "Series resistance at f2" << "result, in \u2126" << edit;
    QTest::newRow("Xs at f1") << "dneXs2" << "Reactance at f1" << "result, in \u2126" << edit;
    QTest::newRow("Xs at f2") << "dneXs3" << "Reactance at f2" << "result, in \u2126" << edit;
    QTest::newRow("Z0, a result that takes typing") << "dneZ0" << "Z0 of antenna wire" << "result, in \u2126" << edit;
    QTest::newRow("residual, no unit") << "dneT" << "Residual" << "result" << edit;
    QTest::newRow("trap reactance") << "dneXs4" << "Trap reactance" << "result, in \u2126" << edit;
    QTest::newRow("at trap") << "dneXsS1" << "Reactance at trap" << "result, in \u2126" << edit;
    QTest::newRow("difference") << "dneXsDiff" << "Reactance difference" << "result, in \u2126" << edit;
    QTest::newRow("S1") << "dneS1m" << "S1, distance from feedpoint to trap" << "result, in m" << edit;
    QTest::newRow("S2") << "dneS2m" << "S2, distance from trap to end" << "result, in m" << edit;
    QTest::newRow("S1 reduced") << "dneS1m1" << "S1, 3% reduction" << "result, in m" << edit;
    QTest::newRow("S2 reduced") << "dneS2m1" << "S2, 3% reduction" << "result, in m" << edit;
}

void TestWindowAccessibility::fieldNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    WindowFixture fixture;
    auto* widget = fixture.window().findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(accessibility::text(widget, QAccessible::Name), name);
    QCOMPARE(accessibility::text(widget, QAccessible::Description), description);
    QCOMPARE(int(accessibility::role(widget)), role);
}

// A result field says the number it shows, as shown: after start-up, after
// a change, and as nothing when a field is emptied.
void TestWindowAccessibility::resultValuesAreTheShownText()
{
    WindowFixture fixture;
    auto values = [&fixture] {
        QMap<QString, QString> spoken;
        for (const auto& field : windowFields()) {
            if (!field.readOnly)
                continue;
            auto* edit = fixture.window().findChild<QLineEdit*>(QString::fromUtf8(field.control.data(), qsizetype(field.control.size())));
            spoken.insert(edit->objectName(), accessibility::text(edit, QAccessible::Value));
        }
        return spoken;
    };
    QMap<QString, QString> shown;
    for (auto [control, text] : fixture.resultTexts().asKeyValueRange())
        if (values().contains(control))
            shown.insert(control, text);
    QCOMPARE(values(), shown);
    QCOMPARE(values().value("dneF0"), QStringLiteral("17.320"));

    fixture.typeInto(fixture.field("dneF1"), QStringLiteral("7.05"));
    QCOMPARE(values().value("dneF0"), fixture.field("dneF0")->text());
    QVERIFY(values().value("dneF0") != QStringLiteral("17.320"));

    // An f1 being typed as 0 clears what depends on it, and the reader hears nothing there.
    fixture.leave(fixture.field("dneF1"));
    fixture.typeInto(fixture.field("dneF1"), QStringLiteral("0"));
    QCOMPARE(fixture.field("dneF0")->text(), QString());
    QCOMPARE(values().value("dneF0"), QString());
}

// The name is the caption the window shows, and the caption is the field's
// label for the reader's "labelled by" relation.
void TestWindowAccessibility::captionsAreBuddiesOfTheirFields()
{
    WindowFixture fixture;
    for (const auto& field : windowFields()) {
        const QString control = QString::fromUtf8(field.control.data(), qsizetype(field.control.size()));
        auto* caption = fixture.window().findChild<QLabel*>(QString::fromUtf8(field.captionLabel.data(), qsizetype(field.captionLabel.size())));
        QVERIFY2(caption, qPrintable(control));
        QCOMPARE(caption->text(), QString::fromUtf8(field.caption.data(), qsizetype(field.caption.size())));
        if (field.column.empty() || field.column == "f1")
            QCOMPARE(caption->buddy() ? caption->buddy()->objectName() : QString(), control);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fixture.window().findChild<QWidget*>(control));
        const auto labels = iface->relations(QAccessible::Label);
        if (field.column.empty() || field.column == "f1") {
            // The group box's title labels it too.
            const bool labelled = std::any_of(labels.begin(), labels.end(),
                                              [caption](const auto& relation) { return relation.first->object() == caption; });
            QVERIFY2(labelled, qPrintable(control));
        }
    }
}

void TestWindowAccessibility::buttonsAndTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    const int button = QAccessible::Button;
    QTest::newRow("copy") << "Button1" << "Copy results to clipboard" << button;
    QTest::newRow("find") << "btnFindAngles" << "Find A and B" << button;
    QTest::newRow("open") << "btnOpen" << "Open…" << button;
    QTest::newRow("save") << "btnSave" << "Save…" << button;
    QTest::newRow("check") << "btnNecCheck" << "NEC-2 check" << button;
    QTest::newRow("builder") << "btnTrapBuilder" << "Trap builder" << button;
    QTest::newRow("sheet") << "btnBuildSheet" << "Build sheet…" << button;
    QTest::newRow("more bands") << "btnMoreBands" << "More bands…" << button;
    QTest::newRow("help") << "Memo1" << "Help" << int(QAccessible::EditableText);
}

void TestWindowAccessibility::buttonsAndTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    WindowFixture fixture;
    auto* widget = fixture.window().findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(accessibility::text(widget, QAccessible::Name), name);
    QCOMPARE(int(accessibility::role(widget)), role);
}

void TestWindowAccessibility::everyControlHasAName()
{
    WindowFixture fixture;
    QCOMPARE(accessibility::unnamedControls(fixture.window()).join(QStringLiteral(", ")), QStringList().join(QStringLiteral(", ")));
}

// The inputs first, then the trap, the intermediate results, the angles and
// the lengths, the help, and the buttons; and round to the start again.
void TestWindowAccessibility::tabOrderReadsTheWindow()
{
    const QStringList expected{"dneF1", "dneF2", "dneWD", "dneH", "dneF0", "dneL", "dneQ", "fseC",
                               "dneRs2", "dneRs3", "dneXs2", "dneXs3", "dneZ0", "fseA", "fseB", "dneT",
                               "dneXs4", "dneXsS1", "dneXsDiff", "dneS1m", "dneS2m", "dneS1m1", "dneS2m1",
                               "Memo1", "Button1", "btnFindAngles", "btnNecCheck", "btnOpen", "btnSave",
                               "btnTrapBuilder", "btnBuildSheet", "btnMoreBands", "dneF1"};
    WindowFixture fixture;
    QCOMPARE(accessibility::tabWalk(fixture.field("dneF1"), int(expected.size())).join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")));
}

// The note beside "Find A and B" is a stop for Tab, read with its tooltip,
// only while it has something to say.
void TestWindowAccessibility::theNoteIsReadWhileItSaysSomething()
{
    WindowFixture fixture;
    auto* note = fixture.window().findChild<QLabel*>(QStringLiteral("lblAngles"));
    auto* find = fixture.window().findChild<QWidget*>(QStringLiteral("btnFindAngles"));
    QCOMPARE(note->text(), QString());
    QCOMPARE(accessibility::tabWalk(find, 2).join(QStringLiteral(", ")), QStringLiteral("btnFindAngles, btnNecCheck"));

    fixture.typeInto(fixture.field("dneF1"), QStringLiteral("25"));
    QVERIFY2(note->text().contains(QStringLiteral("f1 must be the lower band")), qPrintable(note->text()));
    QCOMPARE(accessibility::tabWalk(find, 3).join(QStringLiteral(", ")),
             QStringLiteral("btnFindAngles, lblAngles, btnNecCheck"));
    QCOMPARE(accessibility::text(note, QAccessible::Name), note->text());
    QVERIFY(accessibility::text(note, QAccessible::Description).startsWith(QStringLiteral("The trap resonates between the bands")));

    fixture.typeInto(fixture.field("dneF1"), QStringLiteral("14.15"));
    QCOMPARE(note->text(), QString());
    QCOMPARE(accessibility::tabWalk(find, 2).join(QStringLiteral(", ")), QStringLiteral("btnFindAngles, btnNecCheck"));
}

QTEST_MAIN(TestWindowAccessibility)
#include "tst_window_accessibility.moc"
