/*
 * Drives the main window through key presses, focus changes and spin button clicks, then compares
 * its texts, colours, layout and order of recalculation with expected values. A test works on its
 * own window: a WindowFixture where behaviour matters, or a bare TfrmMain where just the loaded
 * state is read. The fixture collects calculation routines, error reports and beeps as they
 * happen, so a test clears or measures these records right before the action it wants to count.
 * Expected results come from startupResults with a few entries replaced, from fixed tables, or
 * from expectedResultTexts. A slot ending in _data supplies the rows for the slot with the same
 * name.
 */
#include "windowfixture.h"

#include "app/window/fieldbinding.h"
#include "calc/quantity.h"
#include "calc/trapdipole.h"
#include "controls/decimalseparator.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextEdit>

using kelvane::window::FieldBinding;
using kelvane::window::TfrmMain;

using kelvane::calc::designQuantities;
using kelvane::calc::info;
using kelvane::calc::isInput;
using kelvane::calc::Quantity;
using kelvane::design::ControlKind;
using kelvane::design::windowField;
using kelvane::design::windowFields;

namespace {

using TextMap = QMap<QString, QString>;

// The size is passed along with the pointer because a string_view need not end in a null
// character.
QString name(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Background of the controls the user fills in.
const QColor lime(0, 255, 0);
// Background of the controls that show results.
const QColor yellow(255, 255, 0);

// Every result as the window shows it right after start-up.
const QMap<QString, QString> startupResults{
    {"dneF0", "17.320"},   {"dneL", "1.69"},       {"dneRs2", "5.545"},    {"dneRs3", "5.545"},
    {"dneXs2", "-451.435"}, {"dneXs4", "451.435"}, {"dneXs3", "451.435"},  {"dneZ0", "562.9"},
    {"dneS1m", "2.55"},    {"dneS1m1", "2.47"},    {"dneS2m", "1.37"},     {"dneS2m1", "1.33"},
    {"dneT", "-0.65370536"}, {"dneXsS1", "532.044"}, {"dneXsDiff", "80.609"},
};

} // namespace

// Qt Test runs the private slots one by one. The class has no fields, so nothing carries over from
// one test to the next and any single slot can be run alone.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void controlsMatchTheDesignQuantities_data();
    void controlsMatchTheDesignQuantities();
    void captionsAndUnits_data();
    void captionsAndUnits();
    void tabOrder();
    void fixedSizeWithoutMaximise();
    void everyCaptionIsReadable();

    void startupComputesEveryResultOnce();
    void startupPutsTheCaretInF1WithItsTextSelected();
    void leavingF1AfterStartupChangesNoResult();
    void movingTheCapacitorCaptionRewritesResidualAndReactanceAtTrap();

    void changeRecomputesWhatDependsOnIt_data();
    void changeRecomputesWhatDependsOnIt();
    void typing15IntoEmptiedF1RecalculatesTwice();
    void oneClickOnTheUpButtonOfA();
    void typingIntoZ0ChangesNoOtherResult();
    void emptiedInputClearsWhatDependsOnIt();

    void calculationErrors_data();
    void calculationErrors();
    void validValueAfterAnErrorFillsTheResultsAgain();
    void resultTooLargeForItsFieldShowsOutOfRange_data();
    void resultTooLargeForItsFieldShowsOutOfRange();
    void secondDesignEnteredByKeyboard();

    void randomSessionNeverShowsAStaleResult();
};

// One row per entry of windowFields(), so a quantity added there is covered without touching this
// test. The quantity travels as an int and is cast back by the test.
void TestWindow::controlsMatchTheDesignQuantities_data()
{
    QTest::addColumn<int>("quantity");
    // The control name doubles as the row name. newRow takes a plain C string, so the text behind
    // control has to end in a null character.
    for (const auto& quantity : windowFields())
        QTest::newRow(quantity.control.data()) << int(quantity.quantity);
}

