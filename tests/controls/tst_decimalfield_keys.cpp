// The decimal number field under the keyboard: each key filtered, refused edits undone, Enter moving on.

#include "decimalfieldrig.h"

#include "controls/formloading.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <cmath>

using fieldtesting::BeepCounter;
using fieldtesting::DecimalFieldRig;
using fieldtesting::FieldWindow;
using fieldtesting::Inf;
using fieldtesting::NaN;
using fieldtesting::placeCaret;
using fieldtesting::SeparatorScope;

class TestDecimalFieldKeys : public QObject {
    Q_OBJECT

private slots:
    void keyFilter_data();
    void keyFilter();
    void refusedEditRestoresCaret_data();
    void refusedEditRestoresCaret();
    void aRefusedKeyChangesNothing_data();
    void aRefusedKeyChangesNothing();
    void typingRaisesChangedForEachAcceptedText();
    void enterMovesFocusToNextTabStop();
    void enterWrapsAround();
    void enterKeyOff();
    void enterWithoutActiveWindow();
    void readOnlyFieldStillFilters();
};

void TestDecimalFieldKeys::keyFilter_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret"); // -1: the whole text selected
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("tone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("beeps");

    const QChar pt('.');
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;

    QTest::newRow("digit") << pt << "99.999" << "" << 0 << int(Qt::Key_5) << none << true << "5" << 5.0 << 1 << 0;
    QTest::newRow("digit inside") << pt << "999" << "12" << 1 << int(Qt::Key_3) << none << true << "132" << 132.0 << 1 << 0;
    QTest::newRow("letter") << pt << "99.999" << "12" << 2 << int(Qt::Key_A) << none << true << "12" << 12.0 << 0 << 1;
    QTest::newRow("letter, silent") << pt << "99.999" << "12" << 2 << int(Qt::Key_A) << none << false << "12" << 12.0 << 0 << 0;
    QTest::newRow("exponent letter") << pt << "99.999" << "12" << 2 << int(Qt::Key_E) << none << true << "12" << 12.0 << 0 << 1;
    QTest::newRow("space") << pt << "99.999" << "12" << 2 << int(Qt::Key_Space) << none << true << "12" << 12.0 << 0 << 1;
    QTest::newRow("plus") << pt << "99.999" << "12" << 2 << int(Qt::Key_Plus) << none << true << "12" << 12.0 << 0 << 1;
    QTest::newRow("comma under point") << pt << "99.999" << "12" << 2 << int(Qt::Key_Comma) << none << true << "12" << 12.0 << 0 << 1;
    QTest::newRow("point under comma") << QChar(',') << "99.999" << "12" << 2 << int(Qt::Key_Period) << none << true << "12" << 12.0 << 0 << 1;
    QTest::newRow("comma under comma") << QChar(',') << "99.999" << "12" << 2 << int(Qt::Key_Comma) << none << true << "12," << 12.0 << 1 << 0;
    QTest::newRow("separator, partial") << pt << "99.999" << "" << 0 << int(Qt::Key_Period) << none << true << "." << 0.0 << 0 << 0;
    QTest::newRow("minus, partial") << pt << "-99.999" << "" << 0 << int(Qt::Key_Minus) << none << true << "-" << 0.0 << 0 << 0;
    QTest::newRow("minus, unsigned") << pt << "99.999" << "5" << 0 << int(Qt::Key_Minus) << none << true << "5" << 5.0 << 1 << 1;
    QTest::newRow("separator, no decimals") << pt << "999" << "1" << 1 << int(Qt::Key_Period) << none << true << "1" << 1.0 << 1 << 1;

    QTest::newRow("second leading zero") << pt << "99.999" << "0" << 1 << int(Qt::Key_0) << none << true << "0" << 0.0 << 0 << 1;
    QTest::newRow("zero before zero") << pt << "99.999" << "0" << 0 << int(Qt::Key_0) << none << true << "0" << 0.0 << 0 << 1;
    QTest::newRow("second leading zero, silent") << pt << "99.999" << "0" << 1 << int(Qt::Key_0) << none << false << "0" << 0.0 << 0 << 0;
    QTest::newRow("zero after zero point") << pt << "99.999" << "0.5" << 2 << int(Qt::Key_0) << none << true << "0.05" << 0.05 << 1 << 0;
    QTest::newRow("second zero after minus") << pt << "-99.999" << "-0" << 2 << int(Qt::Key_0) << none << true << "-0" << 0.0 << 0 << 1;
    QTest::newRow("zero between minus and zero") << pt << "-99.999" << "-0" << 1 << int(Qt::Key_0) << none << true << "-0" << 0.0 << 0 << 1;
    QTest::newRow("zero after minus zero point") << pt << "-99.999" << "-0.5" << 3 << int(Qt::Key_0) << none << true << "-0.05" << -0.05 << 1 << 0;
    QTest::newRow("zero before another digit") << pt << "99.999" << "10" << 0 << int(Qt::Key_0) << none << true << "010" << 10.0 << 1 << 0;
    QTest::newRow("zero inside") << pt << "999" << "12" << 1 << int(Qt::Key_0) << none << true << "102" << 102.0 << 1 << 0;
    QTest::newRow("zero over a selection") << pt << "99.999" << "5" << -1 << int(Qt::Key_0) << none << true << "0" << 0.0 << 1 << 0;

    // Select all and undo are the line edit's, as its context menu offers them.
    QTest::newRow("Ctrl+A") << pt << "99.999" << "12" << 1 << int(Qt::Key_A) << ctrl << true << "12" << 12.0 << 0 << 0;
    QTest::newRow("Ctrl+Z, nothing to undo") << pt << "99.999" << "12" << 1 << int(Qt::Key_Z) << ctrl << true << "12" << 12.0 << 0 << 0;
    QTest::newRow("Escape") << pt << "99.999" << "12" << 1 << int(Qt::Key_Escape) << none << true << "12" << 12.0 << 0 << 1;
    QTest::newRow("Escape, silent") << pt << "99.999" << "12" << 1 << int(Qt::Key_Escape) << none << false << "12" << 12.0 << 0 << 0;
    QTest::newRow("Ctrl with a digit types nothing") << pt << "99.999" << "12" << 2 << int(Qt::Key_5) << ctrl << true << "12" << 12.0 << 0 << 0;
    QTest::newRow("Backspace") << pt << "99.999" << "12" << 2 << int(Qt::Key_Backspace) << none << true << "1" << 1.0 << 1 << 0;
    QTest::newRow("Backspace to empty") << pt << "99.999" << "1" << 1 << int(Qt::Key_Backspace) << none << true << "" << 0.0 << 0 << 0;
    QTest::newRow("Delete") << pt << "99.999" << "12" << 0 << int(Qt::Key_Delete) << none << true << "2" << 2.0 << 1 << 0;
    QTest::newRow("Ctrl+X") << pt << "99.999" << "12" << -1 << int(Qt::Key_X) << ctrl << true << "" << 0.0 << 0 << 0;
    QTest::newRow("arrow") << pt << "99.999" << "12" << 2 << int(Qt::Key_Left) << none << true << "12" << 12.0 << 0 << 0;
}

