// The digits field driven the way a user and a program drive it: real key
// events, clipboard pastes, clicks, focus changes and assignments.

#include "fieldtesting.h"

#include "controls/formloading.h"
#include "controls/numberedit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using fieldtesting::BeepCounter;
using fieldtesting::FieldWindow;
using fieldtesting::digitsOnly;
using fieldtesting::placeCaret;

namespace {

// A shown, active window whose digits field has the focus and holds `text`,
// with a beep counter and a record of the texts changed() reported, both
// started after the set-up.
struct NumberFieldRig {
    // Takes the focus first and sets the text second, so the focus entry sees an empty field and
    // leaves the saved caret at 0. assignment() and charactersOutsideAscii() count on that 0. The
    // result must be checked: on false the record isn't connected. A second call would connect the
    // lambda again and double each report.
    bool open(const QString& text = QString())
    {
        if (!form.showAndFocus())
            return false;
        field()->setText(text);
        if (field()->text() != text)
            return false;
        // The text is read while the signal is being delivered, so a nested pass that changes the
        // text again still leaves each reported text in order. The lambda holds the rig's address,
        // so the rig must stay where it was built.
        QObject::connect(field(), &TNumberEdit::changed, field(), [this] { seen << field()->text(); });
        restart();
        return true;
    }

    TNumberEdit* field() { return form.field; }
    // The cast gives QCOMPARE two ints, as it wants both sides of the same type and the expected
    // counts are int columns.
    int changes() const { return static_cast<int>(seen.size()); }
    void restart()
    {
        seen.clear();
        beeps.reset();
    }
    // changed() has only ever reported digits, or nothing.
    bool reportedDigitsOnly() const
    {
        // An empty record passes too, so the tests that care about the number of reports compare
        // changes() separately.
        for (const QString& text : seen) {
            if (!digitsOnly(text))
                return false;
        }
        return true;
    }

    // Declared before the window, so the counter is built before the field and destroyed after it.
    BeepCounter beeps;
    FieldWindow<TNumberEdit> form;
    QStringList seen;
};

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. The tests that need a window build a new rig for each row, so no caret, flag or
// record carries over. The clipboard is the exception, being shared by the whole process, and each
// test that pastes fills it first.
class TestNumberEdit : public QObject {
    Q_OBJECT

private slots:
    void construction();

    void keyFilter_data();
    void keyFilter();
    void typingKeepsOnlyDigits();
    void enterWithoutActiveWindow();

    void assignment_data();
    void assignment();
    void paste_data();
    void paste();
    void clipboardKeys();
    void charactersOutsideAscii_data();
    void charactersOutsideAscii();
    void aRefusedKeyLeavesTheSelection_data();
    void aRefusedKeyLeavesTheSelection();

    void refusedContextMenuPasteReturnsCaretToClick();
    void focusEntryTakesCaretBeforeSelecting();
    void focusExitChangesNothing();