void TestWindow::controlsMatchTheDesignQuantities()
{
    QFETCH(int, quantity);
    const auto& expected = info(Quantity(quantity));
    const auto& shownAs = windowField(Quantity(quantity));
    TfrmMain window; // as loaded, before it is shown
    QWidget* control = window.findChild<QWidget*>(name(shownAs.control));
    QVERIFY(control);
    // The expected colour follows from the role of the quantity, not from the kind of control, so
    // spin edits and decimal fields obey the same rule.
    const QColor colour = isInput(expected.quantity) ? lime : yellow;
    // The colour group is named because the window has not been shown and is therefore not the
    // active one; the palette's current group could be another.
    QCOMPARE(control->palette().color(QPalette::Active, QPalette::Base), colour);

    // Spin edits hold their value and range as numbers and have no pattern or stored text, so they
    // are checked here and the test ends before the cast to a decimal field.
    if (shownAs.kind == ControlKind::SpinEdit) {
        auto* spin = qobject_cast<QDoubleSpinBox*>(control);
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), shownAs.minimum);
        QCOMPARE(spin->maximum(), shownAs.maximum);
        QCOMPARE(spin->singleStep(), shownAs.increment);
        QCOMPARE(spin->decimals(), expected.decimals);
        QCOMPARE(spin->value(), expected.defaultValue);
        return;
    }
    auto* field = qobject_cast<TDecimalNumberEdit*>(control);
    QVERIFY(field);
    QCOMPARE(field->Matrix(), name(shownAs.pattern));
    QCOMPARE(field->DecimalCount(), expected.decimals);
    QCOMPARE(field->isReadOnly(), shownAs.readOnly);
    QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(field->EnterKey());
    QVERIFY(field->WarningTone());

    // Texts the fields hold when loaded, before any calculation. A control missing from this map
    // yields an empty string, so the other decimal fields have to load blank.
    static const QMap<QString, QString> storedTexts{
        {"dneF1", "14.15"}, {"dneF2", "21.20"}, {"dneWD", "2.00"},
        {"dneH", "6.00"},   {"dneQ", "200.00"}, {"dneZ0", "575.00"},
    };
    const QString control_name = name(shownAs.control);
    QCOMPARE(field->text(), storedTexts.value(control_name));
    // dneZ0 is a result, yet it loads with 575 in it and does not follow the default of its
    // quantity. For the rest the value must equal the default even when the text is blank.
    const double storedValue = control_name == "dneZ0" ? 575 : expected.defaultValue;
    QCOMPARE(field->Value(), storedValue);
}

// Texts are compared letter for letter, so a caption edited in the window has to be edited here
// too. An empty group means that the parent is not checked for that row.
void TestWindow::captionsAndUnits_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("group");
    // The text column is a QString because units need characters outside Latin-1. The code points
    // matter: U+2126 is the ohm sign, which does not compare equal to the Greek capital omega, and
    // U+00B5 is the micro sign, not the Greek small mu.
    const QList<std::tuple<const char*, QString, const char*>> labels{
        {"GroupBox1", "Antenna design parameters", ""},
        {"GroupBox2", "Trap parameters", ""},
        {"GroupBox3", "Intermediate calculations", ""},
        {"GroupBox4", "Trial and error", ""},
        {"GroupBox5", "Antenna dimensions", ""},
        {"Label1", "Enter lowest frequency (f1):", "GroupBox1"},
        {"Label3", "MHz", "GroupBox1"},
        {"Label2", "Enter highest frequency (f2):", "GroupBox1"},
        {"Label4", "MHz", "GroupBox1"},
        {"Label18", "Antenna wire diameter:", "GroupBox1"},
        {"Label21", "mm", "GroupBox1"},
        {"Label19", "Antenna heigth over ground:", "GroupBox1"},
        {"Label20", "m", "GroupBox1"},
        {"Label6", "Trap resonance frequency (f0):", "GroupBox2"},
        {"Label5", "MHz", "GroupBox2"},
        {"Label7", "Trap capcacitor:", "GroupBox2"},
        {"Label8", "pF", "GroupBox2"},
        {"Label9", "Required inductance:", "GroupBox2"},
        {"Label10", QString::fromUtf8("\u00b5H"), "GroupBox2"},
        {"Label30", "Assumed Q:", "GroupBox2"},
        {"Label31", "Values at f1", "GroupBox3"},
        {"Label32", "Values at f2", "GroupBox3"},
        {"Label12", "Series resistance:", "GroupBox3"},
        {"Label33", QString::fromUtf8("\u2126"), "GroupBox3"},
        {"Label35", QString::fromUtf8("\u2126"), "GroupBox3"},
        {"Label13", "Reactance:", "GroupBox3"},
        {"Label34", QString::fromUtf8("\u2126"), "GroupBox3"},
        {"Label36", QString::fromUtf8("\u2126"), "GroupBox3"},
        {"Label22", "Z0 of antenna wire:", "GroupBox3"},
        {"Label38", QString::fromUtf8("\u2126"), "GroupBox3"},
        {"Label23", "A in degrees", "GroupBox4"},
        {"Label27", "B in degrees", "GroupBox4"},
        {"lbltf1", "Residual:", "GroupBox4"},
        {"Label29", "Trap reactance:", "GroupBox4"},
        {"Label37", QString::fromUtf8("\u2126"), "GroupBox4"},
        {"Label42", "Reactance at trap:", "GroupBox4"},
        {"Label41", QString::fromUtf8("\u2126"), "GroupBox4"},
        {"Label49", "Reactance difference:", "GroupBox4"},
        {"Label24", "S1, distance from feedpoint to trap", "GroupBox5"},
        {"Label43", "m", "GroupBox5"},
        {"Label28", "S2, distance from trap to end:", "GroupBox5"},
        {"Label44", "m", "GroupBox5"},
        {"Label25", "S1, 3% reduction", "GroupBox5"},
        {"Label45", "m", "GroupBox5"},
        {"Label39", "S2, 3% reduction", "GroupBox5"},
        {"Label46", "m", "GroupBox5"},
        {"Button1", "Copy results to clipboard", ""},
    };
    for (const auto& [label, text, group] : labels)
        QTest::newRow(label) << QString::fromLatin1(label) << text << QString::fromLatin1(group);
}