void TestDecimalFieldKeys::keyFilter()
{
    QFETCH(QChar, separator);
    QFETCH(QString, matrix);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, tone);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, changes);
    QFETCH(int, beeps);

    DecimalFieldRig bench(separator);
    QVERIFY(bench.open(matrix, start));
    TDecimalNumberEdit* field = bench.field();
    field->setWarningTone(tone);
    placeCaret(field, caret);
    const bool selectedBefore = field->hasSelectedText();

    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(field->text(), text);
    QCOMPARE(field->Value(), value);
    QCOMPARE(bench.changes(), changes);
    QCOMPARE(bench.beeps.count(), beeps);
    QVERIFY(field->hasFocus());
    // A discarded key never reaches the line edit; Ctrl+A is select all.
    if (key == Qt::Key_A && modifiers == int(Qt::ControlModifier))
        QCOMPARE(field->selectedText(), start);
    else if (text == start && key != Qt::Key_Left)
        QCOMPARE(field->hasSelectedText(), selectedBefore);
}

void TestDecimalFieldKeys::refusedEditRestoresCaret_data()
{
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clipboard"); // pasted with Ctrl+V when not empty
    QTest::addColumn<int>("restoredCaret");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("beeps");

    QTest::newRow("digit in front beyond the limit")
        << "99.999" << "99.99" << 0 << int(Qt::Key_9) << "" << 0 << 1 << 1;
    QTest::newRow("Backspace over the separator")
        << "9.99" << "1.25" << 2 << int(Qt::Key_Backspace) << "" << 2 << 1 << 1;
    QTest::newRow("minus over the selected text")
        << "99.999" << "14.150" << -1 << int(Qt::Key_Minus) << "" << 0 << 1 << 1;
    QTest::newRow("refused back to a partial text moves the caret behind it")
        << "-99.999" << "-" << 0 << int(Qt::Key_5) << "" << 1 << 0 << 1;
    QTest::newRow("refused back to minus and separator")
        << "-99.999" << "-." << 0 << int(Qt::Key_5) << "" << 2 << 0 << 1;
    QTest::newRow("refused paste")
        << "99.999" << "34" << 1 << 0 << "12a" << 1 << 1 << 1;
}

