// Long random runs of everything a user or a program can do to a digits field,
// checking its contract after each step: changed() reports only empty or
// all-digit texts, no edit ever leaves a non-digit in the field, and the field
// never shows a text that changed() did not report.
//
// A failing run names its seed; KELVANE_TEST_SEED=n runs that seed again as an
// extra row.

#include "fieldtesting.h"

#include "controls/numberedit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

using fieldtesting::BeepCounter;
using fieldtesting::FieldWindow;
using fieldtesting::digitsOnly;

namespace {

// Mostly digits, so that accepted edits are common, with the characters that
// must never get in: letters, blanks, signs, separators, a control code, and
// characters outside ASCII (digits of other scripts, one outside the BMP).
const QStringList& pieces()
{
    static const QStringList list = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("5"),
        QStringLiteral("a"), QStringLiteral("x"), QStringLiteral(" "), QStringLiteral("-"),
        QStringLiteral("+"), QStringLiteral("."), QStringLiteral(","), QStringLiteral("e"),
        QStringLiteral("\t"),
        QString::fromUtf8("\u0663"), QString::fromUtf8("\uFF15"), QString::fromUtf8("\u00E9"),
        QString::fromUtf8("\U0001D7D1"),
    };
    return list;
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const QList<Key>& keys()
{
    static const QList<Key> list = {
        {Qt::Key_0, {}}, {Qt::Key_1, {}}, {Qt::Key_5, {}}, {Qt::Key_9, {}}, {Qt::Key_7, {}},
        {Qt::Key_A, {}}, {Qt::Key_Space, {}}, {Qt::Key_Minus, {}}, {Qt::Key_Period, {}},
        {Qt::Key_Comma, {}}, {Qt::Key_Plus, {}},
        {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}}, {Qt::Key_Left, {}}, {Qt::Key_Right, {}},
        {Qt::Key_Home, {}}, {Qt::Key_End, {}}, {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Escape, {}}, {Qt::Key_Return, {}},
        {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
    };
    return list;
}

// The text an insertion of `piece` at the caret would give, selection replaced.
QString afterInsertion(const QLineEdit* edit, const QString& piece)
{
    QString text = edit->text();
    if (edit->hasSelectedText())
        return text.replace(edit->selectionStart(), edit->selectedText().size(), piece);
    return text.insert(edit->cursorPosition(), piece);
}

} // namespace

class TestNumberEditContract : public QObject {
    Q_OBJECT

private slots:
    void contractHolds_data();
    void contractHolds();
};

void TestNumberEditContract::contractHolds_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        QTest::addRow("seed %u", seed) << seed;
    bool given = false;
    const quint32 extra = qEnvironmentVariableIntValue("KELVANE_TEST_SEED", &given);
    if (given)
        QTest::addRow("seed %u (given)", extra) << extra;
}

