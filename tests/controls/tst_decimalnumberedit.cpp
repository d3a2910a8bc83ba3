// The decimal number field driven the way a user and the window drive it:
// real key events, clipboard pastes, focus changes and program assignments.

#include "fieldtesting.h"

#include "controls/decimalnumberedit.h"
#include "controls/formloading.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using fieldtesting::BeepCounter;
using fieldtesting::FieldWindow;
using fieldtesting::placeCaret;
using fieldtesting::SeparatorScope;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A shown, active window whose field has the focus, with its pattern set, a
// beep counter and a spy on changed(), both started after the set-up.
struct Bench {
    explicit Bench(QChar separator)
        : separatorScope(separator)
    {
    }

    bool open(const QString& matrix, const QString& text = QString())
    {
        if (!form.showAndFocus())
            return false;
        field()->setMatrix(matrix);
        field()->setText(text);
        if (field()->text() != text)
            return false;
        spy = std::make_unique<QSignalSpy>(field(), &TDecimalNumberEdit::changed);
        beeps.reset();
        return true;
    }

    TDecimalNumberEdit* field() { return form.field; }
    int changes() const { return static_cast<int>(spy->count()); }
    void restart()
    {
        spy->clear();
        beeps.reset();
    }

    SeparatorScope separatorScope;
    BeepCounter beeps;
    FieldWindow<TDecimalNumberEdit> form;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

class TestDecimalNumberEdit : public QObject {
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void keyCharsFollowTheLatestConstruction();
    void patternQuantities_data();
    void patternQuantities();
    void unreadablePatternAdmitsNoNumber();

    void validation_data();
    void validation();
    void keyFilter_data();
    void keyFilter();
    void refusedEditRestoresCaret_data();
    void refusedEditRestoresCaret();
    void typingRaisesChangedForEachAcceptedText();
    void refusedContextMenuPasteReturnsCaretToClick();
    void clipboardKeys();
    void hugePasteComesBackAsItWas_data();
    void hugePasteComesBackAsItWas();
    void charactersOutsideAsciiAreRefused();
    void contextMenuPaste();
    void dropIsValidated();

    void valueAssignment_data();
    void valueAssignment();
    void sameDisplayTextKeepsTheExactValue();
    void admitsMatchesAssignment_data();
    void admitsMatchesAssignment();
    void refusedRestoredTextSetsValueFromIt_data();
    void refusedRestoredTextSetsValueFromIt();

    void focusExit_data();
    void focusExit();
    void focusExitRaisesChangedBeforeEditingFinished();
    void lentFocusIsNoExit_data();
    void lentFocusIsNoExit();
    void patternChangeReformatsAtExitOnly();
    void autoSelect_data();
    void autoSelect();

    void enterMovesFocusToNextTabStop();
    void enterWrapsAround();
    void enterKeyOff();
    void enterWithoutActiveWindow();
    void readOnlyFieldStillFilters();

    void loadingSkipsValidation();
    void loadedTextRefusedTwiceBeepsTwice();
    void leavingALoadedEmptyFieldClearsValue();
};

void TestDecimalNumberEdit::construction_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("keyChars");

    QTest::newRow("point") << QChar('.') << "999999.99"
                           << QString::fromLatin1("\x03\x08\x0d\x16\x18.-0123456789");
    QTest::newRow("comma") << QChar(',') << "999999,99"
                           << QString::fromLatin1("\x03\x08\x0d\x16\x18,-0123456789");
}

void TestDecimalNumberEdit::construction()
{
    QFETCH(QChar, separator);
    QFETCH(QString, matrix);
    QFETCH(QString, keyChars);

    SeparatorScope scope(separator);
    TDecimalNumberEdit field;
    QCOMPARE(field.Matrix(), matrix);
    QCOMPARE(TDecimalNumberEdit::DecimalKeyChars(), keyChars);
    QCOMPARE(field.DecimalCount(), 2);
    QCOMPARE(field.ValueFormat(), QStringLiteral("0.00"));
    QCOMPARE(field.Value(), 0.0);
    QCOMPARE(field.text(), QString());
    QVERIFY(field.EnterKey());
    QVERIFY(field.WarningTone());
    QVERIFY(field.alignment() & Qt::AlignRight);

    // The window's description sets these by name.
    QVERIFY(field.setProperty("Value", 2.5));
    QVERIFY(field.setProperty("Matrix", QStringLiteral("9.9")));
    QVERIFY(field.setProperty("EnterKey", false));
    QVERIFY(field.setProperty("WarningTone", false));
    QCOMPARE(field.property("Value").toDouble(), 2.5);
    QCOMPARE(field.property("Matrix").toString(), QStringLiteral("9") + separator + QStringLiteral("9"));
    QVERIFY(!field.EnterKey());
    QVERIFY(!field.WarningTone());
}