void TestWindow::captionsAndUnits()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, group);
    TfrmMain window;
    QWidget* widget = window.findChild<QWidget*>(label);
    QVERIFY(widget);
    // A group box keeps its caption in title(), buttons and labels in text(). The last branch
    // takes the widget to be a label, so a new row must name one of these three classes.
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        QCOMPARE(box->title(), text);
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), text);
    else
        QCOMPARE(qobject_cast<QLabel*>(widget)->text(), text);
    // Compares the direct parent, so a label placed in a container inside the group box would fail
    // even though it looks the same on screen.
    if (!group.isEmpty())
        QCOMPARE(widget->parentWidget()->objectName(), group);
}

// Starts in dneF1 and presses Tab once per expected entry, noting the control that has the focus
// before each press. The full lists are compared at the end, so a failure shows where the order
// first departs.
void TestWindow::tabOrder()
{
    // Result fields are part of the chain as well. Memo1 accepts text, so its place before Button1
    // also requires that Tab moves on from it and does not insert a tab character.
    const QStringList expected{"dneF1", "dneF2", "dneWD", "dneH", "dneF0", "dneL", "dneQ", "fseC",
                               "dneRs2", "dneRs3", "dneXs2", "dneXs3", "dneZ0", "fseA", "fseB", "dneT",
                               "dneXs4", "dneXsS1", "dneXsDiff", "dneS1m", "dneS2m", "dneS1m1", "dneS2m1",
                               "Memo1", "Button1", "btnFindAngles", "btnNecCheck", "btnOpen", "btnSave",
                               "btnTrapBuilder", "btnBuildSheet", "btnMoreBands"};
    WindowFixture fixture;
    QStringList visited;
    QWidget* current = fixture.field("dneF1");
    current->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < expected.size(); ++step) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // A spin edit gives the focus to its inner line edit.
        QWidget* control = qobject_cast<QAbstractSpinBox*>(focused->parentWidget()) ? focused->parentWidget() : focused;
        visited.append(control->objectName());
        // The key goes to the widget that really has the focus, which for a spin edit is the inner
        // line edit and not the control whose name was noted.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

void TestWindow::fixedSizeWithoutMaximise()
{
    WindowFixture fixture;
    TfrmMain& window = fixture.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Kelvane"));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The design size is multiplied by the layout scale and rounded. At a scale of 1.25 the width
    // would be 1460, and the height 733 * 1.25 = 916.25 would become 916.
    const double scale = window.layoutScale();
    QCOMPARE(window.width(), qRound(1168 * scale));
    QCOMPARE(window.height(), qRound(733 * scale));
    // The widget must exist, since the pointer is used directly, but it stays hidden after
    // start-up.
    QVERIFY(!window.findChild<QTextEdit*>("RichMemo1")->isVisible());
    // Blocks are paragraphs, so the count does not change when a long help line wraps on screen.
    auto* memo = window.findChild<QPlainTextEdit*>("Memo1");
    // The seven lines of help, the one on "Find A and B" and the one on "Trap builder".
    QCOMPARE(memo->document()->blockCount(), 9);
    QVERIFY(!memo->isReadOnly());
}

// A caption is readable when its label is at least as wide as its text needs and no visible
// sibling covers it. Both depend on the font in use, which is why real geometry is measured.
void TestWindow::everyCaptionIsReadable()
{
    WindowFixture fixture;
    for (QLabel* label : fixture.window().findChildren<QLabel*>()) {
        const QRect bounds = label->geometry();
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        // Nothing overlaps a caption on its right.
        for (QObject* object : label->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(object);
            // Skips children that are not widgets, the label itself, hidden widgets and other
            // labels. Geometries are relative to the parent, so siblings can be compared without
            // converting coordinates.
            if (!sibling || sibling == label || !sibling->isVisible() || qobject_cast<QLabel*>(sibling))
                continue;
            QVERIFY2(!sibling->geometry().intersects(bounds),
                     qPrintable(label->objectName() + " overlaps " + sibling->objectName()));
        }
    }
}

// Pins both the order of the start-up calculations and the numbers they leave in the fields.
void TestWindow::startupComputesEveryResultOnce()
{
    WindowFixture fixture;
    // The Z0 field changes at start-up and its handler brings the trap and the
    // dimensions up to date inside the impedance calculation.
    const QStringList expected{"CalculateTrap", "CalculateZ0", "CalculateTrap", "CalculateDimensions",
                               "CalculateDimensions", "ClearRichMemo"};
    // A routine is noted before the ones it sets off. The second CalculateTrap and the first
    // CalculateDimensions therefore belong to the field change inside CalculateZ0, and the next
    // CalculateDimensions follows once that change has been handled.
    QCOMPARE(fixture.routines, expected);
    QCOMPARE(fixture.resultTexts(), startupResults);
    QVERIFY(fixture.errors.isEmpty());
    QCOMPARE(fixture.window().findChild<QTextEdit*>("RichMemo1")->toPlainText(), QString());
}