    void loadingSkipsValidation();
    void loadedText_data();
    void loadedText();
};

void TestNumberEdit::construction()
{
    TNumberEdit field;
    QVERIFY(field.EnterKey());
    QVERIFY(field.WarningTone());
    // alignment() returns a set of flags that also holds the vertical part, so the bit is tested
    // instead of comparing the whole value.
    QVERIFY(field.alignment() & Qt::AlignRight);
    QCOMPARE(field.text(), QString());

    QCOMPARE(TNumberEdit::DigitChars(), QByteArray("0123456789"));
    QCOMPARE(TNumberEdit::ControlKeyChars(), QByteArray("\x03\x08\x0d\x16\x18"));
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the last escape would swallow the digits and no longer fit a character. The comparison also
    // fixes the order, control characters before digits.
    QCOMPARE(TNumberEdit::AllowedKeyChars(), QByteArray("\x03\x08\x0d\x16\x18" "0123456789"));

    // A form description sets the two flags by name.
    QVERIFY(field.setProperty("EnterKey", false));
    // setProperty() returns false when the class declares no such property and quietly makes a
    // dynamic one instead. Checking the result therefore catches a renamed property that the
    // getters alone would not explain.
    QVERIFY(field.setProperty("WarningTone", false));
    QVERIFY(!field.EnterKey());
    QVERIFY(!field.WarningTone());
    QCOMPARE(field.property("EnterKey"), QVariant(false));
}

// Each row is one key press: the starting state and flags, then everything that press may affect.
// Values must be streamed in column order and with the exact column types, hence the int() around
// each key.
void TestNumberEdit::keyFilter_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret"); // -1: the whole text selected
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("enterKey");
    QTest::addColumn<bool>("tone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("focusMoved");
    QTest::addColumn<bool>("returnPressed"); // the line edit saw the Enter

    // Held as int because the modifiers column is int; the Qt enum value itself would not match
    // the column's type.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::KeypadModifier;

    // start caret key modifiers enterKey tone | text changes beeps focusMoved returnPressed
    QTest::newRow("digit") << "" << 0 << int(Qt::Key_5) << none << true << true << "5" << 1 << 0 << false << false;
    // The caret stands between the two digits, so 3 lands there and "12" becomes "132".
    QTest::newRow("digit inside") << "12" << 1 << int(Qt::Key_3) << none << true << true << "132" << 1 << 0 << false << false;
    QTest::newRow("digit, both flags off") << "12" << 2 << int(Qt::Key_9) << none << false << false << "129" << 1 << 0 << false << false;
    QTest::newRow("zero in front of a zero") << "0" << 0 << int(Qt::Key_0) << none << true << true << "00" << 1 << 0 << false << false;
    // Replacing a selection counts as one change: "75" goes straight to "0" with no report of an
    // empty text in between.
    QTest::newRow("zero over a selection") << "75" << -1 << int(Qt::Key_0) << none << true << true << "0" << 1 << 0 << false << false;

    // A key refused at the key step never alters the text, so there are no reports. That differs
    // from a refused assignment or paste, where putting the old text back is reported once.
    QTest::newRow("letter") << "12" << 2 << int(Qt::Key_A) << none << true << true << "12" << 0 << 1 << false << false;
    QTest::newRow("letter, silent") << "12" << 2 << int(Qt::Key_A) << none << true << false << "12" << 0 << 0 << false << false;
    QTest::newRow("letter, Enter key off") << "12" << 2 << int(Qt::Key_A) << none << false << true << "12" << 0 << 1 << false << false;
    QTest::newRow("space") << "12" << 1 << int(Qt::Key_Space) << none << true << true << "12" << 0 << 1 << false << false;
    QTest::newRow("minus") << "12" << 0 << int(Qt::Key_Minus) << none << true << true << "12" << 0 << 1 << false << false;
    QTest::newRow("plus") << "12" << 0 << int(Qt::Key_Plus) << none << true << true << "12" << 0 << 1 << false << false;
    QTest::newRow("point") << "12" << 1 << int(Qt::Key_Period) << none << true << true << "12" << 0 << 1 << false << false;
    QTest::newRow("comma") << "12" << 1 << int(Qt::Key_Comma) << none << true << true << "12" << 0 << 1 << false << false;
    QTest::newRow("point, silent") << "12" << 1 << int(Qt::Key_Period) << none << true << false << "12" << 0 << 0 << false << false;

    // Select all and undo are the line edit's, as its context menu offers them.
    QTest::newRow("Ctrl+A") << "12" << 1 << int(Qt::Key_A) << ctrl << true << true << "12" << 0 << 0 << false << false;
    // setText() clears the line edit's undo history, so after open() there is nothing to undo and
    // the text must stay "12".
    QTest::newRow("Ctrl+Z, nothing to undo") << "12" << 1 << int(Qt::Key_Z) << ctrl << true << true << "12" << 0 << 0 << false << false;
    QTest::newRow("Escape") << "12" << 1 << int(Qt::Key_Escape) << none << true << true << "12" << 0 << 1 << false << false;
    QTest::newRow("Escape, silent") << "12" << 1 << int(Qt::Key_Escape) << none << true << false << "12" << 0 << 0 << false << false;

    // Editing keys pass the filter without a beep and report the shortened text like a typed digit
    // does.
    QTest::newRow("Backspace") << "12" << 2 << int(Qt::Key_Backspace) << none << true << true << "1" << 1 << 0 << false << false;
    QTest::newRow("Backspace to empty") << "7" << 1 << int(Qt::Key_Backspace) << none << true << true << "" << 1 << 0 << false << false;
    QTest::newRow("Delete") << "12" << 0 << int(Qt::Key_Delete) << none << true << true << "2" << 1 << 0 << false << false;
    QTest::newRow("Ctrl+X of everything") << "12" << -1 << int(Qt::Key_X) << ctrl << true << true << "" << 1 << 0 << false << false;
    // An arrow carries no character, so there is nothing to refuse and it must not beep, unlike
    // Escape, whose character is outside the allowed set.
    QTest::newRow("arrow") << "12" << 2 << int(Qt::Key_Left) << none << true << true << "12" << 0 << 0 << false << false;

    // With the Enter key on, Enter acts as a step to the next field: the focus moves, the line
    // edit doesn't emit returnPressed, and there is no beep although the tone is on.
    QTest::newRow("Enter") << "12" << 2 << int(Qt::Key_Return) << none << true << true << "12" << 0 << 0 << true << false;
    QTest::newRow("Enter, silent") << "12" << 2 << int(Qt::Key_Return) << none << true << false << "12" << 0 << 0 << true << false;
    QTest::newRow("keypad Enter") << "12" << 2 << int(Qt::Key_Enter) << keypad << true << true << "12" << 0 << 0 << true << false;
    // With the flag off, Enter goes through to the line edit, which emits returnPressed, and the
    // focus stays. The row is the mirror image of "Enter" in its last two columns.
    QTest::newRow("Enter, Enter key off") << "12" << 2 << int(Qt::Key_Return) << none << false << true << "12" << 0 << 0 << false << true;
    QTest::newRow("Enter, both flags off") << "12" << 2 << int(Qt::Key_Return) << none << false << false << "12" << 0 << 0 << false << true;
}

void TestNumberEdit::keyFilter()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, enterKey);
    QFETCH(bool, tone);
    QFETCH(QString, text);
    QFETCH(int, changes);
    QFETCH(int, beeps);
    QFETCH(bool, focusMoved);
    QFETCH(bool, returnPressed);

    NumberFieldRig bench;
    QVERIFY(bench.open(start));
    TNumberEdit* field = bench.field();
    // The flags are set after open(), which works with the field's defaults, and before the key
    // that depends on them.
    field->setEnterKey(enterKey);
    field->setWarningTone(tone);
    placeCaret(field, caret);
    // Read after placeCaret(), since a caret of -1 selects the whole text. The closing check
    // compares against this to show that a refused key left the selection alone.
    const bool selectedBefore = field->hasSelectedText();
    QSignalSpy returns(field, &QLineEdit::returnPressed);

    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(field->text(), text);
    QCOMPARE(bench.changes(), changes);
    QVERIFY(bench.reportedDigitsOnly());
    QCOMPARE(bench.beeps.count(), beeps);
    QCOMPARE(bench.form.after->hasFocus(), focusMoved);
    // Checked from both sides, so a focus that went to neither field, or to the wrong one, fails
    // as well.
    QCOMPARE(field->hasFocus(), !focusMoved);
    QCOMPARE(returns.count(), returnPressed ? 1 : 0);
    // A discarded key never reaches the line edit; Ctrl+A is select all.
    if (key == Qt::Key_A && modifiers == int(Qt::ControlModifier))
        QCOMPARE(field->selectedText(), start);
    else if (text == start && key != Qt::Key_Left && !focusMoved)
        QCOMPARE(field->hasSelectedText(), selectedBefore);
}