void TestDecimalNumberEdit::keyCharsFollowTheLatestConstruction()
{
    BeepCounter beeps;
    SeparatorScope point(QLatin1Char('.'));
    TDecimalNumberEdit first;
    kelvane::setDecimalSeparator(QLatin1Char(','));
    // Until another field is built, the key set still holds the old separator.
    QVERIFY(TDecimalNumberEdit::DecimalKeyChars().contains(QLatin1Char('.')));
    QTest::keyClick(&first, Qt::Key_Comma);
    QCOMPARE(beeps.count(), 1);

    TDecimalNumberEdit second;
    QVERIFY(TDecimalNumberEdit::DecimalKeyChars().contains(QLatin1Char(',')));
    QVERIFY(!TDecimalNumberEdit::DecimalKeyChars().contains(QLatin1Char('.')));
    beeps.reset();
    first.setMatrix(QStringLiteral("99.999"));
    QTest::keyClick(&first, Qt::Key_Comma); // passes the shared key set now
    QCOMPARE(first.text(), QStringLiteral(","));
    QCOMPARE(beeps.count(), 0);
    QTest::keyClick(&first, Qt::Key_Period);
    QCOMPARE(first.text(), QStringLiteral(","));
    QCOMPARE(beeps.count(), 1);
}

void TestDecimalNumberEdit::patternQuantities_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("valueFormat");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<double>("limit");

    const QChar point('.');
    const QChar comma(',');
    QTest::newRow("three decimals") << point << "99.999" << "99.999" << 3 << "0.000" << false << 99.999;
    QTest::newRow("signed") << point << "-9999.9" << "-9999.9" << 1 << "0.0" << true << 9999.9;
    QTest::newRow("no decimals") << point << "999" << "999" << 0 << "0." << false << 999.0;
    QTest::newRow("limit need not be nines") << point << "12,5" << "12.5" << 1 << "0.0" << false << 12.5;
    QTest::newRow("point to comma") << comma << "99.999" << "99,999" << 3 << "0.000" << false << 99.999;
    QTest::newRow("signed, comma") << comma << "-99,999" << "-99,999" << 3 << "0.000" << true << 99.999;
    QTest::newRow("every character after the separator counts")
        << point << "1.2x" << "1.2x" << 2 << "0.00" << false << NaN;
}

void TestDecimalNumberEdit::patternQuantities()
{
    QFETCH(QChar, separator);
    QFETCH(QString, assigned);
    QFETCH(QString, stored);
    QFETCH(int, decimals);
    QFETCH(QString, valueFormat);
    QFETCH(bool, sign);
    QFETCH(double, limit);

    SeparatorScope scope(separator);
    TDecimalNumberEdit field;
    field.setText(QStringLiteral("5"));
    field.setMatrix(assigned);
    QCOMPARE(field.Matrix(), stored);
    QCOMPARE(field.DecimalCount(), decimals);
    QCOMPARE(field.ValueFormat(), valueFormat);
    QCOMPARE(field.permitsSign(), sign);
    if (std::isnan(limit))
        QVERIFY(std::isnan(field.magnitudeLimit()));
    else
        QCOMPARE(field.magnitudeLimit(), limit);
    // Assigning a pattern rewrites nothing.
    QCOMPARE(field.text(), QStringLiteral("5"));
    QCOMPARE(field.Value(), 5.0);
}

void TestDecimalNumberEdit::unreadablePatternAdmitsNoNumber()
{
    SeparatorScope scope(QLatin1Char('.'));
    BeepCounter beeps;
    for (const QString& pattern : {QStringLiteral("abc"), QString(), QStringLiteral("nan")}) {
        TDecimalNumberEdit field;
        field.setMatrix(pattern);
        QSignalSpy spy(&field, &TDecimalNumberEdit::changed);
        field.setText(QStringLiteral("5"));
        QCOMPARE(field.text(), QString());
        QCOMPARE(spy.count(), 0);
        QVERIFY(!field.admits(0));
        field.setValue(1);
        QCOMPARE(field.text(), QString());
        QCOMPARE(field.Value(), 0.0);
    }
    QCOMPARE(beeps.count(), 6);
}

// --- Validation of the text after a change -----------------------------------