void TestWindow::startupPutsTheCaretInF1WithItsTextSelected()
{
    WindowFixture fixture;
    // Focus may arrive only after the window system has activated the window, so the comparison is
    // retried while events are processed instead of being made once.
    QTRY_COMPARE(QApplication::focusWidget(), fixture.field("dneF1"));
    QCOMPARE(fixture.field("dneF1")->selectedText(), QStringLiteral("14.15"));
}

// Leaving the field rewrites 14.15 as 14.150 and recalculates, but the number is the same, so no
// result may move. CalculateZ0 is absent from the list because the impedance does not depend on
// f1.
void TestWindow::leavingF1AfterStartupChangesNoResult()
{
    WindowFixture fixture;
    fixture.routines.clear();
    fixture.leave(fixture.field("dneF1"));
    QCOMPARE(fixture.field("dneF1")->text(), QStringLiteral("14.150"));
    QCOMPARE(fixture.routines, (QStringList{"CalculateTrap", "CalculateDimensions"}));
    QCOMPARE(fixture.resultTexts(), startupResults);
}

void TestWindow::movingTheCapacitorCaptionRewritesResidualAndReactanceAtTrap()
{
    WindowFixture fixture;
    // The three texts are blanked first so that a rewrite becomes visible; otherwise the old texts
    // would pass the comparison without the handler having done anything.
    fixture.field("dneT")->setText(QString());
    fixture.field("dneXsS1")->setText(QString());
    fixture.field("dneXsDiff")->setText(QString());
    // Cleared after the blanking, so that whatever the setText calls set off is not counted.
    fixture.routines.clear();
    QLabel* caption = fixture.window().findChild<QLabel*>("Label7");
    // One pixel is enough to cause a move event for the label.
    caption->move(caption->pos() + QPoint(1, 0));
    QCOMPARE(fixture.field("dneT")->text(), startupResults.value("dneT"));
    QCOMPARE(fixture.field("dneXsS1")->text(), startupResults.value("dneXsS1"));
    QCOMPARE(fixture.field("dneXsDiff")->text(), QString()); // not written by this handler
    // The two texts come back without any calculation routine being run, so they are written from
    // numbers the window already holds.
    QVERIFY(fixture.routines.isEmpty());
}

// The routines column lists the calculations for the whole typed text, key by key. The changed
// column holds just the results that differ from start-up; the test requires the others to stay as
// they were.
void TestWindow::changeRecomputesWhatDependsOnIt_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("routines");
    QTest::addColumn<QMap<QString, QString>>("changed");

    // A new impedance text sets off the trap and the dimensions from inside CalculateZ0, and the
    // dimensions are calculated once more afterwards. If the text stays the same, the inner pair
    // is missing.
    const QStringList z0WithCascade{"CalculateZ0", "CalculateTrap", "CalculateDimensions", "CalculateDimensions"};
    const QStringList trapThenDimensions{"CalculateTrap", "CalculateDimensions"};
    // One recalculation per accepted keystroke: "1", then "10".
    QTest::newRow("height 6 to 10")
        << "dneH" << "10" << z0WithCascade + z0WithCascade
        << QMap<QString, QString>{{"dneZ0", "593.5"}, {"dneXsS1", "560.980"}, {"dneXsDiff", "109.545"}};
    // Three keys, "1", "10" and "100", give three rounds. The difference follows the trap
    // reactance: 532.044 - 451.231 = 80.813, while dneXsS1 itself keeps its start-up value.
    QTest::newRow("Q 200 to 100")
        << "dneQ" << "100" << trapThenDimensions + trapThenDimensions + trapThenDimensions
        << QMap<QString, QString>{{"dneRs2", "11.086"}, {"dneRs3", "11.086"}, {"dneXs2", "-451.231"},
                                  {"dneXs4", "451.231"}, {"dneXs3", "451.231"}, {"dneXsDiff", "80.813"}};
    // "1." holds the same number as "1": the impedance text stays, so no cascade.
    QTest::newRow("diameter 2 to 1.5")
        << "dneWD" << "1.5" << z0WithCascade + QStringList{"CalculateZ0", "CalculateDimensions"} + z0WithCascade
        << QMap<QString, QString>{{"dneZ0", "580.2"}, {"dneXsS1", "548.340"}, {"dneXsDiff", "96.905"}};
}