void TestNumberEdit::typingKeepsOnlyDigits()
{
    NumberFieldRig bench;
    QVERIFY(bench.open());
    TNumberEdit* field = bench.field();

    // The letter, the minus and the x beep once each, three in all. The accepted characters build
    // "0", "00" and "007", so there are also three reports, one for each digit.
    QTest::keyClicks(field, QStringLiteral("0a07-x"));

    QCOMPARE(field->text(), QStringLiteral("007")); // leading zeros stay
    QCOMPARE(bench.seen, QStringList({QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("007")}));
    QCOMPARE(bench.beeps.count(), 3);
}

void TestNumberEdit::enterWithoutActiveWindow()
{
    NumberFieldRig bench;
    QVERIFY(bench.open(QStringLiteral("5")));
    TNumberEdit* field = bench.field();
    // Clears the active window after the set-up, so Enter has no active window in which to move
    // the focus.
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!QApplication::activeWindow());
    QSignalSpy returns(field, &QLineEdit::returnPressed);

    // keyClick() delivers the event to the given widget itself, so the field receives Enter even
    // though no window is active. The Enter key flag is still on by default.
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(returns.count(), 0); // still discarded
    QCOMPARE(field->text(), QStringLiteral("5"));
    QCOMPARE(bench.beeps.count(), 0);
}