void TestDecimalNumberEdit::validation_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<double>("value");

    const QChar point('.');
    const QChar comma(',');
    const QString accepted = QStringLiteral("accepted");
    const QString partial = QStringLiteral("partial");
    const QString refused = QStringLiteral("refused");

    QTest::newRow("at the limit") << point << "99.999" << "99.999" << accepted << 99.999;
    QTest::newRow("leading zero") << point << "99.999" << "099.999" << accepted << 99.999;
    QTest::newRow("trailing separator") << point << "99.999" << "12." << accepted << 12.0;
    QTest::newRow("leading separator") << point << "99.999" << ".5" << accepted << 0.5;
    QTest::newRow("exponent") << point << "99.999" << "1e1" << accepted << 10.0;
    QTest::newRow("blanks stay") << point << "99.999" << " 5 " << accepted << 5.0;
    QTest::newRow("plus sign") << point << "99.999" << "+5" << accepted << 5.0;
    QTest::newRow("separator alone") << point << "99.999" << "." << partial << 0.0;
    QTest::newRow("magnitude, decimals") << point << "99.999" << "123.4" << refused << 0.0;
    QTest::newRow("magnitude, whole") << point << "99.999" << "100" << refused << 0.0;
    QTest::newRow("too many decimals") << point << "99.999" << "0.1234" << refused << 0.0;
    QTest::newRow("zero decimal too many") << point << "99.999" << "99.9990" << refused << 0.0;
    QTest::newRow("sign not permitted") << point << "99.999" << "-1" << refused << 0.0;
    QTest::newRow("minus zero not permitted") << point << "99.999" << "-0" << refused << 0.0;
    QTest::newRow("lone minus, unsigned") << point << "99.999" << "-" << refused << 0.0;
    QTest::newRow("minus and separator, unsigned") << point << "99.999" << "-." << refused << 0.0;
    QTest::newRow("two separators") << point << "99.999" << "1.2.3" << refused << 0.0;
    QTest::newRow("letter") << point << "99.999" << "12a" << refused << 0.0;
    QTest::newRow("group separator") << point << "99.999" << "1,000" << refused << 0.0;
    QTest::newRow("lone exponent") << point << "99.999" << "e5" << refused << 0.0;
    QTest::newRow("exponent without digits") << point << "99.999" << "1e" << refused << 0.0;
    QTest::newRow("overflow") << point << "99.999" << "1e400" << refused << 0.0;
    QTest::newRow("infinity word") << point << "99.999" << "inf" << refused << 0.0;
    QTest::newRow("not-a-number word") << point << "99.999" << "nan" << refused << 0.0;
    QTest::newRow("Arabic-Indic digits") << point << "99.999" << QString::fromUtf8("\u0661\u0662") << refused << 0.0;
    QTest::newRow("full-width digits") << point << "99.999" << QString::fromUtf8("\uFF11\uFF12") << refused << 0.0;

    QTest::newRow("whole, at the limit") << point << "999" << "999" << accepted << 999.0;
    QTest::newRow("whole, exponent") << point << "999" << "1e2" << accepted << 100.0;
    QTest::newRow("whole, magnitude") << point << "999" << "1000" << refused << 0.0;
    QTest::newRow("whole, separator alone") << point << "999" << "." << refused << 0.0;
    QTest::newRow("whole, one decimal") << point << "999" << "12.0" << refused << 0.0;
    QTest::newRow("whole, trailing separator") << point << "999" << "12." << refused << 0.0;

    QTest::newRow("signed, lone minus") << point << "-99.999" << "-" << partial << 0.0;
    QTest::newRow("signed, minus and separator") << point << "-99.999" << "-." << partial << 0.0;
    QTest::newRow("signed, separator alone") << point << "-99.999" << "." << partial << 0.0;
    QTest::newRow("signed, negative fraction") << point << "-99.999" << "-.5" << accepted << -0.5;
    QTest::newRow("signed, at the limit") << point << "-99.999" << "-99.999" << accepted << -99.999;
    QTest::newRow("signed, magnitude") << point << "-99.999" << "-100" << refused << 0.0;
    QTest::newRow("signed, two minus signs") << point << "-99.999" << "--1" << refused << 0.0;
    QTest::newRow("signed, minus after") << point << "-99.999" << "5-" << refused << 0.0;
    QTest::newRow("signed whole, lone minus") << point << "-999" << "-" << partial << 0.0;
    QTest::newRow("signed whole, minus and separator") << point << "-999" << "-." << refused << 0.0;

    QTest::newRow("limit not nines") << point << "12,5" << "12.5" << accepted << 12.5;
    QTest::newRow("limit not nines, above") << point << "12,5" << "12.6" << refused << 0.0;

    QTest::newRow("comma, at the limit") << comma << "99.999" << "99,999" << accepted << 99.999;
    QTest::newRow("comma, three decimals") << comma << "99.999" << "1,000" << accepted << 1.0;
    QTest::newRow("comma, leading separator") << comma << "99.999" << ",5" << accepted << 0.5;
    QTest::newRow("comma, exponent") << comma << "99.999" << "1e1" << accepted << 10.0;
    QTest::newRow("comma, separator alone") << comma << "99.999" << "," << partial << 0.0;
    QTest::newRow("comma, point") << comma << "99.999" << "1.5" << refused << 0.0;
    QTest::newRow("comma, too many decimals") << comma << "99.999" << "0,1234" << refused << 0.0;
    QTest::newRow("comma, two separators") << comma << "99.999" << "1,2,3" << refused << 0.0;
    QTest::newRow("comma, signed partial") << comma << "-99.999" << "-," << partial << 0.0;
    QTest::newRow("comma, signed fraction") << comma << "-99.999" << "-,5" << accepted << -0.5;
    QTest::newRow("comma, minus and point") << comma << "-99.999" << "-." << refused << 0.0;
    QTest::newRow("comma, whole, separator") << comma << "999" << "," << refused << 0.0;
}