void TestDecimalFieldKeys::refusedEditRestoresCaret()
{
    QFETCH(QString, matrix);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, clipboard);
    QFETCH(int, restoredCaret);
    QFETCH(int, changes);
    QFETCH(int, beeps);

    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(matrix, start));
    TDecimalNumberEdit* field = bench.field();
    placeCaret(field, caret);
    QList<QString> seen;
    connect(field, &TDecimalNumberEdit::changed, field, [&] { seen << field->text(); });

    if (clipboard.isEmpty())
        QTest::keyClick(field, Qt::Key(key));
    else
        fieldtesting::pasteWithKeys(field, clipboard);

    QCOMPARE(field->text(), start);
    QCOMPARE(field->cursorPosition(), restoredCaret);
    QCOMPARE(bench.changes(), changes);
    QCOMPARE(bench.beeps.count(), beeps);
    // Handlers only ever see the text put back, never the refused one.
    for (const QString& text : seen)
        QCOMPARE(text, start);
}

// However a refused key arrives, as a key with a character of ASCII or one
// beyond it, or as an input method's commit, and whether the key step or the
// validation refuses it, the field is left as it was: the next key goes where
// it would have gone without it, over the selection if there is one.
void TestDecimalFieldKeys::aRefusedKeyChangesNothing_data()
{
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectionStart"); // -1: Ctrl+A
    QTest::addColumn<int>("selectionLength"); // 0: the caret at selectionStart
    QTest::addColumn<QString>("how");         // "key", or "input method"
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("after");

    const QString ae = QString::fromUtf8("\u00E4");
    const QString micro = QString::fromUtf8("\u00B5");
    QTest::newRow("Ctrl+A, a letter") << "99.999" << "7.050" << -1 << 0 << "key" << "a" << "5" << "5";
    QTest::newRow("Ctrl+A, a letter beyond ASCII") << "99.999" << "7.050" << -1 << 0 << "key" << ae << "5" << "5";
    QTest::newRow("Ctrl+A, a letter from an input method") << "99.999" << "7.050" << -1 << 0 << "input method" << "a"
                                                           << "5" << "5";
    QTest::newRow("Ctrl+A, a minus where no sign is allowed") << "99.999" << "7.050" << -1 << 0 << "key" << "-"
                                                              << "5" << "5";
    QTest::newRow("Ctrl+A, a separator where no decimals are allowed") << "999" << "125" << -1 << 0 << "key" << "."
                                                                       << "7" << "7";
    QTest::newRow("part selected, a letter beyond ASCII") << "99.999" << "14.150" << 0 << 2 << "key" << micro << "7"
                                                          << "7.150";
    QTest::newRow("part selected, a minus from an input method") << "99.999" << "14.150" << 0 << 2 << "input method"
                                                                 << "-" << "9" << "9.150";
    QTest::newRow("part selected, a second separator") << "99.999" << "9.5" << 0 << 1 << "key" << "." << "7" << "7.5";
    QTest::newRow("caret inside, a letter from an input method") << "99.999" << "7.05" << 1 << 0 << "input method"
                                                                 << "x" << "5" << "75.05";
    QTest::newRow("caret inside, a letter beyond ASCII") << "99.999" << "7.05" << 1 << 0 << "key" << ae << "5"
                                                         << "75.05";
}

void TestDecimalFieldKeys::aRefusedKeyChangesNothing()
{
    QFETCH(QString, matrix);
    QFETCH(QString, start);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, how);
    QFETCH(QString, refused);
    QFETCH(QString, next);
    QFETCH(QString, after);

    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(matrix, start));
    TDecimalNumberEdit* field = bench.field();
    if (selectionStart < 0)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    else if (selectionLength > 0)
        field->setSelection(selectionStart, selectionLength);
    else
        field->setCursorPosition(selectionStart);
    const QString selected = field->selectedText();
    const int caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    QCOMPARE(selected, selectionStart < 0 ? start : start.mid(selectionStart, selectionLength));
    bench.restart();

    if (how == QLatin1String("input method")) {
        QInputMethodEvent commit;
        commit.setCommitString(refused);
        QApplication::sendEvent(field, &commit);
    } else if (refused.front().unicode() < 128) {
        QTest::keyClick(field, refused.front().toLatin1());
    } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, refused);
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, refused);
        QApplication::sendEvent(field, &release);
    }

    QCOMPARE(bench.beeps.count(), 1);
    QCOMPARE(field->text(), start);
    QCOMPARE(field->Value(), start.toDouble());
    QCOMPARE(field->selectedText(), selected);
    QCOMPARE(field->hasSelectedText() ? field->selectionStart() : field->cursorPosition(), caret);

    QTest::keyClicks(field, next);
    QCOMPARE(field->text(), after);
}