void TestNumberEdit::assignment_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<bool>("tone");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("beeps");

    // Sixty nines are far beyond a 64-bit integer, which has at most 20 digits, so the row passes
    // only if the field treats its content as text and not as a number.
    const QString longDigits(60, QLatin1Char('9'));

    // start assigned tone focused | text changes beeps
    QTest::newRow("digits") << "" << "42" << true << true << "42" << 1 << 0;
    QTest::newRow("digits, unfocused") << "" << "42" << true << false << "42" << 1 << 0;
    QTest::newRow("empty") << "12" << "" << true << true << "" << 1 << 0;
    QTest::newRow("leading zeros") << "" << "007" << true << true << "007" << 1 << 0;
    QTest::newRow("no size limit") << "1" << longDigits << true << true << longDigits << 1 << 0;
    // Assigning the text already shown is no change, so nothing is reported.
    QTest::newRow("same text") << "42" << "42" << true << true << "42" << 0 << 0;

    // A refusal goes back to the last good text; the nested pass that puts it
    // back accepts it and reports it again.
    QTest::newRow("mixed") << "42" << "4a" << true << true << "42" << 1 << 1;
    QTest::newRow("mixed, unfocused") << "42" << "4a" << true << false << "42" << 1 << 1;
    // Switching the tone off removes only the beep: the refusal, the return to "42" and its report
    // stay the same.
    QTest::newRow("mixed, silent") << "42" << "4a" << false << true << "42" << 1 << 0;
    // Blanks are not trimmed. " 12 " is refused as a whole and the field returns to "42" instead
    // of taking 12.
    QTest::newRow("blank around") << "42" << " 12 " << true << true << "42" << 1 << 1;
    QTest::newRow("minus sign") << "42" << "-1" << true << true << "42" << 1 << 1;
    QTest::newRow("plus sign") << "42" << "+1" << true << true << "42" << 1 << 1;
    QTest::newRow("point") << "42" << "1.5" << true << true << "42" << 1 << 1;
    QTest::newRow("comma") << "42" << "1,5" << true << true << "42" << 1 << 1;
    QTest::newRow("tab inside") << "42" << "1\t2" << true << true << "42" << 1 << 1;
    QTest::newRow("a lone letter at the end") << "42" << "42x" << true << true << "42" << 1 << 1;
    // Never accepted anything: the last good text is empty.
    QTest::newRow("mixed into a fresh field") << "" << "4a" << true << true << "" << 1 << 1;
    QTest::newRow("mixed into a fresh field, unfocused") << "" << "4a" << true << false << "" << 1 << 1;
}