void TestDecimalNumberEdit::validation()
{
    QFETCH(QChar, separator);
    QFETCH(QString, matrix);
    QFETCH(QString, candidate);
    QFETCH(QString, outcome);
    QFETCH(double, value);

    const QString good = QStringLiteral("7");

    // Once pasted with Ctrl+V over the selected text, once assigned by the program.
    for (const bool paste : {true, false}) {
        Bench bench(separator);
        QVERIFY(bench.open(matrix, good));
        TDecimalNumberEdit* field = bench.field();
        if (paste) {
            field->selectAll();
            fieldtesting::pasteWithKeys(field, candidate);
        } else {
            field->setText(candidate);
        }
        const char* path = paste ? "paste" : "assignment";

        if (outcome == QLatin1String("refused")) {
            QVERIFY2(field->text() == good, path);
            QVERIFY2(field->Value() == 7.0, path);
            QVERIFY2(bench.changes() == 1, path); // for the restored text
            QVERIFY2(bench.beeps.count() == 1, path);
            if (paste)
                QCOMPARE(field->cursorPosition(), 0);
        } else {
            QVERIFY2(field->text() == candidate, path);
            QVERIFY2(field->Value() == (outcome == QLatin1String("accepted") ? value : 0.0), path);
            QVERIFY2(bench.changes() == (outcome == QLatin1String("accepted") ? 1 : 0), path);
            QVERIFY2(bench.beeps.count() == 0, path);
        }
    }
}

// --- Keys ---------------------------------------------------------------------

void TestDecimalNumberEdit::keyFilter_data()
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

void TestDecimalNumberEdit::keyFilter()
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

    Bench bench(separator);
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

void TestDecimalNumberEdit::refusedEditRestoresCaret_data()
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

void TestDecimalNumberEdit::refusedEditRestoresCaret()
{
    QFETCH(QString, matrix);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, clipboard);
    QFETCH(int, restoredCaret);
    QFETCH(int, changes);
    QFETCH(int, beeps);

    Bench bench(QLatin1Char('.'));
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

void TestDecimalNumberEdit::typingRaisesChangedForEachAcceptedText()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999")));
    TDecimalNumberEdit* field = bench.field();
    QList<double> values;
    connect(field, &TDecimalNumberEdit::changed, field, [&] { values << field->Value(); });

    QTest::keyClicks(field, QStringLiteral("12.5"));

    QCOMPARE(field->text(), QStringLiteral("12.5"));
    QCOMPARE(values, (QList<double>{1, 12, 12, 12.5}));
    QCOMPARE(bench.beeps.count(), 0);
}

void TestDecimalNumberEdit::refusedContextMenuPasteReturnsCaretToClick()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("12.345")));
    TDecimalNumberEdit* field = bench.field();
    field->repaint(); // the line edit places its text when it paints
    // A click near the right edge of the right-aligned text: caret at the end.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
    QCOMPARE(field->cursorPosition(), 6);
    field->setCursorPosition(2); // arrow keys: no key step, the saved caret stays

    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    field->paste(); // what the context menu does: no key step
    QCOMPARE(field->text(), QStringLiteral("12.345"));
    QCOMPARE(field->cursorPosition(), 6);
    QCOMPARE(bench.beeps.count(), 1);
}

void TestDecimalNumberEdit::clipboardKeys()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("14.15")));
    TDecimalNumberEdit* field = bench.field();
    QClipboard* clipboard = QGuiApplication::clipboard();

    field->setSelection(0, 2);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("14"));
    QCOMPARE(field->text(), QStringLiteral("14.15"));

    field->setSelection(2, 3);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral(".15"));
    QCOMPARE(field->text(), QStringLiteral("14"));
    QCOMPARE(field->Value(), 14.0);

    field->selectAll();
    fieldtesting::pasteWithKeys(field, QStringLiteral("1e1"));
    QCOMPARE(field->text(), QStringLiteral("1e1"));
    QCOMPARE(field->Value(), 10.0);
    QCOMPARE(bench.changes(), 2);
    QCOMPARE(bench.beeps.count(), 0);
}

void TestDecimalNumberEdit::hugePasteComesBackAsItWas_data()
{
    QTest::addColumn<QString>("clip");
    const int mebibyte = 1 << 20;
    QTest::newRow("digits") << QString(mebibyte, QLatin1Char('9'));
    QTest::newRow("letters") << QString(mebibyte, QLatin1Char('x'));
    QTest::newRow("too many decimals") << QLatin1Char('.') + QString(mebibyte - 1, QLatin1Char('5'));
}

void TestDecimalNumberEdit::hugePasteComesBackAsItWas()
{
    QFETCH(QString, clip);

    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("14.150")));
    TDecimalNumberEdit* field = bench.field();
    QCOMPARE(field->maxLength(), TDecimalNumberEdit::defaultMaxLength);
    field->setCursorPosition(3);

    QSignalSpy texts(field, &QLineEdit::textChanged);
    fieldtesting::pasteWithKeys(field, clip);
    // Cut where the line edit's length limit falls, then refused.
    QCOMPARE(texts.count(), 2);
    QCOMPARE(texts.at(1).at(0).toString().size(), TDecimalNumberEdit::defaultMaxLength); // recorded after the nested pass
    QCOMPARE(field->text(), QStringLiteral("14.150"));
    QCOMPARE(field->Value(), 14.15);
    QCOMPARE(field->cursorPosition(), 3);
    QCOMPARE(bench.beeps.count(), 1);

    field->setText(clip);
    QCOMPARE(field->text(), QStringLiteral("14.150"));
    QCOMPARE(bench.beeps.count(), 2);
}

