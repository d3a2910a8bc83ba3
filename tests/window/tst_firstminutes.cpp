/*
 * Drives the main window with synthetic keys, clicks, pastes and focus changes, and compares field
 * texts, notes, tooltips and recorded errors with what a user should see. A test builds its own
 * WindowFixture, acts through typeInto, leave or leaveBy, and then checks the results against
 * expectedResultTexts or the fixed startupResults. Overrides held in ScopedServices decide the
 * decimal separator, the error dialog and one paste. They last as long as the object that holds
 * them, so they have to be in place before the step that relies on them.
 */
#include "windowfixture.h"

#include "app/shell/kelvaneapplication.h"
#include "app/window/fieldbinding.h"
#include "calc/quantity.h"
#include "controls/decimalseparator.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

using kelvane::window::FieldBinding;
using kelvane::window::TfrmMain;

// What a new user meets in the first minutes with the window: keys, clicks and
// focus changes as the user makes them.
namespace {

using TextMap = QMap<QString, QString>;

// Every result as the window shows it right after start-up.
const TextMap startupResults{
    {"dneF0", "17.320"},   {"dneL", "1.69"},       {"dneRs2", "5.545"},    {"dneRs3", "5.545"},
    {"dneXs2", "-451.435"}, {"dneXs4", "451.435"}, {"dneXs3", "451.435"},  {"dneZ0", "562.9"},
    {"dneS1m", "2.55"},    {"dneS1m1", "2.47"},    {"dneS2m", "1.37"},     {"dneS2m1", "1.33"},
    {"dneT", "-0.65370536"}, {"dneXsS1", "532.044"}, {"dneXsDiff", "80.609"},
};

// What an f1 of zero blanks. The list runs on to results built from other results: at start-up
// dneXsDiff is dneXsS1 less dneXs3, 532.044 - 451.435 = 80.609, so it cannot survive the loss of
// either.
const QStringList trapAndAfter{"dneF0", "dneL", "dneRs2", "dneRs3", "dneXs2", "dneXs4", "dneXs3",
                               "dneT", "dneXsS1", "dneXsDiff"};
// What a zero in dneH or dneWD blanks. verifyEmpty looks at the names it is given and no others,
// so results left off a list are not checked by it; the test that needs dneF0 to survive asks for
// it separately.
const QStringList impedanceAndAfter{"dneZ0", "dneXsS1", "dneXsDiff"};

// The message goes in without its full stop, which is added here together with the fixed lines
// about OK and Abort.
QString dialogText(const QString& message)
{
    return message + ".\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
}

// Every result shows what a fresh calculation gives for the inputs on show.
void verifyResultsBelongToInputs(const WindowFixture& fixture)
{
    // An entry without a value stands for a result that cannot be calculated. value_or turns it
    // into an empty string, so that field has to be blank and not show an old number.
    const auto expected = expectedResultTexts(fixture);
    // QCOMPARE returns from this helper, not from the test that called it. A mismatch marks the
    // test as failed and skips the remaining fields, but the caller carries on with its next line.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(fixture.field(it.key().toLatin1().constData())->text(), it.value().value_or(QString()));
}

void verifyEmpty(const WindowFixture& fixture, const QStringList& names)
{
    // Blank refers to the text alone. A field can pass here while its placeholder shows, as the
    // out-of-range fields do.
    for (const QString& name : names)
        QVERIFY2(fixture.field(name.toLatin1().constData())->text().isEmpty(), qPrintable(name + " is not empty"));
}

// Leaves a field as the user does: Tab, Enter, or a click on another field.
void leaveBy(WindowFixture& fixture, QWidget* field, const QString& how)
{
    // A word other than Tab or Enter is taken as a click, so a misspelt one clicks too. The click
    // lands on dneQ, which therefore cannot be the field that is being left.
    if (how == "Tab")
        QTest::keyClick(field, Qt::Key_Tab);
    else if (how == "Enter")
        QTest::keyClick(field, Qt::Key_Return);
    else
        QTest::mouseClick(fixture.field("dneQ"), Qt::LeftButton);
    // The errors and restored values checked after this arise from losing the focus, so a key that
    // left the focus where it was is reported here first.
    QVERIFY(!field->hasFocus());
}

// Runs act on the real error dialog once it is up, from inside its own loop.
void whenTheDialogShows(const std::function<void(QMessageBox&)>& act)
{
    // The key that opens the dialog does not return until the dialog closes, so act has to be
    // armed before that key is sent. The dialog's own event loop keeps delivering timeouts, and
    // the first one that finds a message box as the active modal widget runs act.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopped before act runs, so that no later timeout enters act a second time.
            // deleteLater is used because the timer is still emitting the signal that led here.
            poll->stop();
            poll->deleteLater();
            act(*box);
        }
    });
    poll->start(10);
}

} // namespace