void TestNumberEdit::assignment()
{
    QFETCH(QString, start);
    QFETCH(QString, assigned);
    QFETCH(bool, tone);
    QFETCH(bool, focused);
    QFETCH(QString, text);
    QFETCH(int, changes);
    QFETCH(int, beeps);

    NumberFieldRig bench;
    QVERIFY(bench.open(start));
    TNumberEdit* field = bench.field();
    // The focus leaves only after open() has let the field take it once, so the caret saved at
    // that entry, 0, also holds for the unfocused rows.
    if (!focused) {
        bench.form.before->setFocus();
        QVERIFY(!field->hasFocus());
    }
    field->setWarningTone(tone);
    // Starts counting after the focus change and the flag, so the counts belong to the one
    // assignment below.
    bench.restart();

    field->setText(assigned);

    QCOMPARE(field->text(), text);
    QCOMPARE(bench.changes(), changes);
    QVERIFY(bench.reportedDigitsOnly());
    QCOMPARE(bench.beeps.count(), beeps);
    // A refused text puts the caret back where the focus entry left it (the
    // field was empty then), not at the end where an assignment puts it.
    if (beeps > 0 || (!tone && text != assigned))
        QCOMPARE(field->cursorPosition(), 0);
    else
        QCOMPARE(field->cursorPosition(), text.size());
}

void TestNumberEdit::paste_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret"); // -1: the whole text selected
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("beeps");

    // The clip goes in at caret 1, giving "1" + "345" + "2" = "13452", and the caret ends behind
    // it at 1 + 3 = 4.
    QTest::newRow("digits at the caret") << "12" << 1 << "345" << "13452" << 4 << 1 << 0;
    QTest::newRow("digits over the selection") << "12" << -1 << "345" << "345" << 3 << 1 << 0;
    // One bad character refuses the whole clip; the digits 1 and 2 are not picked out of it. The
    // caret returns to 1, where it stood at the paste key, and not to the 0 saved at the focus
    // entry.
    QTest::newRow("digits and a letter") << "34" << 1 << "12a" << "34" << 1 << 1 << 1;
    // Putting "123" back counts as one report although the user sees no change. The caret is
    // expected at 0, the start of the selection, and not at its end.
    QTest::newRow("over the selection, refused") << "123" << -1 << "9x" << "123" << 0 << 1 << 1;
    QTest::newRow("blanks around digits") << "8" << 1 << " 5 " << "8" << 1 << 1 << 1;
    QTest::newRow("signed number") << "8" << 0 << "-5" << "8" << 0 << 1 << 1;
    QTest::newRow("into an empty field, refused") << "" << 0 << "1.5" << "" << 0 << 1 << 1;
}

void TestNumberEdit::paste()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, clip);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);
    QFETCH(int, changes);
    QFETCH(int, beeps);

    NumberFieldRig bench;
    QVERIFY(bench.open(start));
    TNumberEdit* field = bench.field();
    placeCaret(field, caret);

    fieldtesting::pasteWithKeys(field, clip);

    QCOMPARE(field->text(), text);
    QCOMPARE(field->cursorPosition(), caretAfter);
    QCOMPARE(bench.changes(), changes);
    // A refused clip must not show up in a report, only the good text that replaces it.
    QVERIFY(bench.reportedDigitsOnly());
    QCOMPARE(bench.beeps.count(), beeps);
}

void TestNumberEdit::clipboardKeys()
{
    NumberFieldRig bench;
    QVERIFY(bench.open(QStringLiteral("14150")));
    TNumberEdit* field = bench.field();
    // The test reads the clipboard directly, so it proves that copy and cut filled it and don't
    // merely leave the right text in the field.
    QClipboard* clipboard = QGuiApplication::clipboard();

    field->setSelection(0, 2);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("14"));
    QCOMPARE(field->text(), QStringLiteral("14150"));
    QCOMPARE(bench.changes(), 0);

    // The arguments are start and length: three characters from index 2 of "14150" are "150".
    // Cutting them leaves "14" with the caret at its end, which is where the paste below puts them
    // back.
    field->setSelection(2, 3);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("150"));
    QCOMPARE(field->text(), QStringLiteral("14"));

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("14150"));
    // Copying reports nothing, so the record holds just the cut and the paste.
    QCOMPARE(bench.seen, QStringList({QStringLiteral("14"), QStringLiteral("14150")}));
    QCOMPARE(bench.beeps.count(), 0);
}