void TestWindow::changeRecomputesWhatDependsOnIt()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QStringList, routines);
    // TextMap is needed because QFETCH is a macro, and the comma in QMap<QString, QString> would
    // split its argument in two.
    QFETCH(TextMap, changed);
    WindowFixture fixture;
    TDecimalNumberEdit* input = fixture.field(control.toLatin1().constData());
    // Typing an empty string moves the focus to the input and leaves its text selected, so the
    // first key of the real text replaces the old number instead of adding to it.
    fixture.typeInto(input, QString()); // leaving f1 reformats it and recalculates: not counted here
    fixture.routines.clear();
    QTest::keyClicks(input, typed);
    QCOMPARE(fixture.routines, routines);
    QMap<QString, QString> expected = startupResults;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        expected[it.key()] = it.value();
    QCOMPARE(fixture.resultTexts(), expected);
    QVERIFY(fixture.errors.isEmpty());
}

void TestWindow::typing15IntoEmptiedF1RecalculatesTwice()
{
    WindowFixture fixture;
    TDecimalNumberEdit* f1 = fixture.field("dneF1");
    fixture.typeInto(f1, QString());
    // The whole text is still selected, so one Backspace empties the field.
    QTest::keyClick(f1, Qt::Key_Backspace);
    QCOMPARE(f1->text(), QString());
    // Emptying the field is not part of the count; what follows is one round for "1" and one for
    // "15".
    fixture.routines.clear();
    QTest::keyClicks(f1, "15");
    QCOMPARE(fixture.routines, (QStringList{"CalculateTrap", "CalculateDimensions", "CalculateTrap", "CalculateDimensions"}));
    const auto expected = expectedResultTexts(fixture);
    // An entry without a value stands for a result that cannot be given, and the field must then
    // be blank.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(fixture.field(it.key().toLatin1().constData())->text(), it.value().value_or(QString()));
    QVERIFY(fixture.errors.isEmpty());
}

void TestWindow::oneClickOnTheUpButtonOfA()
{
    WindowFixture fixture;
    fixture.spin("fseA")->setFocus(Qt::TabFocusReason);
    // Cleared after the focus has moved, because leaving f1 recalculates too.
    fixture.routines.clear();
    fixture.clickSpinUp(fixture.spin("fseA"));
    QCOMPARE(fixture.spin("fseA")->value(), 65.01);
    // The angle affects the dimensions alone, so neither the trap nor the impedance may be
    // calculated again.
    QCOMPARE(fixture.routines, QStringList{"CalculateDimensions"});
    const auto expected = expectedResultTexts(fixture);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(fixture.field(it.key().toLatin1().constData())->text(), it.value().value_or(QString()));
    // Makes sure the click had a visible effect; without a changed residual the comparisons above
    // could pass on start-up numbers.
    QVERIFY(fixture.field("dneT")->text() != startupResults.value("dneT"));
}

// The impedance field accepts typing although it shows a result. The typed text stays in place,
// but the calculation keeps using its own number.
void TestWindow::typingIntoZ0ChangesNoOtherResult()
{
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneZ0"), "600");
    QMap<QString, QString> expected = startupResults;
    expected["dneZ0"] = "600";
    QCOMPARE(fixture.resultTexts(), expected);
    // The state holds more digits than the field: 562.9270120 is shown as 562.9. The tolerance
    // fits the seven decimals written here.
    QVERIFY(qAbs(fixture.window().calculationState().WireZ0 - 562.9270120) < 1e-6); // nothing reads the typed value
}

void TestWindow::emptiedInputClearsWhatDependsOnIt()
{
    WindowFixture fixture;
    TDecimalNumberEdit* height = fixture.field("dneH");
    fixture.typeInto(height, QString());
    fixture.routines.clear();
    QTest::keyClick(height, Qt::Key_Backspace);
    QCOMPARE(height->text(), QString());
    QVERIFY(fixture.routines.isEmpty()); // nothing is calculated, and no error shown
    QVERIFY(fixture.errors.isEmpty());
    QMap<QString, QString> expected = startupResults;
    // The height feeds the impedance, the impedance feeds the reactance at the trap, and that
    // feeds the difference. These three go blank and the others keep their numbers.
    expected["dneZ0"] = expected["dneXsS1"] = expected["dneXsDiff"] = QString();
    QCOMPARE(fixture.resultTexts(), expected);

    // A later change elsewhere does not bring back an impedance the field no longer gives.
    fixture.clickSpinUp(fixture.spin("fseA"));
    QCOMPARE(fixture.field("dneXsS1")->text(), QString());
    QCOMPARE(fixture.field("dneXsDiff")->text(), QString());
    // The length does not need the impedance, so it stays filled. At 65.01 degrees it still rounds
    // to the start-up text.
    QCOMPARE(fixture.field("dneS1m")->text(), QStringLiteral("2.55"));
}