// Qt Test calls init and cleanup around each row of a data-driven test as well as around each
// plain test, so the separator is set afresh every time. A slot ending in _data fills the table
// that its partner reads by column name with QFETCH.
class TestFirstMinutes : public QObject {
    Q_OBJECT

private slots:
    // The optional lets the override begin in init and end in cleanup, which a local object could
    // not do. A test that needs another separator lays a second ScopedServices over this one.
    void init() { m_point.emplace(withSeparator(QLatin1Char('.'))); }
    void cleanup() { m_point.reset(); }

    void errorDialogEscapeAndCloseMeanOk_data();
    void errorDialogEscapeAndCloseMeanOk();
    void errorDialogCaptionIsTheApplicationsName();

    void typingANumberThatStartsWithZero_data();
    void typingANumberThatStartsWithZero();
    void zeroBeingTypedClearsWhatDependsOnIt();
    void leavingAFieldThatHoldsZero_data();
    void leavingAFieldThatHoldsZero();
    void zeroNotTypedIsCalculatedAtOnce_data();
    void zeroNotTypedIsCalculatedAtOnce();

    void decimalSeparatorKeys_data();
    void decimalSeparatorKeys();

    void spinBoxWithoutAValue_data();
    void spinBoxWithoutAValue();
    void enterInASpinBoxMovesTheFocus_data();
    void enterInASpinBoxMovesTheFocus();

    void undoAndRedo_data();
    void undoAndRedo();
    void selectAllThenType();

    void outOfRangeFitsItsField_data();
    void outOfRangeFitsItsField();

    void lengthsThatCannotBeRight_data();
    void lengthsThatCannotBeRight();
    void aWarningOnLengthsGoesWithTheLengths_data();
    void aWarningOnLengthsGoesWithTheLengths();

private:
    // Every test starts with a point, whatever the system's separator.
    std::optional<kelvane::ScopedServices> m_point;
};

void TestFirstMinutes::errorDialogEscapeAndCloseMeanOk_data()
{
    // Esc and the title bar press no button of their own: QMessageBox answers them with its escape
    // button, while Enter goes to the default button. The three rows together cover both roles.
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("title bar close") << "close";
    QTest::newRow("Enter, the default") << "Enter";
}