void TestNumberEdit::charactersOutsideAscii_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("byKey"); // else committed by an input method

    // Several of these are decimal digits to Unicode, and QChar::isDigit() accepts the first
    // three. They are here to show that the field takes only the ten ASCII digits.
    const QStringList characters = {
        QString::fromUtf8("\u0663"),       // Arabic-Indic three
        QString::fromUtf8("\u0969"),       // Devanagari three
        QString::fromUtf8("\uFF13"),       // full-width three
        QString::fromUtf8("\u00B3"),       // superscript three
        QString::fromUtf8("\u00E9"),       // e acute
        QString::fromUtf8("\U0001D7D1"),   // mathematical bold three, outside the BMP
    };
    for (const QString& c : characters) {
        // toUcs4() joins the surrogate pair of the last character, so its row is named by the full
        // code point U+1D7D1 and not by half of it. Each character gives two rows, twelve in all.
        QTest::addRow("U+%04X by key", c.toUcs4().first()) << c << true;
        QTest::addRow("U+%04X by input method", c.toUcs4().first()) << c << false;
    }
}

// The key step screens ASCII only; these are refused before the line edit
// sees them, as no field takes a character beyond ASCII. Nothing moves: the
// caret stays where the user left it, not where the last key step saw it.
void TestNumberEdit::charactersOutsideAscii()
{
    QFETCH(QString, character);
    QFETCH(bool, byKey);

    NumberFieldRig bench;
    QVERIFY(bench.open(QStringLiteral("12")));
    TNumberEdit* field = bench.field();
    // Moves the caret from the program, so that three positions can be told apart later: 0 saved,
    // 1 set here, and 2 after the Right key.
    field->setCursorPosition(1);
    QTest::keyClick(field, Qt::Key_Right); // no key step: the saved caret stays at 0

    if (byKey) {
        // Built by hand because keyClick() takes a key code or a single 8-bit character and can't
        // carry this text. The key is left unknown, so only the text tells what was pressed.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(field, &press);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(character);
        // sendEvent() returns after the event has been handled, so it may live on the stack and
        // the checks below see its outcome.
        QApplication::sendEvent(field, &commit);
    }

    QCOMPARE(field->text(), QStringLiteral("12"));
    // A restore from the saved caret would give 0 here.
    QCOMPARE(field->cursorPosition(), 2);
    QCOMPARE(bench.beeps.count(), 1);
    QVERIFY(bench.reportedDigitsOnly());
    // Zero reports show that the text was never changed and put back, which would have counted as
    // one.
    QCOMPARE(bench.changes(), 0);
}

// A refused key over a selection leaves it selected, whichever way the key
// comes and whatever refuses it: the next digit replaces it.
void TestNumberEdit::aRefusedKeyLeavesTheSelection_data()
{
    // The value picks the branch in the test: "input method", "paste", or a key press for anything
    // else, where the character's code then decides how the press is made.
    QTest::addColumn<QString>("how"); // "key", or "input method"
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("after"); // once 3 is typed

    // With "275" of "1275" still selected, typing 3 leaves "1" + "3" = "13". Had the selection
    // been lost, 3 would be added to the four digits.
    QTest::newRow("a letter") << "key" << "a" << "13";
    QTest::newRow("a letter from an input method") << "input method" << "a" << "13";
    QTest::newRow("a letter beyond ASCII") << "key" << QString::fromUtf8("\u00E9") << "13";
    QTest::newRow("a paste with a letter") << "paste" << "4x" << "13";
}