// Inputs are entered in the order listed. The cleared column names the results that must be blank
// afterwards, and those not named must still be correct.
void TestWindow::calculationErrors_data()
{
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("cleared");

    // Results that need the trap. The impedance is not among them, since it depends on the height
    // and the diameter, and the lengths are added just for f2.
    const QStringList trapAndAfter{"dneF0", "dneL", "dneRs2", "dneRs3", "dneXs2", "dneXs4", "dneXs3",
                                   "dneT", "dneXsS1", "dneXsDiff"};
    QTest::newRow("f1 0") << QStringList{"dneF1"} << QStringList{"0"} << "Floating point division by zero" << trapAndAfter;
    // Two zeros meet here and give an invalid operation, as 0/0 does in IEEE arithmetic, where one
    // zero alone gives a division by zero. Q goes first because a 0 in Q is no error by itself.
    QTest::newRow("f1 0 and Q 0") << QStringList{"dneQ", "dneF1"} << QStringList{"0", "0"}
                                  << "Invalid floating point operation" << trapAndAfter;
    QTest::newRow("f2 0") << QStringList{"dneF2"} << QStringList{"0"} << "Floating point division by zero"
                          << trapAndAfter + QStringList{"dneS1m", "dneS1m1", "dneS2m", "dneS2m1"};
    QTest::newRow("d 0") << QStringList{"dneWD"} << QStringList{"0"} << "Floating point division by zero"
                         << QStringList{"dneZ0", "dneXsS1", "dneXsDiff"};
    QTest::newRow("h 0") << QStringList{"dneH"} << QStringList{"0"} << "Floating point division by zero"
                         << QStringList{"dneZ0", "dneXsS1", "dneXsDiff"};
    QTest::newRow("h 0 and d 0") << QStringList{"dneH", "dneWD"} << QStringList{"0", "0"}
                                 << "Invalid floating point operation" << QStringList{"dneZ0", "dneXsS1", "dneXsDiff"};
}

void TestWindow::calculationErrors()
{
    QFETCH(QStringList, controls);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, cleared);
    WindowFixture fixture;
    for (int i = 0; i < controls.size(); ++i) {
        // A 0 is calculated once it is no longer being typed.
        TDecimalNumberEdit* field = fixture.field(controls[i].toLatin1().constData());
        fixture.typeInto(field, typed[i]);
        fixture.leave(field);
    }

    QVERIFY(!fixture.errors.isEmpty());
    // The last report counts because a row with two inputs can report twice: a height of 0 already
    // fails when it is left, before the diameter is typed. The reference stays valid since no
    // further input follows in this test.
    const kelvane::ErrorReport& report = fixture.errors.last();
    QCOMPARE(report.caption, QCoreApplication::applicationName());
    QCOMPARE(report.text, message + ".\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

    const QMap<QString, QString> shown = fixture.resultTexts();
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        // A blank field is required here, so a number left over from before the error would fail.
        if (cleared.contains(it.key()))
            QVERIFY2(it.value().isEmpty(), qPrintable(it.key() + " still shows " + it.value()));
    }
    // What did not depend on the failed input keeps its number.
    const auto expected = expectedResultTexts(fixture);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!cleared.contains(it.key()))
            QCOMPARE(shown.value(it.key()), it.value().value_or(QString()));
    }
}

void TestWindow::validValueAfterAnErrorFillsTheResultsAgain()
{
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF1"), "0");
    fixture.leave(fixture.field("dneF1"));
    // One 0 gives one report: typing it raises none, and leaving the field raises a single one
    // although several results depend on it.
    QCOMPARE(fixture.errors.size(), 1);
    // Typed over the failed 0. The results must return in full, so no trace of the error may
    // remain in the state.
    fixture.typeInto(fixture.field("dneF1"), "14.15");
    QCOMPARE(fixture.resultTexts(), startupResults);
}

// These inputs are valid and the calculation succeeds, but a result does not fit its field. The
// shown column checks that the other results are still brought up to date.
void TestWindow::resultTooLargeForItsFieldShowsOutOfRange_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("outOfRange");
    QTest::addColumn<QMap<QString, QString>>("shown");
    // The series resistance roughly doubles when Q is halved, from 5.545 at 200 to 11.086 at 100,
    // so at 10 it outgrows its field while the reactances still fit.
    QTest::newRow("Q 10") << "dneQ" << "10" << QStringList{"dneRs2", "dneRs3"}
                          << QMap<QString, QString>{{"dneXs2", "-425.804"}, {"dneXs4", "425.804"}, {"dneXs3", "425.804"}};
    // The difference still fits and agrees with its parts: 977.805 - 451.435 = 526.370.
    QTest::newRow("A 90") << "fseA" << "90" << QStringList{"dneT"}
                          << QMap<QString, QString>{{"dneS1m", "3.54"}, {"dneXsS1", "977.805"}, {"dneXsDiff", "526.370"}};
}

