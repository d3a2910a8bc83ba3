// The decimal number field given text from outside: the clipboard keys, the context menu and drops.

#include "decimalfieldrig.h"

#include "controls/clipboardtext.h"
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

class TestDecimalFieldPaste : public QObject {
    Q_OBJECT

private slots:
    void refusedContextMenuPasteReturnsCaretToClick();
    void clipboardKeys();
    void aPasteTakesTheHooksTextAndLeavesTheClipboard_data();
    void aPasteTakesTheHooksTextAndLeavesTheClipboard();
    void hugePasteComesBackAsItWas_data();
    void hugePasteComesBackAsItWas();
    void charactersOutsideAsciiAreRefused();
    void contextMenuPaste();
    void dropIsValidated();
};

void TestDecimalFieldPaste::refusedContextMenuPasteReturnsCaretToClick()
{
    DecimalFieldRig bench(QLatin1Char('.'));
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

void TestDecimalFieldPaste::clipboardKeys()
{
    DecimalFieldRig bench(QLatin1Char('.'));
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

// With a hook in force a paste takes its text, and the desktop's clipboard is
// neither read nor changed; the field screens the text as it does any paste.
void TestDecimalFieldPaste::aPasteTakesTheHooksTextAndLeavesTheClipboard_data()
{
    QTest::addColumn<QString>("hooked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("a number") << QStringLiteral("21.2") << QStringLiteral("21.2") << 0;
    QTest::newRow("letters") << QStringLiteral("abc") << QStringLiteral("14.15") << 1;
}

void TestDecimalFieldPaste::aPasteTakesTheHooksTextAndLeavesTheClipboard()
{
    QFETCH(QString, hooked);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("14.15")));
    TDecimalNumberEdit* field = bench.field();
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    int reads = 0;
    const kelvane::ClipboardTextHook before = kelvane::setClipboardTextHook([&] {
        ++reads;
        return hooked;
    });
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    kelvane::setClipboardTextHook(before);
    QCOMPARE(reads, 1);
    QCOMPARE(field->text(), shown);
    QCOMPARE(bench.beeps.count(), beeps);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
}

void TestDecimalFieldPaste::hugePasteComesBackAsItWas_data()
{
    QTest::addColumn<QString>("clip");
    const int mebibyte = 1 << 20;
    QTest::newRow("digits") << QString(mebibyte, QLatin1Char('9'));
    QTest::newRow("letters") << QString(mebibyte, QLatin1Char('x'));
    QTest::newRow("too many decimals") << QLatin1Char('.') + QString(mebibyte - 1, QLatin1Char('5'));
}

void TestDecimalFieldPaste::hugePasteComesBackAsItWas()
{
    QFETCH(QString, clip);

    DecimalFieldRig bench(QLatin1Char('.'));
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

void TestDecimalFieldPaste::charactersOutsideAsciiAreRefused()
{
    DecimalFieldRig bench(QLatin1Char('.'));
    QVERIFY(bench.open(QStringLiteral("99.999"), QStringLiteral("12")));
    TDecimalNumberEdit* field = bench.field();
    const QString arabicThree = QString::fromUtf8("\u0663");

    // A key whose character lies outside ASCII is refused before the line
    // edit sees it, and so is an input method's commit of one.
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

void TestDecimalFieldPaste::contextMenuPaste()
{
    DecimalFieldRig bench(QLatin1Char('.'));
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

void TestDecimalFieldPaste::dropIsValidated()
{
    DecimalFieldRig bench(QLatin1Char('.'));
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

QTEST_MAIN(TestDecimalFieldPaste)
#include "tst_decimalfield_paste.moc"