void TestNumberEdit::aRefusedKeyLeavesTheSelection()
{
    QFETCH(QString, how);
    QFETCH(QString, refused);
    QFETCH(QString, after);

    NumberFieldRig bench;
    QVERIFY(bench.open(QStringLiteral("1275")));
    TNumberEdit* field = bench.field();
    field->setSelection(1, 3); // "275"
    bench.restart();

    if (how == QLatin1String("input method")) {
        QInputMethodEvent commit;
        commit.setCommitString(refused);
        QApplication::sendEvent(field, &commit);
    } else if (how == QLatin1String("paste")) {
        fieldtesting::pasteWithKeys(field, refused);
    } else if (refused.front().unicode() < 128) {
        // This overload takes a plain char, so it serves only characters below 128; the branch
        // below sends the others as a ready-made event.
        QTest::keyClick(field, refused.front().toLatin1());
    } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, refused);
        QApplication::sendEvent(field, &press);
    }

    QCOMPARE(bench.beeps.count(), 1);
    QCOMPARE(field->text(), QStringLiteral("1275"));
    QCOMPARE(field->selectedText(), QStringLiteral("275"));
    QCOMPARE(field->selectionStart(), 1);
    // The number of reports is not compared, because it depends on the route: paste() expects one
    // for the text put back, keyFilter() none for a refused letter.
    QVERIFY(bench.reportedDigitsOnly());

    // Typing a digit shows that the selection is in working order, beyond what selectedText()
    // says.
    QTest::keyClick(field, Qt::Key_3);
    QCOMPARE(field->text(), after);
}

void TestNumberEdit::refusedContextMenuPasteReturnsCaretToClick()
{
    NumberFieldRig bench;
    QVERIFY(bench.open(QStringLiteral("123456")));
    TNumberEdit* field = bench.field();
    field->repaint(); // the line edit places its text when it paints
    // A click near the right edge of the right-aligned text: caret at the end.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
    QCOMPARE(field->cursorPosition(), 6);
    // After this the caret is at 0 and the saved one at 6, so the final check can tell which of
    // the two the refusal used.
    QTest::keyClick(field, Qt::Key_Home); // moves the caret, not the saved one
    QCOMPARE(field->cursorPosition(), 0);

    QGuiApplication::clipboard()->setText(QStringLiteral("7x"));
    // The clip goes in at 0, making "7x123456", which is refused. The old text comes back with the
    // caret at 6, where the click saved it.
    field->paste(); // what the context menu does: no key step

    QCOMPARE(field->text(), QStringLiteral("123456"));
    QCOMPARE(field->cursorPosition(), 6);
    QCOMPARE(bench.beeps.count(), 1);
}

void TestNumberEdit::focusEntryTakesCaretBeforeSelecting()
{
    NumberFieldRig bench;
    QVERIFY(bench.open(QStringLiteral("14150")));
    TNumberEdit* field = bench.field();
    // A caret in the middle differs from both ends, so a position saved after the selection, at 5,
    // or reset to 0 would fail below.
    field->setCursorPosition(2);
    bench.form.before->setFocus();

    // The focus must come by Tab, because that is the entry on which the line edit selects its
    // whole text.
    QTest::keyClick(bench.form.before, Qt::Key_Tab);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), QStringLiteral("14150"));

    // An edit without a key (as a drop makes) replaces the selection with a
    // refused text: the caret goes back to where it stood at the entry.
    field->insert(QStringLiteral("x"));
    QCOMPARE(field->text(), QStringLiteral("14150"));
    QCOMPARE(field->cursorPosition(), 2);
    QCOMPARE(bench.beeps.count(), 1);
    // The one report is for "14150" being put back; leaving and entering the field add none.
    QCOMPARE(bench.changes(), 1);
    QVERIFY(bench.reportedDigitsOnly());
}