void TestFirstMinutes::errorDialogEscapeAndCloseMeanOk()
{
    QFETCH(QString, how);
    WindowFixture fixture;
    std::optional<kelvane::ScopedServices> realDialog;
    // A null errorDialog brings up the program's real message box in place of the fixture's
    // recorder. This override has to follow the fixture, because it is laid over the recorder that
    // the fixture put in.
    realDialog.emplace([](kelvane::Services& s) { s.errorDialog = nullptr; });
    QString caption;
    QString text;
    bool okIsDefaultAndEscape = false;
    // The locals are captured by reference, which holds because the Tab click below stays inside
    // the dialog until this has run. Caption and text are copied out here, as the box is closed by
    // the time they are compared.
    whenTheDialogShows([&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        // Ok has to hold both roles. If Abort held one of them, a plain Esc or Enter would end the
        // program instead of ignoring the error.
        okIsDefaultAndEscape = box.defaultButton() == box.button(QMessageBox::Ok)
                               && box.escapeButton() == box.button(QMessageBox::Ok)
                               && box.button(QMessageBox::Abort) != nullptr;
        if (how == "Esc")
            QTest::keyClick(&box, Qt::Key_Escape);
        else if (how == "Enter")
            QTest::keyClick(&box, Qt::Key_Return);
        else
            box.close(); // what the window manager's close button asks
    });
    TDecimalNumberEdit* f1 = fixture.field("dneF1");
    fixture.typeInto(f1, "0");
    // Leaving the field is what reports the zero; this call comes back once the dialog has been
    // dismissed. If no dialog came up, the caption stays empty and the flag stays false, so the
    // checks below fail.
    QTest::keyClick(f1, Qt::Key_Tab);
    realDialog.reset(); // the fixture records again

    // The program goes on, with every input as the user left it.
    QCOMPARE(caption, KelvaneApplication::displayName());
    QCOMPARE(text, dialogText("Floating point division by zero"));
    QVERIFY(okIsDefaultAndEscape);
    QVERIFY(fixture.window().isVisible());
    // Leaving wrote the zero out with three decimals, which is why the text is no longer the
    // single 0 that was typed.
    QCOMPARE(f1->text(), QStringLiteral("0.000"));
    QCOMPARE(fixture.field("dneF2")->text(), QStringLiteral("21.20"));
    QCOMPARE(fixture.field("dneWD")->text(), QStringLiteral("2.00"));
    QCOMPARE(fixture.spin("fseA")->value(), 65.0);
    // And it still calculates.
    // The user comes back to the window.
    QApplication::setActiveWindow(&fixture.window());
    // The dialog had taken over as the active window. Typing and focus need the main window active
    // again, and activation may arrive a little later, hence the wait.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window()));
    fixture.typeInto(f1, "14.15");
    QCOMPARE(f1->text(), QStringLiteral("14.15"));
    // With f1 back at 14.15 the whole set has to equal the start-up set, which shows that the
    // failed calculation left nothing behind. As an example, dneF0 is the square root of 14.15 x
    // 21.20, which is 17.320.
    QCOMPARE(fixture.resultTexts(), startupResults);
}

void TestFirstMinutes::errorDialogCaptionIsTheApplicationsName()
{
    // The fixture's recorder stays in place here, so no box opens and the caption is read from the
    // recorded error.
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneH"), "0");
    fixture.leave(fixture.field("dneH"));
    QCOMPARE(fixture.errors.size(), 1);
    QCOMPARE(fixture.errors.first().caption, QStringLiteral("Kelvane"));
    QCOMPARE(fixture.errors.first().caption, fixture.window().windowTitle());
}

void TestFirstMinutes::typingANumberThatStartsWithZero_data()
{
    // Each of these numbers reads 0 after its first key, a value that would be a division by zero
    // if it were calculated straight away. The rows prove that a number still being typed is given
    // time.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("d 0.8") << "dneWD" << "0.8";
    QTest::newRow("f1 0.475") << "dneF1" << "0.475";
    QTest::newRow("h 0.5") << "dneH" << "0.5";
    QTest::newRow("f2 0.9 above a lower f1") << "dneF2" << "0.9";
}

void TestFirstMinutes::typingANumberThatStartsWithZero()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    WindowFixture fixture;
    // f1 starts at 14.15, far above 0.9. Lowering it to 0.5 first lets the finished f2 lie above
    // f1, as the row's name says.
    if (field == "dneF2")
        fixture.typeInto(fixture.field("dneF1"), "0.5");
    TDecimalNumberEdit* input = fixture.field(field.toLatin1().constData());
    fixture.typeInto(input, typed);
    QCOMPARE(input->text(), typed);
    QCOMPARE(input->Value(), typed.toDouble());
    QVERIFY(fixture.errors.isEmpty());
    verifyResultsBelongToInputs(fixture);
    // The results are compared a second time after leaving, because leaving can rewrite the text
    // of the field, as it turns 0 into 0.000 in the dialog test.
    fixture.leave(input);
    QVERIFY(fixture.errors.isEmpty());
    verifyResultsBelongToInputs(fixture);
}

void TestFirstMinutes::zeroBeingTypedClearsWhatDependsOnIt()
{
    WindowFixture fixture;
    TDecimalNumberEdit* height = fixture.field("dneH");
    fixture.typeInto(height, "0");
    QCOMPARE(height->text(), QStringLiteral("0"));
    // The focus has not moved, so the zero is still pending: the results that need h are blank,
    // but no error is raised. The error comes on leaving, which leavingAFieldThatHoldsZero covers.
    QVERIFY(height->hasFocus());
    QVERIFY(fixture.errors.isEmpty());
    verifyEmpty(fixture, impedanceAndAfter);
    QCOMPARE(fixture.field("dneF0")->text(), startupResults.value("dneF0")); // independent of h
    // QTRY_VERIFY keeps processing events until the tooltip is up, since it need not be visible as
    // soon as the key click returns.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), TfrmMain::zeroNote());
}