void TestDecimalNumberEdit::charactersOutsideAsciiAreRefused()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("12")));
    TDecimalNumberEdit* field = bench.field();
    const QString arabicThree = QString::fromUtf8("\u0663");

    // A key whose character lies outside ASCII is not screened by the key
    // step; the validation refuses what it brings.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, arabicThree);
    QApplication::sendEvent(field, &press);
    QCOMPARE(field->text(), QStringLiteral("12"));
    QCOMPARE(bench.beeps.count(), 1);

    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\uFF13"));
    QApplication::sendEvent(field, &commit);
    QCOMPARE(field->text(), QStringLiteral("12"));
    QCOMPARE(field->Value(), 12.0);
    QCOMPARE(bench.beeps.count(), 2);
}

void TestDecimalNumberEdit::contextMenuPaste()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("14.150")));
    TDecimalNumberEdit* field = bench.field();

    const auto pasteFromMenu = [field](const QString& clip) {
        QGuiApplication::clipboard()->setText(clip);
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(field, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        // The standard menu's Paste, found by its shortcut, which no
        // translation changes.
        const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(QLatin1Char('\t') + pasteKeys))
                action->trigger();
        }
        menu->close();
        return true;
    };

    field->selectAll();
    QVERIFY(pasteFromMenu(QString(1 << 20, QLatin1Char('7'))));
    QCOMPARE(field->text(), QStringLiteral("14.150"));
    QCOMPARE(bench.beeps.count(), 1);

    field->selectAll();
    QVERIFY(pasteFromMenu(QStringLiteral("12.5")));
    QCOMPARE(field->text(), QStringLiteral("12.5"));
    QCOMPARE(field->Value(), 12.5);
    QCOMPARE(bench.changes(), 2); // the restored text, then 12.5
    // The menu borrowed the focus: that was no exit, nothing was reformatted.
    QVERIFY(field->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("12.5"));
}

void TestDecimalNumberEdit::dropIsValidated()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("1")));
    TDecimalNumberEdit* field = bench.field();
    field->repaint(); // the line edit places its text when it paints

    const auto drop = [field](const QString& text) {
        QMimeData data;
        data.setText(text);
        QDropEvent event(QPointF(field->width() - 2, field->height() / 2), Qt::CopyAction, &data,
                         Qt::LeftButton, Qt::NoModifier);
        // Straight to the widget: the application only routes drops that a
        // drag under way announced.
        static_cast<QObject*>(field)->event(&event);
    };

    drop(QString(1 << 20, QLatin1Char('x')));
    QCOMPARE(field->text(), QStringLiteral("1"));
    QCOMPARE(bench.beeps.count(), 1);

    drop(QStringLiteral("2"));
    QCOMPARE(field->text(), QStringLiteral("12"));
    QCOMPARE(field->Value(), 12.0);
    QCOMPARE(bench.beeps.count(), 1);
}

// --- Value assignment ---------------------------------------------------------

void TestDecimalNumberEdit::valueAssignment_data()
{
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("start");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("beeps");

    QTest::newRow("rounded to the pattern") << "99.999" << "" << 3.14159 << "3.142" << 3.142 << 1 << 0;
    QTest::newRow("padded to the pattern") << "99.999" << "" << 14.15 << "14.150" << 14.15 << 1 << 0;
    QTest::newRow("at the limit") << "99.999" << "" << 99.999 << "99.999" << 99.999 << 1 << 0;
    QTest::newRow("whole, half down to even") << "999" << "" << 2.5 << "2" << 2.0 << 1 << 0;
    QTest::newRow("whole, half up to even") << "999" << "" << 3.5 << "4" << 4.0 << 1 << 0;
    QTest::newRow("whole, negative half") << "-999" << "" << -2.5 << "-2" << -2.0 << 1 << 0;
    QTest::newRow("default pattern") << "999999.99" << "" << 1234.567 << "1234.57" << 1234.57 << 1 << 0;
    QTest::newRow("tiny negative fits an unsigned pattern") << "99.999" << "5" << -0.0001 << "0.000" << 0.0 << 1 << 0;
    QTest::newRow("beyond the limit") << "99.999" << "14.150" << 150.0 << "14.150" << 14.15 << 1 << 1;
    QTest::newRow("rounds beyond the limit") << "99.999" << "14.150" << 99.9996 << "14.150" << 14.15 << 1 << 1;
    QTest::newRow("negative, unsigned") << "999.99" << "5" << -1.5 << "5" << 5.0 << 1 << 1;
    QTest::newRow("not a number") << "99.999" << "5" << NaN << "5" << 5.0 << 1 << 1;
    QTest::newRow("infinity") << "99.999" << "5" << Inf << "5" << 5.0 << 1 << 1;
    QTest::newRow("minus infinity, signed") << "-99.999" << "5" << -Inf << "5" << 5.0 << 1 << 1;
    QTest::newRow("refused on a fresh field") << "99.999" << "" << 500.0 << "" << 0.0 << 0 << 1;
    QTest::newRow("zero into an empty field") << "99.999" << "" << 0.0 << "" << 0.0 << 0 << 0;
    QTest::newRow("minus zero into an empty field") << "99.999" << "" << -0.0 << "" << 0.0 << 0 << 0;
    QTest::newRow("one into an empty field") << "99.999" << "" << 1.0 << "1.000" << 1.0 << 1 << 0;
    QTest::newRow("stored number again") << "99.999" << "5" << 5.0 << "5" << 5.0 << 0 << 0;
    QTest::newRow("zero onto a partial text") << "-99.999" << "-" << 0.0 << "-" << 0.0 << 0 << 0;
}

