// The decimal number field set by the program: values, restored texts and loading.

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

class TestDecimalFieldAssignment : public QObject {
    Q_OBJECT

private slots:
    void valueAssignment_data();
    void valueAssignment();
    void sameDisplayTextKeepsTheExactValue();
    void admitsMatchesAssignment_data();
    void admitsMatchesAssignment();
    void refusedRestoredTextSetsValueFromIt_data();
    void refusedRestoredTextSetsValueFromIt();
    void loadingSkipsValidation();
    void loadedTextRefusedTwiceBeepsTwice();
    void leavingALoadedEmptyFieldClearsValue();
};

void TestDecimalFieldAssignment::valueAssignment_data()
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

void TestDecimalFieldAssignment::valueAssignment()
{
    QFETCH(QString, matrix);
    QFETCH(QString, start);
    QFETCH(double, x);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, changes);
    QFETCH(int, beeps);

    DecimalFieldRig bench(QLatin1Char('.'));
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

void TestDecimalFieldAssignment::sameDisplayTextKeepsTheExactValue()
{
    DecimalFieldRig bench(QLatin1Char('.'));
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

void TestDecimalFieldAssignment::admitsMatchesAssignment_data()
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

void TestDecimalFieldAssignment::admitsMatchesAssignment()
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

void TestDecimalFieldAssignment::refusedRestoredTextSetsValueFromIt_data()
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

void TestDecimalFieldAssignment::refusedRestoredTextSetsValueFromIt()
{
    QFETCH(QString, matrixBefore);
    QFETCH(QString, start);
    QFETCH(QString, matrixAfter);
    QFETCH(double, value);

    DecimalFieldRig bench(QLatin1Char('.'));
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

void TestDecimalFieldAssignment::loadingSkipsValidation()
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

void TestDecimalFieldAssignment::loadedTextRefusedTwiceBeepsTwice()
{
    DecimalFieldRig bench(QLatin1Char('.'));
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

void TestDecimalFieldAssignment::leavingALoadedEmptyFieldClearsValue()
{
    DecimalFieldRig bench(QLatin1Char('.'));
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

QTEST_MAIN(TestDecimalFieldAssignment)
#include "tst_decimalfield_assignment.moc"