void TestFirstMinutes::leavingAFieldThatHoldsZero_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    // Results that have to be blank once the error has been reported. They depend on which input
    // is zero, so the list is part of the row.
    QTest::addColumn<QStringList>("cleared");
    QTest::newRow("f1 0, Tab") << "dneF1" << "0" << "Tab" << trapAndAfter;
    QTest::newRow("f1 0, Enter") << "dneF1" << "0" << "Enter" << trapAndAfter;
    QTest::newRow("d 0, click elsewhere") << "dneWD" << "0" << "click" << impedanceAndAfter;
    QTest::newRow("h 0.0 written out, Tab") << "dneH" << "0.0" << "Tab" << impedanceAndAfter;
    // The backspace takes the 8 off again and leaves 0. with its point, which has to count as zero
    // just like a plain 0.
    QTest::newRow("d 0.8 taken back to 0, Enter") << "dneWD" << "0.8\b" << "Enter" << impedanceAndAfter;
}

void TestFirstMinutes::leavingAFieldThatHoldsZero()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QStringList, cleared);
    WindowFixture fixture;
    TDecimalNumberEdit* input = fixture.field(field.toLatin1().constData());
    fixture.typeInto(input, typed);
    // No error may come while the zero is being typed, and exactly one on leaving. A second report
    // for the same loss of focus would make the count 2 and fail the test.
    QVERIFY(fixture.errors.isEmpty());
    leaveBy(fixture, input, how);
    QCOMPARE(fixture.errors.size(), 1);
    QCOMPARE(fixture.errors.first().text, dialogText("Floating point division by zero"));
    verifyEmpty(fixture, cleared);
}

void TestFirstMinutes::zeroNotTypedIsCalculatedAtOnce_data()
{
    // In both rows the zero arrives whole, with no further digit to wait for. The error is
    // therefore expected at once, while the field has not been left.
    QTest::addColumn<QString>("how");
    QTest::newRow("pasted") << "paste";
    QTest::newRow("set by the program") << "program";
}

void TestFirstMinutes::zeroNotTypedIsCalculatedAtOnce()
{
    QFETCH(QString, how);
    WindowFixture fixture;
    TDecimalNumberEdit* f1 = fixture.field("dneF1");
    if (how == "paste") {
        QGuiApplication::clipboard()->setText(QStringLiteral("0"));
        // Typing nothing leaves the old text selected, so the paste replaces it. Pasted behind
        // 14.15 the 0 would give 14.150, which is no zero at all.
        fixture.typeInto(f1, QString()); // all selected
        QTest::keyClick(f1, Qt::Key_V, Qt::ControlModifier);
    } else {
        f1->setText(QStringLiteral("0"));
    }
    // Still 0 and not 0.000, because nothing has left the field and rewritten its text.
    QCOMPARE(f1->text(), QStringLiteral("0"));
    QCOMPARE(fixture.errors.size(), 1);
    QCOMPARE(fixture.errors.first().text, dialogText("Floating point division by zero"));
    verifyEmpty(fixture, trapAndAfter);
}

void TestFirstMinutes::decimalSeparatorKeys_data()
{
    // text is what the field holds after 7, the key under test and 1. With a point as separator
    // the ordinary comma key is refused, so 7 and 1 give 71, one beep and the hint, while the
    // keypad comma enters the point and gives 7.1.
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint"); // empty: none, no beep
    const QChar pt('.');
    const QChar cm(',');
    QTest::newRow("point: keypad point") << pt << '.' << true << "7.1" << "";
    QTest::newRow("point: keypad comma") << pt << ',' << true << "7.1" << "";
    QTest::newRow("point: comma key") << pt << ',' << false << "71" << "Use '.' as the decimal separator";
    QTest::newRow("point: point key") << pt << '.' << false << "7.1" << "";
    QTest::newRow("comma: keypad point") << cm << '.' << true << "7,1" << "";
    QTest::newRow("comma: keypad comma") << cm << ',' << true << "7,1" << "";
    QTest::newRow("comma: point key") << cm << '.' << false << "71" << "Use ',' as the decimal separator";
    QTest::newRow("comma: comma key") << cm << ',' << false << "7,1" << "";
}

