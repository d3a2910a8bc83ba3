// The decimal number field losing and gaining the focus.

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

class TestDecimalFieldFocus : public QObject {
    Q_OBJECT

private slots:
    void focusExit_data();
    void focusExit();
    void focusExitRaisesChangedBeforeEditingFinished();
    void lentFocusIsNoExit_data();
    void lentFocusIsNoExit();
    void patternChangeReformatsAtExitOnly();
    void autoSelect_data();
    void autoSelect();
};

void TestDecimalFieldFocus::focusExit_data()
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

void TestDecimalFieldFocus::focusExit()
{
    QFETCH(QChar, separator);
    QFETCH(QString, matrix);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(int, changes);

    DecimalFieldRig bench(separator);
    QVERIFY(bench.open(matrix, text));
    TDecimalNumberEdit* field = bench.field();

    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(bench.form.after->hasFocus());
    QCOMPARE(field->text(), shown);
    QCOMPARE(field->Value(), value);
    QCOMPARE(bench.changes(), changes);
    QCOMPARE(bench.beeps.count(), 0);
}

void TestDecimalFieldFocus::focusExitRaisesChangedBeforeEditingFinished()
{
    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999")));
    TDecimalNumberEdit* field = bench.field();
    QTest::keyClick(field, Qt::Key_5);
    QStringList order;
    connect(field, &TDecimalNumberEdit::changed, field, [&] { order << "changed " + field->text(); });
    connect(field, &QLineEdit::editingFinished, field, [&] { order << "finished " + field->text(); });

    bench.form.after->setFocus(Qt::MouseFocusReason);
    QCOMPARE(order, (QStringList{"changed 5.000", "finished 5.000"}));
}

void TestDecimalFieldFocus::lentFocusIsNoExit_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("context menu") << int(Qt::PopupFocusReason);
    QTest::newRow("another application") << int(Qt::ActiveWindowFocusReason);
}

void TestDecimalFieldFocus::lentFocusIsNoExit()
{
    QFETCH(int, reason);

    DecimalFieldRig bench(QLatin1Char('.'));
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

void TestDecimalFieldFocus::patternChangeReformatsAtExitOnly()
{
    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("999999.99"), QStringLiteral("14.15")));
    TDecimalNumberEdit* field = bench.field();
    field->setMatrix(QStringLiteral("99.999"));
    QCOMPARE(field->text(), QStringLiteral("14.15"));
    QCOMPARE(bench.changes(), 0);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->text(), QStringLiteral("14.150"));
    QCOMPARE(bench.changes(), 1);
}

void TestDecimalFieldFocus::autoSelect_data()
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

void TestDecimalFieldFocus::autoSelect()
{
    QFETCH(QString, entry);
    QFETCH(bool, selected);

    DecimalFieldRig bench(QLatin1Char('.'));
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

QTEST_MAIN(TestDecimalFieldFocus)
#include "tst_decimalfield_focus.moc"