void TestDecimalNumberEdit::valueAssignment()
{
    QFETCH(QString, matrix);
    QFETCH(QString, start);
    QFETCH(double, x);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, changes);
    QFETCH(int, beeps);

    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(matrix));
    TDecimalNumberEdit* field = bench.field();
    // The window writes results into fields that do not have the focus.
    bench.form.before->setFocus();
    field->setText(start);
    QCOMPARE(field->text(), start);
    bench.restart();

    field->setValue(x);
    QCOMPARE(field->text(), text);
    QCOMPARE(field->Value(), value);
    QCOMPARE(bench.changes(), changes);
    QCOMPARE(bench.beeps.count(), beeps);
}

void TestDecimalNumberEdit::sameDisplayTextKeepsTheExactValue()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999")));
    TDecimalNumberEdit* field = bench.field();

    field->setValue(3.14159);
    QCOMPARE(field->Value(), 3.142);
    field->setValue(3.1424);
    QCOMPARE(field->text(), QStringLiteral("3.142"));
    QCOMPARE(field->Value(), 3.1424);
    QCOMPARE(bench.changes(), 1);

    // Leaving finds the text already as displayed: nothing is read back.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->Value(), 3.1424);
    QCOMPARE(bench.changes(), 1);
}

void TestDecimalNumberEdit::admitsMatchesAssignment_data()
{
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("admitted");

    QTest::newRow("inside") << "99.999" << 12.5 << true;
    QTest::newRow("at the limit") << "99.999" << 99.999 << true;
    QTest::newRow("rounds down to the limit") << "99.999" << 99.9994 << true;
    QTest::newRow("rounds above the limit") << "99.999" << 99.9996 << false;
    QTest::newRow("negative, unsigned") << "99.999" << -1.0 << false;
    QTest::newRow("rounds to zero, unsigned") << "99.999" << -0.0004 << true;
    QTest::newRow("negative, signed") << "-99.999" << -99.999 << true;
    QTest::newRow("whole, half rounds to even above") << "999" << 999.5 << false;
    QTest::newRow("whole, rounds down to the limit") << "999" << 998.6 << true;
    QTest::newRow("not a number") << "99.999" << NaN << false;
    QTest::newRow("infinity") << "-99.999" << -Inf << false;
}

void TestDecimalNumberEdit::admitsMatchesAssignment()
{
    QFETCH(QString, matrix);
    QFETCH(double, x);
    QFETCH(bool, admitted);

    BeepCounter beeps;
    SeparatorScope scope(QLatin1Char('.'));
    TDecimalNumberEdit field;
    field.setMatrix(matrix);
    QCOMPARE(field.admits(x), admitted);
    field.setValue(x);
    QCOMPARE(field.text() == field.displayTextOf(x), admitted);
    QCOMPARE(beeps.count(), admitted ? 0 : 1);
}

void TestDecimalNumberEdit::refusedRestoredTextSetsValueFromIt_data()
{
    QTest::addColumn<QString>("matrixBefore");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("matrixAfter");
    QTest::addColumn<double>("value");

    // The last good text no longer fits the pattern when a number is refused:
    // it comes back, is refused again, and the number must follow the text.
    QTest::newRow("partial minus, sign dropped") << "-99.999" << "-" << "99.999" << 0.0;
    QTest::newRow("number above the new limit") << "999999.99" << "14.15" << "9.99" << 14.15;
}

void TestDecimalNumberEdit::refusedRestoredTextSetsValueFromIt()
{
    QFETCH(QString, matrixBefore);
    QFETCH(QString, start);
    QFETCH(QString, matrixAfter);
    QFETCH(double, value);

    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(matrixBefore, start));
    TDecimalNumberEdit* field = bench.field();
    field->setMatrix(matrixAfter);

    field->setValue(500);
    QCOMPARE(field->text(), start);
    QCOMPARE(field->Value(), value);
    QCOMPARE(bench.changes(), 0);
    QCOMPARE(bench.beeps.count(), 2);
}