void TestFirstMinutes::decimalSeparatorKeys()
{
    QFETCH(QChar, separator);
    QFETCH(char, key);
    QFETCH(bool, keypad);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    // Laid over the point from init and made before the fixture, so that the window is built with
    // this separator. It outlives the fixture and is gone before cleanup runs.
    const kelvane::ScopedServices chosen(withSeparator(separator));
    WindowFixture fixture;
    // A tooltip left over from an earlier row would fail the check that none is visible.
    QToolTip::hideText();
    TDecimalNumberEdit* f1 = fixture.field("dneF1");
    fixture.typeInto(f1, "7");
    // Counting starts after the 7, so the number compared below belongs to the separator key
    // alone.
    fixture.beeps = 0;
    QTest::keyClick(f1, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(fixture.beeps, hint.isEmpty() ? 0 : 1);
    if (hint.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
    }
    QTest::keyClick(f1, '1');
    QCOMPARE(f1->text(), text);
    QCOMPARE(f1->Value(), QString(text).replace(separator, QLatin1Char('.')).toDouble());
    verifyResultsBelongToInputs(fixture);
    QVERIFY(fixture.errors.isEmpty());
}

void TestFirstMinutes::spinBoxWithoutAValue_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("typed"); // over the whole text
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<QString>("how");
    // What depends on C: the coil, the trap's impedance and the difference to it.
    const QStringList trap{"dneL", "dneRs2", "dneRs3", "dneXs2", "dneXs3", "dneXs4", "dneXsDiff"};
    // The backspace falls on the selected text and empties the box. dneF0 is not among the cleared
    // results, as it comes from f1 and f2, but dneL needs C: with f in MHz and C in pF, 25330 /
    // (17.32 x 17.32 x 50) gives 1.69.
    QTest::newRow("C emptied, Tab") << "fseC" << "\b" << trap << "Tab";
    QTest::newRow("C 0, click elsewhere") << "fseC" << "0" << trap << "click";
    QTest::newRow("A emptied, Enter") << "fseA" << "\b" << QStringList{"dneS1m", "dneS1m1", "dneT", "dneXsS1", "dneXsDiff"}
                                      << "Enter";
    QTest::newRow("B emptied, Tab") << "fseB" << "\b" << QStringList{"dneS2m", "dneS2m1", "dneT"} << "Tab";
}

void TestFirstMinutes::spinBoxWithoutAValue()
{
    QFETCH(QString, spin);
    QFETCH(QString, typed);
    QFETCH(QStringList, cleared);
    QFETCH(QString, how);
    WindowFixture fixture;
    QDoubleSpinBox* box = fixture.spin(spin.toLatin1().constData());
    const QString before = box->text();
    fixture.typeInto(box, typed);
    // Makes sure the typing changed something. Otherwise the comparison with the old text after
    // leaving would hold without anything having been restored.
    QVERIFY(box->text() != before);
    verifyEmpty(fixture, cleared);
    // A box without a value counts as missing and not as zero, so its results go blank quietly.
    // That is the difference from a 0 in a number field, which ends in an error on leaving.
    QVERIFY(fixture.errors.isEmpty());
    // Leaving puts the last value back, and its results with it.
    leaveBy(fixture, box, how);
    QCOMPARE(box->text(), before);
    QCOMPARE(fixture.resultTexts(), startupResults);
    QVERIFY(fixture.errors.isEmpty());
}

void TestFirstMinutes::enterInASpinBoxMovesTheFocus_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    // Object name of the control that has to hold the focus after Enter. C goes from 50 to 75 and
    // A from 65 to 58.02, so a box that ignored the typing is caught as well.
    QTest::addColumn<QString>("next");
    QTest::newRow("C") << "fseC" << "75" << 75.0 << "dneRs2";
    QTest::newRow("A") << "fseA" << "58.02" << 58.02 << "fseB";
    QTest::newRow("B") << "fseB" << "49.33" << 49.33 << "dneT";
}