void TestDecimalFieldKeys::typingRaisesChangedForEachAcceptedText()
{
    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999")));
    TDecimalNumberEdit* field = bench.field();
    QList<double> values;
    connect(field, &TDecimalNumberEdit::changed, field, [&] { values << field->Value(); });

    QTest::keyClicks(field, QStringLiteral("12.5"));

    QCOMPARE(field->text(), QStringLiteral("12.5"));
    QCOMPARE(values, (QList<double>{1, 12, 12, 12.5}));
    QCOMPARE(bench.beeps.count(), 0);
}

void TestDecimalFieldKeys::enterMovesFocusToNextTabStop()
{
    DecimalFieldRig bench(QLatin1Char('.'));
    QWidget* window = bench.form.window.get();
    // Between the field and `after`: controls Tab would pass over too.
    auto* disabled = new QLineEdit(window);
    disabled->setEnabled(false);
    auto* hidden = new QLineEdit(window);
    hidden->hide();
    auto* label = new QLabel(QStringLiteral("x"), window);
    auto* clickOnly = new QLineEdit(window);
    clickOnly->setFocusPolicy(Qt::ClickFocus);
    window->layout()->addWidget(label);
    QWidget::setTabOrder(bench.form.field, disabled);
    QWidget::setTabOrder(disabled, hidden);
    QWidget::setTabOrder(hidden, clickOnly);
    QWidget::setTabOrder(clickOnly, bench.form.after);
    QVERIFY(bench.open(QStringLiteral("99.999")));
    TDecimalNumberEdit* field = bench.field();
    QSignalSpy returnPressed(field, &QLineEdit::returnPressed);

    QTest::keyClick(field, Qt::Key_5);
    QTest::keyClick(field, Qt::Key_Return);

    QVERIFY(bench.form.after->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("5.000")); // left like by Tab
    QCOMPARE(bench.changes(), 2);
    QCOMPARE(bench.beeps.count(), 0);
    QCOMPARE(returnPressed.count(), 0); // the key itself is discarded

    field->setFocus();
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(bench.form.after->hasFocus());
}

void TestDecimalFieldKeys::enterWrapsAround()
{
    DecimalFieldRig bench(QLatin1Char('.'));
    QWidget::setTabOrder(bench.form.after, bench.form.field); // the field last
    QVERIFY(bench.open(QStringLiteral("99.999")));

    QTest::keyClick(bench.field(), Qt::Key_Return);
    QVERIFY(bench.form.before->hasFocus());
    QCOMPARE(bench.beeps.count(), 0);
}

void TestDecimalFieldKeys::enterKeyOff()
{
    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("5")));
    TDecimalNumberEdit* field = bench.field();
    field->setEnterKey(false);
    QSignalSpy returnPressed(field, &QLineEdit::returnPressed);

    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("5"));
    QCOMPARE(returnPressed.count(), 1); // passed on to the line edit
    QCOMPARE(bench.beeps.count(), 0);
}

void TestDecimalFieldKeys::enterWithoutActiveWindow()
{
    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("5")));
    TDecimalNumberEdit* field = bench.field();
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!QApplication::activeWindow());
    QSignalSpy returnPressed(field, &QLineEdit::returnPressed);

    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(field->text(), QStringLiteral("5"));
    QCOMPARE(bench.beeps.count(), 0);
}

void TestDecimalFieldKeys::readOnlyFieldStillFilters()
{
    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("1.000")));
    TDecimalNumberEdit* field = bench.field();
    field->setReadOnly(true);

    QTest::keyClick(field, Qt::Key_7);
    QCOMPARE(field->text(), QStringLiteral("1.000"));
    QCOMPARE(bench.beeps.count(), 0);
    QTest::keyClick(field, Qt::Key_A);
    QCOMPARE(bench.beeps.count(), 1);

    field->setValue(150);
    QCOMPARE(field->text(), QStringLiteral("1.000"));
    QCOMPARE(bench.beeps.count(), 2);
    field->setValue(2);
    QCOMPARE(field->text(), QStringLiteral("2.000"));

    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(bench.form.after->hasFocus());
}

// --- Loading a window description ---------------------------------------------

QTEST_MAIN(TestDecimalFieldKeys)
#include "tst_decimalfield_keys.moc"