// --- Focus --------------------------------------------------------------------

void TestDecimalNumberEdit::focusExit_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("changes");

    const QChar pt('.');
    QTest::newRow("whole number gets its decimals") << pt << "99.999" << "5" << "5.000" << 5.0 << 1;
    QTest::newRow("trailing separator") << pt << "99.999" << "5." << "5.000" << 5.0 << 1;
    QTest::newRow("plus sign") << pt << "99.999" << "+5" << "5.000" << 5.0 << 1;
    QTest::newRow("blanks") << pt << "99.999" << " 5 " << "5.000" << 5.0 << 1;
    QTest::newRow("exponent") << pt << "99.999" << "1e1" << "10.000" << 10.0 << 1;
    QTest::newRow("already formatted") << pt << "99.999" << "14.150" << "14.150" << 14.15 << 0;
    QTest::newRow("no decimals") << pt << "999" << "12" << "12" << 12.0 << 0;
    QTest::newRow("empty") << pt << "99.999" << "" << "" << 0.0 << 0;
    QTest::newRow("separator alone") << pt << "99.999" << "." << "" << 0.0 << 0;
    QTest::newRow("lone minus") << pt << "-99.999" << "-" << "" << 0.0 << 0;
    QTest::newRow("minus and separator") << pt << "-99.999" << "-." << "" << 0.0 << 0;
    QTest::newRow("comma") << QChar(',') << "99.999" << "5," << "5,000" << 5.0 << 1;
    QTest::newRow("comma alone") << QChar(',') << "99.999" << "," << "" << 0.0 << 0;
}

void TestDecimalNumberEdit::focusExit()
{
    QFETCH(QChar, separator);
    QFETCH(QString, matrix);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(int, changes);

    Bench bench(separator);
    QVERIFY(bench.open(matrix, text));
    TDecimalNumberEdit* field = bench.field();

    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(bench.form.after->hasFocus());
    QCOMPARE(field->text(), shown);
    QCOMPARE(field->Value(), value);
    QCOMPARE(bench.changes(), changes);
    QCOMPARE(bench.beeps.count(), 0);
}

void TestDecimalNumberEdit::focusExitRaisesChangedBeforeEditingFinished()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999")));
    TDecimalNumberEdit* field = bench.field();
    QTest::keyClick(field, Qt::Key_5);
    QStringList order;
    connect(field, &TDecimalNumberEdit::changed, field, [&] { order << "changed " + field->text(); });
    connect(field, &QLineEdit::editingFinished, field, [&] { order << "finished " + field->text(); });

    bench.form.after->setFocus(Qt::MouseFocusReason);
    QCOMPARE(order, (QStringList{"changed 5.000", "finished 5.000"}));
}

void TestDecimalNumberEdit::lentFocusIsNoExit_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("context menu") << int(Qt::PopupFocusReason);
    QTest::newRow("another application") << int(Qt::ActiveWindowFocusReason);
}

void TestDecimalNumberEdit::lentFocusIsNoExit()
{
    QFETCH(int, reason);

    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999")));
    TDecimalNumberEdit* field = bench.field();
    QWidget* window = bench.form.window.get();
    QTest::keyClicks(field, QStringLiteral("12"));
    field->setCursorPosition(1);
    bench.restart();

    if (reason == Qt::PopupFocusReason) {
        bench.form.after->setFocus(Qt::PopupFocusReason);
        QVERIFY(!field->hasFocus());
        QCOMPARE(field->text(), QStringLiteral("12"));
        field->setFocus(Qt::PopupFocusReason);
    } else {
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!field->hasFocus());
        QCOMPARE(field->text(), QStringLiteral("12"));
        QApplication::setActiveWindow(window);
    }
    QVERIFY(field->hasFocus());
    // Coming back is no entry either: the caret stays, nothing is selected.
    QCOMPARE(field->text(), QStringLiteral("12"));
    QVERIFY(!field->hasSelectedText());
    QCOMPARE(field->cursorPosition(), 1);
    QCOMPARE(bench.changes(), 0);

    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->text(), QStringLiteral("12.000"));
    QCOMPARE(bench.changes(), 1);
}

void TestDecimalNumberEdit::patternChangeReformatsAtExitOnly()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("999999.99"), QStringLiteral("14.15")));
    TDecimalNumberEdit* field = bench.field();
    field->setMatrix(QStringLiteral("99.999"));
    QCOMPARE(field->text(), QStringLiteral("14.15"));
    QCOMPARE(bench.changes(), 0);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->text(), QStringLiteral("14.150"));
    QCOMPARE(bench.changes(), 1);
}

void TestDecimalNumberEdit::autoSelect_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("selected");

    QTest::newRow("Tab") << "tab" << true;
    QTest::newRow("Backtab") << "backtab" << true;
    QTest::newRow("shortcut") << "shortcut" << true;
    QTest::newRow("window activation") << "activation" << true;
    QTest::newRow("program") << "program" << true;
    QTest::newRow("click") << "click" << false;
}