void TestFirstMinutes::enterInASpinBoxMovesTheFocus()
{
    QFETCH(QString, spin);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, next);
    WindowFixture fixture;
    QDoubleSpinBox* box = fixture.spin(spin.toLatin1().constData());
    fixture.typeInto(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    // QCOMPARE allows a small relative difference between doubles, so 58.02 need not match to the
    // last bit.
    QCOMPARE(box->value(), value);
    QWidget* focused = QApplication::focusWidget();
    // focusWidget is null when nothing in the application has the focus, so it is checked before
    // its name is read.
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), next);
    verifyResultsBelongToInputs(fixture);
}

void TestFirstMinutes::undoAndRedo_data()
{
    QTest::addColumn<QString>("pasted"); // pasted with Ctrl+V when not empty, else typed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterEdit");
    QTest::addColumn<QString>("afterUndo");
    QTest::addColumn<QString>("afterRedo");
    QTest::addColumn<int>("redoModifiers");
    // The four rows all pass Shift, which makes the redo key Ctrl+Shift+Z. It travels as an int
    // and is turned back into keyboard modifiers at the key click.
    const int shift = Qt::ShiftModifier;
    // f1 starts as 14.15. The 5 typed at its end gives 14.155, undo goes back to 14.15 and redo
    // brings 14.155 again.
    QTest::newRow("accepted edit") << "" << "5" << "14.155" << "14.15" << "14.155" << shift;
    QTest::newRow("accepted paste") << "2" << "" << "14.152" << "14.15" << "14.152" << shift;
    // A refused edit never happened: there is nothing of it to undo, and no
    // refused text comes back.
    QTest::newRow("refused paste") << "7a" << "" << "14.15" << "14.15" << "14.15" << shift;
    QTest::newRow("refused key") << "" << "55" << "14.155" << "14.155" << "14.155" << shift;
}

void TestFirstMinutes::undoAndRedo()
{
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, afterEdit);
    QFETCH(QString, afterUndo);
    QFETCH(QString, afterRedo);
    QFETCH(int, redoModifiers);
    WindowFixture fixture;
    TDecimalNumberEdit* f1 = fixture.field("dneF1");
    // Focus gained by Tab would select the whole text of a line edit; the mouse reason does not.
    // End then puts the cursor behind the last digit, so the edit adds to 14.15 instead of
    // replacing it.
    f1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f1, Qt::Key_End);
    fixture.beeps = 0;
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(f1, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(f1, typed);
    }
    QCOMPARE(f1->text(), afterEdit);
    const int beepsAfterEdit = fixture.beeps;

    QTest::keyClick(f1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f1->text(), afterUndo);
    // Text, value and results have to move together. An undo that changed the text alone would
    // leave results on show that belong to another input.
    QCOMPARE(f1->Value(), afterUndo.toDouble());
    verifyResultsBelongToInputs(fixture);

    QTest::keyClick(f1, Qt::Key_Z, Qt::ControlModifier | Qt::KeyboardModifiers(redoModifiers));
    QCOMPARE(f1->text(), afterRedo);
    QCOMPARE(f1->Value(), afterRedo.toDouble());
    verifyResultsBelongToInputs(fixture);
    QCOMPARE(fixture.beeps, beepsAfterEdit); // undo and redo are no refused keys
    QVERIFY(fixture.errors.isEmpty());
}

void TestFirstMinutes::selectAllThenType()
{
    WindowFixture fixture;
    TDecimalNumberEdit* f2 = fixture.field("dneF2");
    f2->setFocus(Qt::MouseFocusReason);
    // Nothing is selected before Ctrl+A, so the selection checked below is the work of that key
    // and not a leftover from gaining the focus.
    f2->deselect();
    fixture.beeps = 0;
    QTest::keyClick(f2, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f2->selectedText(), QStringLiteral("21.20"));
    // The first key replaces the selected 21.20, and the rest follow behind it. No beep may sound
    // on the way, the point included.
    QTest::keyClicks(f2, "28.5");
    QCOMPARE(f2->text(), QStringLiteral("28.5"));
    QCOMPARE(fixture.beeps, 0);
    verifyResultsBelongToInputs(fixture);
}