void TestNumberEdit::focusExitChangesNothing()
{
    NumberFieldRig bench;
    // Leading zeros would reveal any tidying on exit, such as "007" becoming "7".
    QVERIFY(bench.open(QStringLiteral("007")));
    TNumberEdit* field = bench.field();

    // Tab is not an allowed character, yet it must move the focus on without a beep.
    QTest::keyClick(field, Qt::Key_Tab);

    QVERIFY(bench.form.after->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("007"));
    QCOMPARE(bench.changes(), 0);
    QCOMPARE(bench.beeps.count(), 0);
}

void TestNumberEdit::loadingSkipsValidation()
{
    BeepCounter beeps;
    TNumberEdit field;
    QSignalSpy changed(&field, &TNumberEdit::changed);
    {
        // Loading lasts as long as this object, so the braces decide which assignment goes
        // unchecked. The one after them is validated again.
        kelvane::FormLoading loading;
        field.setText(QStringLiteral("12a"));
    }
    QCOMPARE(field.text(), QStringLiteral("12a"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(beeps.count(), 0);

    field.setText(QStringLiteral("5"));
    // The spy counts from its creation, so 1 means that only the second assignment was reported.
    QCOMPARE(changed.count(), 1);
}

void TestNumberEdit::loadedText_data()
{
    QTest::addColumn<int>("caret"); // -1: the whole text selected
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("tone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("beeps");

    // The loaded text becomes the last good one at the focus entry. Put back
    // after a refusal, it is refused again: two beeps.
    QTest::newRow("digit at the end") << 3 << int(Qt::Key_3) << true << "12a" << 0 << 2;
    // The text put back still holds the letter, so it is refused as well and never reported. That
    // is why changes is 0 here, where assignment_data() expects 1 for a refusal.
    QTest::newRow("digit at the end, silent") << 3 << int(Qt::Key_3) << false << "12a" << 0 << 0;
    // Removing the 2 leaves "1a", which is still not digits, so the edit is undone.
    QTest::newRow("Backspace over a digit") << 2 << int(Qt::Key_Backspace) << true << "12a" << 0 << 2;
    // Removing the letter leaves "12", the first text the field can accept, so it stays and is
    // reported.
    QTest::newRow("Backspace over the letter") << 3 << int(Qt::Key_Backspace) << true << "12" << 1 << 0;
    QTest::newRow("a digit over everything") << -1 << int(Qt::Key_5) << true << "5" << 1 << 0;
    // The key step stops this letter before the text changes. Nothing has to be put back, so there
    // is no second refusal and just one beep.
    QTest::newRow("letter, refused at the key") << 3 << int(Qt::Key_B) << true << "12a" << 0 << 1;
}

void TestNumberEdit::loadedText()
{
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(bool, tone);
    QFETCH(QString, text);
    QFETCH(int, changes);
    QFETCH(int, beeps);

    NumberFieldRig bench;
    QVERIFY(bench.open());
    TNumberEdit* field = bench.field();
    // The focus has to be elsewhere during loading, so that the field is entered afterwards with
    // "12a" already in it.
    bench.form.before->setFocus();
    {
        kelvane::FormLoading loading;
        field->setText(QStringLiteral("12a"));
    }
    // This entry makes "12a" the text to return to. Without it, the last good text would still be
    // the empty one from open().
    QTest::keyClick(bench.form.before, Qt::Key_Tab);
    QVERIFY(field->hasFocus());
    field->setWarningTone(tone);
    // Comes after the Tab, which selects everything; the row's caret must replace that selection
    // before the key is sent.
    placeCaret(field, caret);
    bench.restart();

    QTest::keyClick(field, Qt::Key(key));

    QCOMPARE(field->text(), text);
    QCOMPARE(bench.changes(), changes);
    QVERIFY(bench.reportedDigitsOnly());
    QCOMPARE(bench.beeps.count(), beeps);
    // Only the rows that end with the loaded text have a caret to return to; in the others the
    // accepted edit has moved it.
    if (text == QStringLiteral("12a"))
        QCOMPARE(field->cursorPosition(), caret);
}

// Supplies main() with the application object that widgets need before they can be built. The moc
// output is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestNumberEdit)
#include "tst_numberedit.moc"