void TestWindow::resultTooLargeForItsFieldShowsOutOfRange()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QStringList, outOfRange);
    QFETCH(TextMap, shown);
    WindowFixture fixture;
    fixture.beeps = 0;
    // Looked up as a plain QWidget because the rows name both decimal fields and a spin edit.
    fixture.typeInto(fixture.window().findChild<QWidget*>(control), typed);
    for (const QString& name : outOfRange) {
        TDecimalNumberEdit* field = fixture.field(name.toLatin1().constData());
        // The field has to be empty for the message to be seen, since placeholder text is
        // displayed only where there is no text.
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->placeholderText(), QString::fromLatin1(FieldBinding::outOfRangeText()));
        QVERIFY(!field->toolTip().isEmpty());
    }
    // At least one beep per field, not an exact number, because keys typed on the way to the final
    // value can cause beeps as well.
    QVERIFY(fixture.beeps >= outOfRange.size());
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QCOMPARE(fixture.field(it.key().toLatin1().constData())->text(), it.value());
    QVERIFY(fixture.errors.isEmpty());
}

// Replaces all eight inputs one after another, so the window passes through many mixed designs.
// The final results must depend on the final inputs alone.
void TestWindow::secondDesignEnteredByKeyboard()
{
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF1"), "7.05");
    fixture.typeInto(fixture.field("dneF2"), "14.2");
    fixture.typeInto(fixture.field("dneWD"), "1.5");
    fixture.typeInto(fixture.field("dneH"), "10");
    fixture.typeInto(fixture.spin("fseC"), "75");
    fixture.typeInto(fixture.field("dneQ"), "150");
    fixture.typeInto(fixture.spin("fseA"), "70");
    fixture.typeInto(fixture.spin("fseB"), "40");
    // The numbers can be checked against each other: 7.05 * 14.2 = 100.11, whose square root is
    // 10.005; 423.771 - 296.767 = 127.004; and 4.11 less 3% is 3.99.
    const QMap<QString, QString> expected{
        {"dneF0", "10.005"},   {"dneL", "3.37"},      {"dneRs2", "2.769"},  {"dneRs3", "2.769"},
        {"dneXs2", "-296.767"}, {"dneXs4", "296.767"}, {"dneXs3", "296.767"}, {"dneZ0", "610.8"},
        {"dneS1m", "4.11"},    {"dneS1m1", "3.99"},   {"dneS2m", "2.35"},   {"dneS2m1", "2.28"},
        {"dneT", "-0.51909514"}, {"dneXsS1", "423.771"}, {"dneXsDiff", "127.004"},
    };
    QCOMPARE(fixture.resultTexts(), expected);
    QVERIFY(fixture.errors.isEmpty());
}