void TestDecimalNumberEdit::autoSelect()
{
    QFETCH(QString, entry);
    QFETCH(bool, selected);

    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("14.150")));
    TDecimalNumberEdit* field = bench.field();
    QWidget* window = bench.form.window.get();
    bench.form.before->setFocus(Qt::OtherFocusReason);
    QVERIFY(!field->hasFocus());
    field->setCursorPosition(2);

    if (entry == QLatin1String("tab")) {
        QTest::keyClick(bench.form.before, Qt::Key_Tab);
    } else if (entry == QLatin1String("backtab")) {
        bench.form.after->setFocus();
        QTest::keyClick(bench.form.after, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (entry == QLatin1String("shortcut")) {
        field->setFocus(Qt::ShortcutFocusReason);
    } else if (entry == QLatin1String("activation")) {
        // How a window comes up: it is activated with the field to be focused.
        QApplication::setActiveWindow(nullptr);
        field->setFocus();
        QVERIFY(!field->hasFocus());
        QApplication::setActiveWindow(window);
    } else if (entry == QLatin1String("program")) {
        field->setFocus();
    } else {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
    }
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), selected ? QStringLiteral("14.150") : QString());

    // Whatever the entry, a refused edit goes back to the text found there.
    QTest::keyClick(field, Qt::Key_Minus);
    QCOMPARE(field->text(), QStringLiteral("14.150"));
    QCOMPARE(bench.beeps.count(), 1);
}

void TestDecimalNumberEdit::enterMovesFocusToNextTabStop()
{
    Bench bench(QLatin1Char('.'));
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

void TestDecimalNumberEdit::enterWrapsAround()
{
    Bench bench(QLatin1Char('.'));
    QWidget::setTabOrder(bench.form.after, bench.form.field); // the field last
    QVERIFY(bench.open(QStringLiteral("99.999")));

    QTest::keyClick(bench.field(), Qt::Key_Return);
    QVERIFY(bench.form.before->hasFocus());
    QCOMPARE(bench.beeps.count(), 0);
}

void TestDecimalNumberEdit::enterKeyOff()
{
    Bench bench(QLatin1Char('.'));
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

void TestDecimalNumberEdit::enterWithoutActiveWindow()
{
    Bench bench(QLatin1Char('.'));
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

void TestDecimalNumberEdit::readOnlyFieldStillFilters()
{
    Bench bench(QLatin1Char('.'));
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

void TestDecimalNumberEdit::loadingSkipsValidation()
{
    SeparatorScope scope(QLatin1Char('.'));
    BeepCounter beeps;
    TDecimalNumberEdit field;
    QSignalSpy spy(&field, &TDecimalNumberEdit::changed);
    {
        kelvane::FormLoading loading;
        QVERIFY(kelvane::FormLoading::active());
        // Value before Matrix, as a description may order them: the default
        // pattern's two decimals apply.
        field.setValue(3.14159);
        field.setMatrix(QStringLiteral("9.9"));
        QCOMPARE(field.text(), QStringLiteral("3.14"));
        QCOMPARE(field.Value(), 3.14159);
        field.setText(QStringLiteral("abc"));
        QCOMPARE(field.text(), QStringLiteral("abc"));
    }
    QVERIFY(!kelvane::FormLoading::active());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(beeps.count(), 0);

    field.setText(QStringLiteral("1.5"));
    QCOMPARE(field.Value(), 1.5);
    QCOMPARE(spy.count(), 1);
}

void TestDecimalNumberEdit::loadedTextRefusedTwiceBeepsTwice()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("999")));
    TDecimalNumberEdit* field = bench.field();
    bench.form.before->setFocus();
    {
        kelvane::FormLoading loading;
        field->setText(QStringLiteral("1.25"));
    }
    QTest::keyClick(bench.form.before, Qt::Key_Tab); // focus entry takes the loaded text
    QVERIFY(field->hasFocus());
    field->setCursorPosition(4);
    bench.restart();

    QTest::keyClick(field, Qt::Key_5);
    QCOMPARE(field->text(), QStringLiteral("1.25"));
    QCOMPARE(field->cursorPosition(), 4);
    QCOMPARE(bench.changes(), 0);
    QCOMPARE(bench.beeps.count(), 2);

    // Replacing it with digits is accepted.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_7);
    QCOMPARE(field->text(), QStringLiteral("7"));
    QCOMPARE(field->Value(), 7.0);
    QCOMPARE(bench.changes(), 1);
}

void TestDecimalNumberEdit::leavingALoadedEmptyFieldClearsValue()
{
    Bench bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999")));
    TDecimalNumberEdit* field = bench.field();
    bench.form.before->setFocus();
    {
        kelvane::FormLoading loading;
        field->setValue(5);
        field->setText(QString());
    }
    QCOMPARE(field->Value(), 5.0);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->text(), QString());
    QCOMPARE(field->Value(), 0.0);
    QCOMPARE(bench.changes(), 0);
}

QTEST_MAIN(TestDecimalNumberEdit)
#include "tst_decimalnumberedit.moc"