void TestNumberEditContract::contractHolds()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const auto pick = [&random](qsizetype n) { return static_cast<int>(random.bounded(static_cast<quint32>(n))); };
    const auto randomText = [&] {
        QString text;
        for (int n = pick(6); n > 0; --n)
            text += pieces().at(pick(pieces().size()));
        return text;
    };

    BeepCounter beeps;
    FieldWindow<TNumberEdit> form;
    QVERIFY(form.showAndFocus());
    TNumberEdit* field = form.field;
    QClipboard* clipboard = QGuiApplication::clipboard();

    QStringList badReports;
    QString lastReported; // the field starts empty
    connect(field, &TNumberEdit::changed, field, [&] {
        lastReported = field->text();
        if (!digitsOnly(lastReported))
            badReports << lastReported;
    });

    QString step; // what the current step did, for the failure message
    // An edit of known outcome: `candidate` is the text it would make.
    const auto checkOutcome = [&](const QString& before, const QString& candidate, int beepsBefore) {
        const bool accepted = digitsOnly(candidate);
        const QString expected = accepted ? candidate : before;
        const int expectedBeeps = accepted || !field->WarningTone() ? 0 : 1;
        return field->text() == expected && beeps.count() - beepsBefore == expectedBeeps;
    };

    for (int i = 0; i < 400; ++i) {
        const QString before = field->text();
        const int beepsBefore = beeps.count();
        const bool tone = field->WarningTone();

        switch (pick(10)) {
        case 0: case 1: case 2: { // a key
            const Key k = keys().at(pick(keys().size()));
            step = QStringLiteral("key %1 mod %2").arg(int(k.key), 0, 16).arg(int(k.modifiers), 0, 16);
            QTest::keyClick(field, k.key, k.modifiers);
            break;
        }
        case 3: { // paste with Ctrl+V
            const QString clip = randomText();
            step = QStringLiteral("Ctrl+V \"%1\"").arg(clip);
            // An empty clipboard still removes the selection.
            const QString candidate =
                clip.isEmpty() && !field->hasSelectedText() ? before : afterInsertion(field, clip);
            clipboard->setText(clip);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(checkOutcome(before, candidate, beepsBefore),
                     qPrintable(QStringLiteral("seed %1 step %2: %3 gave \"%4\" from \"%5\"")
                                    .arg(seed).arg(i).arg(step, field->text(), before)));
            break;
        }
        case 4: { // an assignment by the program
            const QString text = randomText();
            step = QStringLiteral("setText \"%1\"").arg(text);
            field->setText(text);
            QVERIFY2(checkOutcome(before, text, beepsBefore),
                     qPrintable(QStringLiteral("seed %1 step %2: %3 gave \"%4\" from \"%5\"")
                                    .arg(seed).arg(i).arg(step, field->text(), before)));
            break;
        }
        case 5: { // an edit without a key: context menu paste, drop
            const QString piece = randomText();
            step = QStringLiteral("insert \"%1\"").arg(piece);
            const QString candidate = afterInsertion(field, piece);
            field->insert(piece);
            QVERIFY2(checkOutcome(before, candidate, beepsBefore),
                     qPrintable(QStringLiteral("seed %1 step %2: %3 gave \"%4\" from \"%5\"")
                                    .arg(seed).arg(i).arg(step, field->text(), before)));
            break;
        }
        case 6: { // an input method's commit
            const QString piece = randomText();
            step = QStringLiteral("input method \"%1\"").arg(piece);
            QInputMethodEvent commit;
            commit.setCommitString(piece);
            QApplication::sendEvent(field, &commit);
            break;
        }
        case 7: { // a selection or caret move by the program
            const int length = static_cast<int>(field->text().size());
            const int start = pick(length + 1);
            step = QStringLiteral("select %1").arg(start);
            field->setSelection(start, pick(length - start + 1));
            break;
        }
        case 8: { // undo and redo bring back earlier texts without a key
            const bool undo = pick(2) == 0;
            step = undo ? QStringLiteral("undo") : QStringLiteral("redo");
            undo ? field->undo() : field->redo();
            break;
        }
        default: { // flags and focus
            switch (pick(4)) {
            case 0:
                step = QStringLiteral("toggle WarningTone");
                field->setWarningTone(!tone);
                break;
            case 1:
                step = QStringLiteral("toggle EnterKey");
                field->setEnterKey(!field->EnterKey());
                break;
            case 2:
                step = QStringLiteral("Tab in from before");
                form.before->setFocus();
                QTest::keyClick(form.before, Qt::Key_Tab);
                break;
            default:
                step = QStringLiteral("click");
                QTest::mouseClick(field, Qt::LeftButton, {},
                                  QPoint(pick(field->width()), field->height() / 2));
                break;
            }
            break;
        }
        }

        const QString where = QStringLiteral("seed %1 step %2 (%3): text \"%4\" from \"%5\"")
                                  .arg(seed).arg(i).arg(step, field->text(), before);
        QVERIFY2(digitsOnly(field->text()), qPrintable(where));
        QVERIFY2(badReports.isEmpty(), qPrintable(where + QStringLiteral(", changed() saw \"")
                                                  + badReports.join(QStringLiteral("\", \"")) + u'"'));
        QVERIFY2(field->text() == lastReported,
                 qPrintable(where + QStringLiteral(", last reported \"") + lastReported + u'"'));
        if (!tone)
            QVERIFY2(beeps.count() == beepsBefore, qPrintable(where + QStringLiteral(": beeped while silent")));
    }
}

QTEST_MAIN(TestNumberEditContract)
#include "tst_numberedit_contract.moc"