// Presses random keys in random inputs and checks after each step that a result is either blank or
// right for the current inputs. It also follows zeros: one still being typed must not be
// calculated, and leaving it must calculate it.
void TestWindow::randomSessionNeverShowsAStaleResult()
{
    WindowFixture fixture;
    // The fixed seed repeats the same session on each run, so a failing step number can be reached
    // again. Adding or removing a call to random changes everything after it.
    QRandomGenerator random(20261217);
    // dneZ0 is left out on purpose: text typed there stays, as an earlier test shows, and would
    // not match the calculated impedance.
    const QList<QWidget*> inputs{fixture.field("dneF1"), fixture.field("dneF2"), fixture.field("dneWD"),
                                 fixture.field("dneH"),  fixture.field("dneQ"),  fixture.spin("fseC"),
                                 fixture.spin("fseA"),   fixture.spin("fseB")};
    const QString separator(kelvane::decimalSeparator());
    // Tells a real 0, such as "0" or "0.00", from a text that is not a number yet. A blank field,
    // a lone minus sign or a lone separator is ruled out before the value is looked at.
    const auto holdsZero = [&separator](const TDecimalNumberEdit* field) {
        const QString text = field->text();
        const bool noNumber = text.isEmpty() || text == "-" || text == separator || text == "-" + separator;
        return !noNumber && field->Value() == 0;
    };
    // Leads from a field back to its quantity, which is needed to find the results that depend on
    // it. Spin edits are left out because the rules for a typed 0 apply to decimal fields only.
    QHash<const QWidget*, Quantity> inputOf;
    for (const auto& quantity : designQuantities()) {
        if (isInput(quantity.quantity) && windowField(quantity.quantity).kind != ControlKind::SpinEdit)
            inputOf.insert(fixture.field(quantity.quantity), quantity.quantity);
    }
    // The decimal input holding a 0 the user typed and has not left yet.
    TDecimalNumberEdit* zeroBeingTyped = nullptr;
    int zerosTyped = 0;
    int zerosLeft = 0;
    for (int step = 0; step < 600; ++step) {
        QWidget* control = inputs[random.bounded(inputs.size())];
        QWidget* target = control;
        if (auto* spinEdit = qobject_cast<QAbstractSpinBox*>(control))
            target = spinEdit;
        const int action = random.bounded(8);
        // Focus may sit in the inner line edit of a spin edit, which counts as being in the
        // control already. Setting the focus again is avoided so that repeated picks continue the
        // same typing.
        if (control != QApplication::focusWidget() && !control->isAncestorOf(QApplication::focusWidget())) {
            // Counted before the focus moves, because leaving the old field is what has to start
            // the calculation.
            const qsizetype routinesBefore = fixture.routines.size();
            control->setFocus(Qt::TabFocusReason);
            // Leaving a typed 0 calculates it (a 0 is an error in every input but Q).
            if (zeroBeingTyped && zeroBeingTyped != control) {
                QVERIFY2(fixture.routines.size() > routinesBefore,
                         qPrintable(QStringLiteral("step %1: the 0 of %2 was not calculated when left")
                                        .arg(step).arg(zeroBeingTyped->objectName())));
                ++zerosLeft;
                zeroBeingTyped = nullptr;
            }
        }
        auto* field = qobject_cast<TDecimalNumberEdit*>(control);
        // Noted before the key is pressed, to tell a 0 that has just appeared from one that was
        // already there.
        const bool zeroBefore = field && holdsZero(field);
        const qsizetype errorsBefore = fixture.errors.size();
        // Taken after the focus change, so the counts below cover the key press alone.
        const qsizetype routinesBefore = fixture.routines.size();
        // Zeros are made frequent: two of eight actions type a random digit and one types a 0, so
        // 1/4 * 1/10 + 1/8 = 15% of the steps press 0.
        switch (action) {
        case 0: case 1: QTest::keyClick(target, char('0' + random.bounded(10))); break;
        case 2: QTest::keyClick(target, '0'); break;
        case 3: QTest::keyClicks(target, separator); break;
        case 4: QTest::keyClick(target, Qt::Key_Backspace); break;
        case 5: QTest::keyClick(target, Qt::Key_Tab); break;
        case 6: QTest::keyClick(target, random.bounded(2) ? Qt::Key_Up : Qt::Key_Down); break;
        default: QTest::keyClick(target, Qt::Key_Left); break;
        }
        const QString where = QStringLiteral("step %1 (%2)").arg(step).arg(control->objectName());
        // Tab leaves the field, so a pending 0 must be calculated by this very key press.
        if (field && action == 5) {
            if (zeroBeingTyped == field) {
                QVERIFY2(fixture.routines.size() > routinesBefore, qPrintable(where + ": the 0 was not calculated when left"));
                ++zerosLeft;
            }
            zeroBeingTyped = nullptr;
        } else if (field && holdsZero(field)) {
            // Applies to a 0 that has just appeared or is still pending. A 0 that was left earlier
            // has been calculated and reported already, so moving the cursor in it with the Left
            // key is not tested here.
            if (!zeroBefore || zeroBeingTyped == field) {
                // A 0 being typed: no dialog, and nothing computed from it is shown.
                QVERIFY2(fixture.errors.size() == errorsBefore, qPrintable(where + ": dialog while typing a 0"));
                QVERIFY2(fixture.routines.size() == routinesBefore, qPrintable(where + ": calculated a 0 being typed"));
                // Each input has its own bit, and dependsOn combines the bits of the inputs a
                // result needs. A zero overlap means the result may keep its number.
                const auto typedInto = kelvane::calc::inputBit(inputOf.value(field));
                for (const auto& quantity : designQuantities()) {
                    if (isInput(quantity.quantity) || (quantity.dependsOn & typedInto) == 0)
                        continue;
                    QVERIFY2(fixture.field(quantity.quantity)->text().isEmpty(),
                             qPrintable(where + ": " + name(windowField(quantity.quantity).control)
                                        + " shows a result of the 0"));
                }
                // Counted when the 0 begins, so going from "0" to "0." does not count it twice.
                if (zeroBeingTyped != field)
                    ++zerosTyped;
                zeroBeingTyped = field;
            }
        } else if (field) {
            // The field now holds another number or none at all, so leaving it no longer has to
            // calculate a 0.
            zeroBeingTyped = nullptr;
        }
        const auto expected = expectedResultTexts(fixture);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString shown = fixture.field(it.key().toLatin1().constData())->text();
            // Blank is accepted at any time, as results are cleared by errors, empty inputs and
            // values that do not fit. Where no result is expected, blank is the only text that
            // passes.
            QVERIFY2(shown.isEmpty() || shown == it.value().value_or(QString()),
                     qPrintable(QStringLiteral("step %1: %2 shows %3, expected %4")
                                    .arg(step).arg(it.key(), shown, it.value().value_or("nothing"))));
        }
    }
    // The session went through errors and came back from them, all through the hook.
    QVERIFY(!fixture.errors.isEmpty());
    // It typed zeros and left some of them.
    QVERIFY(zerosTyped > 0);
    // Guards the test itself: without zeros that were left, the checks on leaving would never have
    // run.
    QVERIFY(zerosLeft > 0);
    // The cast is there because the width of qsizetype depends on the platform, while %lld needs a
    // long long.
    qInfo("%lld errors reported in the session; %d zeros typed, %d of them left", qlonglong(fixture.errors.size()),
          zerosTyped, zerosLeft);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because a Q_OBJECT class declared in a source file has its meta-object code compiled together
// with that file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"