void TestFirstMinutes::outOfRangeFitsItsField_data()
{
    // controls and typed are read in pairs by index, so the two lists of a row need the same
    // length.
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("outOfRange");
    // With f1 at 0.5 and f2 at 0.6, f0 is about 0.548 MHz, and 10 pF then calls for 25330 / (0.3 x
    // 10), or about 8443 µH. At start-up the same field shows 1.69.
    QTest::newRow("L") << QStringList{"dneF1", "dneF2", "fseC"} << QStringList{"0.5", "0.6", "10"} << "dneL";
    QTest::newRow("series resistance") << QStringList{"dneQ"} << QStringList{"10"} << "dneRs2";
    QTest::newRow("residual") << QStringList{"fseA"} << QStringList{"90"} << "dneT";
}

void TestFirstMinutes::outOfRangeFitsItsField()
{
    QFETCH(QStringList, controls);
    QFETCH(QStringList, typed);
    QFETCH(QString, outOfRange);
    WindowFixture fixture;
    for (int i = 0; i < controls.size(); ++i)
        fixture.typeInto(fixture.window().findChild<QWidget*>(controls[i]), typed[i]);
    TDecimalNumberEdit* field = fixture.field(outOfRange.toLatin1().constData());
    // The text stays empty and the placeholder carries the message, so nothing that reads the
    // field can mistake the message for a number.
    QCOMPARE(field->text(), QString());
    const QString placeholder = field->placeholderText();
    QVERIFY(!placeholder.isEmpty());
    QCOMPARE(placeholder, FieldBinding::outOfRangePlaceholder(*field));
    // The placeholder is drawn whole inside the frame.
    QStyleOptionFrame option;
    // QLineEdit keeps initStyleOption protected, so the option is filled in by hand: the field's
    // state, its full rectangle and the frame width of the style in use.
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    // Room for the text is the contents rectangle that the style reports, less another 4 px. The
    // width is measured in the field's own font, so the check follows the style and font the test
    // runs with.
    const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 4;
    QVERIFY2(field->fontMetrics().horizontalAdvance(placeholder) <= room, qPrintable(placeholder));
    QVERIFY(field->toolTip().contains(QStringLiteral("does not fit this field")));
    QVERIFY(fixture.errors.isEmpty());
}

void TestFirstMinutes::lengthsThatCannotBeRight_data()
{
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("f2");
    QTest::addColumn<QString>("capacitor");
    QTest::addColumn<QString>("angleA"); // empty: "Find A and B"
    QTest::addColumn<QStringList>("said"); // empty: no warning
    const QString beyondF1 = QStringLiteral("is over a quarter wave at f1");
    const QString aAbove90 = QStringLiteral("A is above 90\u00b0");
    QTest::newRow("3.6/7.1, 50 pF") << "3.6" << "7.1" << "50" << "" << QStringList{beyondF1, aAbove90};
    QTest::newRow("1.85/3.6, 50 pF") << "1.85" << "3.6" << "50" << "" << QStringList{beyondF1, aAbove90};
    QTest::newRow("defaults") << "14.15" << "21.2" << "50" << "" << QStringList{};
    QTest::newRow("7.05/14.2, 75 pF") << "7.05" << "14.2" << "75" << "" << QStringList{};
    // The limit itself is allowed: 95 brings the warning and 90 does not. With A typed by hand the
    // row asks for the sentence on A alone.
    QTest::newRow("defaults, A set by hand to 95") << "14.15" << "21.2" << "50" << "95" << QStringList{aAbove90};
    QTest::newRow("defaults, A set by hand to 90") << "14.15" << "21.2" << "50" << "90" << QStringList{};
}

void TestFirstMinutes::lengthsThatCannotBeRight()
{
    QFETCH(QString, f1);
    QFETCH(QString, f2);
    QFETCH(QString, capacitor);
    QFETCH(QString, angleA);
    QFETCH(QStringList, said);
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF2"), f2);
    fixture.typeInto(fixture.field("dneF1"), f1);
    fixture.typeInto(fixture.spin("fseC"), capacitor);
    auto* note = fixture.window().findChild<QLabel*>("lblAngles");
    if (angleA.isEmpty()) {
        QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnFindAngles"), Qt::LeftButton);
        // The note is read straight after the click. It has to begin with the angle found, so that
        // a search which gave no answer is not taken for one without a warning.
        QVERIFY2(note->text().startsWith(QStringLiteral("A = ")), qPrintable(note->text()));
    } else {
        fixture.typeInto(fixture.spin("fseA"), angleA);
    }
    const double a = fixture.spin("fseA")->value();
    const QString text = note->text();
    // A property that was never set reads as false, so a note without the flag counts as one
    // without a warning. Flag and wording have to agree.
    QCOMPARE(note->property("lengthWarning").toBool(), !said.isEmpty());
    QCOMPARE(text.contains(QStringLiteral("cannot be right")), !said.isEmpty());
    // The listed reasons must occur, but others are not ruled out. Rows with an empty list are
    // covered by the two checks above, which want no warning at all.
    for (const QString& reason : said)
        QVERIFY2(text.contains(reason), qPrintable(text));
    if (!said.isEmpty()) {
        QVERIFY(text.contains(QStringLiteral("Try another trap capacitor and the NEC-2 check.")));
        QVERIFY(note->toolTip().contains(QStringLiteral("acts as a coil")));
    }
    // The warning informs; the angles stay, and everything fits the note's area.
    QCOMPARE(fixture.spin("fseA")->value(), a);
    // heightForWidth gives the height the wrapped text needs at the label's present width. If that
    // is more than the label has, lines would be cut off, and the message then gives the sizes and
    // the font.
    QVERIFY2(note->heightForWidth(note->width()) <= note->height(),
             qPrintable(QStringLiteral("%1 x %2 needs %3 at %4 pt: %5").arg(note->width()).arg(note->height())
                            .arg(note->heightForWidth(note->width())).arg(note->font().pointSizeF()).arg(text)));
    verifyResultsBelongToInputs(fixture);
    QVERIFY(fixture.errors.isEmpty());
}

// Whatever clears the lengths takes the warning that spoke of them along (the
// part on A too, which is said only beside lengths): a 0 pasted into f2 is
// calculated at once and fails, a 0 being typed waits, and a spin edit
// emptied holds no angle.
void TestFirstMinutes::aWarningOnLengthsGoesWithTheLengths_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how");
    QTest::newRow("f2: 0 pasted") << "dneF2" << "paste";
    QTest::newRow("f2: 0 being typed") << "dneF2" << "type";
    QTest::newRow("A: emptied") << "fseA" << "empty";
}

void TestFirstMinutes::aWarningOnLengthsGoesWithTheLengths()
{
    QFETCH(QString, control);
    QFETCH(QString, how);
    // The Ctrl+V below gets its 0 from this service, so the row does not depend on what the
    // desktop's clipboard holds.
    const kelvane::ScopedServices clipboard([](kelvane::Services& s) { s.clipboardText = [] { return QStringLiteral("0"); }; });
    WindowFixture fixture;
    // 3.6 and 7.1 with the starting 50 pF is the first row of lengthsThatCannotBeRight, a case
    // known to bring the warning.
    fixture.typeInto(fixture.field("dneF2"), "7.1");
    fixture.typeInto(fixture.field("dneF1"), "3.6");
    QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnFindAngles"), Qt::LeftButton);
    auto* note = fixture.window().findChild<QLabel*>("lblAngles");
    // Without a warning on show at this point, its absence at the end would prove nothing.
    QVERIFY2(note->text().contains(QStringLiteral("cannot be right")), qPrintable(note->text()));

    QWidget* input = fixture.window().findChild<QWidget*>(control);
    fixture.typeInto(input, QString()); // all selected
    if (how == "paste")
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    else if (how == "type")
        QTest::keyClick(input, '0');
    else
        QTest::keyClick(input, Qt::Key_Backspace);
    // The pasted zero is calculated at once and reports one error. The typed zero is still pending
    // and the emptied box has no value, so both of those stay quiet.
    QCOMPARE(fixture.errors.size(), how == "paste" ? 1 : 0);
    verifyEmpty(fixture, {"dneS1m"});
    // The whole note goes, the angles included, and the flag has to fall with the text.
    QCOMPARE(note->text(), QString());
    QVERIFY(!note->property("lengthWarning").toBool());
}

int main(int argc, char* argv[])
{
    // The tests run inside the program's own application class, where QTEST_MAIN would create a
    // plain QApplication. It has to exist before any widget is made, so it comes first and
    // outlives the test object.
    KelvaneApplication application(argc, argv);
    TestFirstMinutes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firstminutes.moc"
