// Long seeded random runs on one decimal field: typed keys, pastes, selections,
// program assignments of Value and Text, focus changes, pattern changes and
// window loading, each followed by a check of what every user of the field
// relies on:
// - changed() is raised only for a text that fits the pattern and holds a
//   number, with Value equal to that number, and never while loading;
// - after a change of the text, Value is the number of the text shown, or 0
//   when the text is empty, partial or not a number; without one, Value only
//   moves by an assignment whose display text is already shown, or to 0 when
//   an empty or partial field is left;
// - the text is always the last one raised with changed(), empty, partial, or
//   the one a window description loaded.
// The acceptance rules are written again here, independently of the field.

#include "fieldtesting.h"

#include "controls/decimalnumberedit.h"
#include "controls/formloading.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <deque>
#include <limits>
#include <optional>

using fieldtesting::BeepCounter;
using fieldtesting::FieldWindow;
using fieldtesting::SeparatorScope;

namespace {

// --- The rules, written from the field's description -------------------------

std::optional<double> oracleRead(QString text, QChar separator)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text.remove(0, 1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    const QString s = QRegularExpression::escape(QString(separator));
    const QRegularExpression grammar(QStringLiteral("^[+-]?([0-9]+(%1)?[0-9]*|%1[0-9]+)([eE][+-]?[0-9]+)?$").arg(s));
    if (!grammar.match(text).hasMatch())
        return std::nullopt;
    text.replace(separator, QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool oraclePartialLiteral(const QString& text, QChar separator)
{
    return text == QLatin1String("-") || text == QString(separator)
           || text == QStringLiteral("-") + separator;
}

bool oracleAccepts(const QString& text, const QString& matrix, QChar separator)
{
    const int firstSeparatorInPattern = static_cast<int>(matrix.indexOf(separator));
    const int decimals = firstSeparatorInPattern < 0 ? 0 : static_cast<int>(matrix.size()) - firstSeparatorInPattern - 1;
    const bool signPermitted = matrix.startsWith(QLatin1Char('-'));

    if (text.isEmpty())
        return false;
    if (text == QLatin1String("-") && signPermitted)
        return false;
    if (text == QString(separator) && decimals >= 1)
        return false;
    if (text == QStringLiteral("-") + separator && signPermitted && decimals >= 1)
        return false;

    const int at = static_cast<int>(text.indexOf(separator));
    if (at >= 0 && (decimals == 0 || text.size() - at - 1 > decimals))
        return false;
    if (!signPermitted && text.contains(QLatin1Char('-')))
        return false;
    const auto number = oracleRead(text, separator);
    const auto limit = oracleRead(matrix, separator);
    return number && limit && std::fabs(*number) <= std::fabs(*limit);
}

bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

const QStringList patterns = {
    QStringLiteral("99.999"), QStringLiteral("999"),     QStringLiteral("-99.999"),
    QStringLiteral("-9999.9"), QStringLiteral("9.99"),   QStringLiteral("12,5"),
    QStringLiteral("999999.99"), QStringLiteral("-999"),
};

class Run {
public:
    Run(quint32 seed, QChar separator)
        : random(seed)
        , separator(separator)
        , separatorScope(separator)
    {
    }

    bool start()
    {
        if (!form.showAndFocus())
            return false;
        field = form.field;
        QObject::connect(field, &QLineEdit::textChanged, field, [this] {
            if (!kelvane::FormLoading::active())
                ++textChanges;
        });
        QObject::connect(field, &TDecimalNumberEdit::changed, field, [this] { onChanged(); });
        return true;
    }

    // Runs one random step and checks the contract; false on a violation.
    bool step(int index)
    {
        textChanges = 0;
        const double before = field->Value();
        expectation = Expect::Unchanged;
        loadedThisStep = false;

        doRandomStep();

        if (!loadedThisStep)
            checkAfterStep(before);
        if (!violation.isEmpty()) {
            violation = QStringLiteral("step %1: %2\nrecent steps:\n%3")
                            .arg(index)
                            .arg(violation, QStringList(log.begin(), log.end()).join(QLatin1Char('\n')));
            return false;
        }
        return true;
    }

    QString violation;

private:
    enum class Expect { Unchanged, Assigned, LeftField };

    void note(const QString& what)
    {
        log.push_back(what + QStringLiteral("  -> \"") + field->text().left(40) + QStringLiteral("\" ")
                      + QString::number(field->Value(), 'g', 17));
        if (log.size() > 25)
            log.pop_front();
    }

    void fail(const QString& why)
    {
        if (violation.isEmpty())
            violation = why;
    }

    void onChanged()
    {
        const QString text = field->text();
        if (kelvane::FormLoading::active())
            fail(QStringLiteral("changed() while loading"));
        if (!oracleAccepts(text, field->Matrix(), separator))
            fail(QStringLiteral("changed() for \"%1\" under %2").arg(text, field->Matrix()));
        const auto number = oracleRead(text, separator);
        if (!number || !sameNumber(field->Value(), *number))
            fail(QStringLiteral("changed() for \"%1\" with Value %2").arg(text).arg(field->Value(), 0, 'g', 17));
        lastRaised = text;
        loadedText.reset();
    }

    void checkAfterStep(double before)
    {
        const QString text = field->text();
        const double value = field->Value();
        const auto number = oracleRead(text, separator);

        double expected = before;
        if (textChanges > 0)
            expected = number.value_or(0.0);
        else if (expectation == Expect::Assigned && !sameNumber(assigned, before) && assigned != before)
            expected = assigned;
        else if (expectation == Expect::LeftField && (text.isEmpty() || oraclePartialLiteral(text, separator)))
            expected = 0.0;
        if (!sameNumber(value, expected))
            fail(QStringLiteral("Value %1, expected %2, text \"%3\"")
                     .arg(value, 0, 'g', 17).arg(expected, 0, 'g', 17).arg(text));
        if (expectation == Expect::Assigned && textChanges == 0 && assigned != before
            && field->displayTextOf(assigned) != text)
            fail(QStringLiteral("assignment of %1 left \"%2\"").arg(assigned, 0, 'g', 17).arg(text));

        if ((text.isEmpty() || oraclePartialLiteral(text, separator)) && value != 0.0
            && !(loadedText && *loadedText == text))
            fail(QStringLiteral("Value %1 behind the text \"%2\"").arg(value).arg(text));

        const bool known = text.isEmpty() || oraclePartialLiteral(text, separator)
                           || (lastRaised && *lastRaised == text) || (loadedText && *loadedText == text);
        if (!known)
            fail(QStringLiteral("text \"%1\" was never accepted").arg(text.left(60)));
    }

    // --- Random inputs --------------------------------------------------------

    int below(int n) { return static_cast<int>(random.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }

    QString numberText()
    {
        const auto limit = oracleRead(field->Matrix(), separator).value_or(100.0);
        const double x = (random.generateDouble() * 2.6 - 1.3) * std::fabs(limit);
        QString text = QString::number(x, 'f', below(5));
        switch (below(8)) {
        case 0:
            text = QString::number(x / 10, 'f', 2) + QStringLiteral("e1");
            break;
        case 1:
            text.prepend(QLatin1Char('0'));
            break;
        case 2:
            text = QLatin1Char(' ') + text + QLatin1Char(' ');
            break;
        case 3:
            if (!text.startsWith(QLatin1Char('-')))
                text.prepend(QLatin1Char('+'));
            break;
        default:
            break;
        }
        text.replace(QLatin1Char('.'), separator);
        return text;
    }

    QString garbage()
    {
        if (chance(1)) {
            const QChar fill = chance(50) ? QLatin1Char('9') : QLatin1Char('x');
            return QString(40000 + below(1000), fill);
        }
        static const QString pool = QString::fromUtf8("0123456789-+.,eE a\t\u0663\uFF15");
        QString text;
        const int length = below(9);
        for (int i = 0; i < length; ++i)
            text += pool.at(below(static_cast<int>(pool.size())));
        return text;
    }

    QString anyText()
    {
        switch (below(4)) {
        case 0:
            return garbage();
        case 1:
            return oraclePartialLiteral(QStringLiteral("-"), separator) && chance(50)
                       ? QStringLiteral("-")
                       : QString(separator);
        default:
            return numberText();
        }
    }

    double anyNumber()
    {
        switch (below(12)) {
        case 0:
            return std::numeric_limits<double>::quiet_NaN();
        case 1:
            return (chance(50) ? 1 : -1) * std::numeric_limits<double>::infinity();
        case 2:
            return chance(50) ? 0.0 : -0.0;
        case 3:
            return (chance(50) ? 1 : -1) * 1e300;
        case 4:
            return -1e-9;
        case 5:
            return field->Value();
        case 6: {
            // Close to what is shown, so the display text often stays the same.
            const auto shown = oracleRead(field->text(), separator);
            return shown.value_or(1.0) + (random.generateDouble() - 0.5) * 1e-4;
        }
        default: {
            const auto limit = oracleRead(field->Matrix(), separator).value_or(100.0);
            return (random.generateDouble() * 2.6 - 1.3) * std::fabs(limit);
        }
        }
    }

    void ensureFocus()
    {
        if (field->hasFocus())
            return;
        if (QApplication::activeWindow() != form.window.get())
            QApplication::setActiveWindow(form.window.get());
        static const Qt::FocusReason reasons[] = {Qt::TabFocusReason, Qt::BacktabFocusReason,
                                                  Qt::MouseFocusReason, Qt::OtherFocusReason,
                                                  Qt::ShortcutFocusReason};
        const Qt::FocusReason reason = reasons[below(5)];
        field->setFocus(reason);
        note(QStringLiteral("focus in, reason %1").arg(reason));
    }

    void typeKey()
    {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_0, {}}, {Qt::Key_1, {}}, {Qt::Key_2, {}}, {Qt::Key_5, {}}, {Qt::Key_9, {}},
            {Qt::Key_0, {}}, {Qt::Key_3, {}}, {Qt::Key_7, {}},
            {Qt::Key_Minus, {}}, {Qt::Key_Minus, {}}, {Qt::Key_Period, {}}, {Qt::Key_Comma, {}},
            {Qt::Key_Period, {}}, {Qt::Key_Comma, {}},
            {Qt::Key_A, {}}, {Qt::Key_E, {}}, {Qt::Key_Space, {}}, {Qt::Key_Plus, {}},
            {Qt::Key_Backspace, {}}, {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},
            {Qt::Key_Left, {}}, {Qt::Key_Right, {}}, {Qt::Key_Home, {}}, {Qt::Key_End, {}},
            {Qt::Key_Return, {}}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Escape, {}}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_Left, Qt::ShiftModifier},
        };
        ensureFocus();
        const Key& k = keys[below(static_cast<int>(std::size(keys)))];
        QTest::keyClick(field, k.key, k.modifiers);
        note(QStringLiteral("key %1 mod %2").arg(QKeySequence(k.key).toString()).arg(k.modifiers.toInt()));
    }

    void paste()
    {
        const QString clip = chance(50) ? numberText() : garbage();
        QGuiApplication::clipboard()->setText(clip);
        if (chance(70)) {
            ensureFocus();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            note(QStringLiteral("Ctrl+V \"%1\"").arg(clip.left(20)));
        } else {
            field->paste();
            note(QStringLiteral("menu paste \"%1\"").arg(clip.left(20)));
        }
    }

    void select()
    {
        const int length = static_cast<int>(field->text().size());
        if (chance(50)) {
            const int start = below(length + 1);
            field->setSelection(start, below(length - start + 1));
        } else {
            field->setCursorPosition(below(length + 1));
        }
        note(QStringLiteral("select"));
    }

    void assignValue()
    {
        assigned = anyNumber();
        expectation = Expect::Assigned;
        field->setValue(assigned);
        note(QStringLiteral("Value = %1").arg(assigned, 0, 'g', 17));
    }

    void assignText()
    {
        const QString text = anyText();
        field->setText(text);
        note(QStringLiteral("Text = \"%1\"").arg(text.left(20)));
    }

    void changeFocus()
    {
        QWidget* window = form.window.get();
        const bool hadFocus = field->hasFocus();
        switch (below(6)) {
        case 0:
            ensureFocus();
            QTest::keyClick(field, Qt::Key_Tab);
            note(QStringLiteral("Tab out"));
            break;
        case 1:
            ensureFocus();
            QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
            note(QStringLiteral("Backtab out"));
            break;
        case 2:
            form.before->setFocus(Qt::MouseFocusReason);
            note(QStringLiteral("click elsewhere"));
            break;
        case 3:
            form.after->setFocus(Qt::PopupFocusReason);
            if (chance(50))
                field->setFocus(Qt::PopupFocusReason);
            note(QStringLiteral("context menu"));
            break;
        case 4:
            QApplication::setActiveWindow(nullptr);
            QApplication::setActiveWindow(window);
            note(QStringLiteral("other application and back"));
            break;
        default:
            QTest::mouseClick(field, Qt::LeftButton, {},
                              QPoint(below(field->width()), field->height() / 2));
            note(QStringLiteral("click on the field"));
            break;
        }
        if (hadFocus && !field->hasFocus())
            expectation = Expect::LeftField;
    }

    void changePattern()
    {
        const QString pattern = patterns.at(below(static_cast<int>(patterns.size())));
        field->setMatrix(pattern);
        note(QStringLiteral("Matrix = %1").arg(pattern));
    }

    void load()
    {
        // A description may give the text, the value and the pattern in any order.
        form.before->setFocus(Qt::OtherFocusReason);
        {
            kelvane::FormLoading loading;
            for (int i = below(3) + 1; i > 0; --i) {
                switch (below(3)) {
                case 0:
                    field->setText(anyText());
                    break;
                case 1:
                    field->setValue(anyNumber());
                    break;
                default:
                    changePattern();
                    break;
                }
            }
        }
        loadedText = field->text();
        loadedThisStep = true;
        note(QStringLiteral("loaded"));
    }

    void doRandomStep()
    {
        const int pick = below(100);
        if (pick < 40)
            typeKey();
        else if (pick < 50)
            paste();
        else if (pick < 60)
            select();
        else if (pick < 72)
            assignValue();
        else if (pick < 80)
            assignText();
        else if (pick < 92)
            changeFocus();
        else if (pick < 98)
            changePattern();
        else
            load();
    }

    QRandomGenerator random;
    QChar separator;
    SeparatorScope separatorScope;
    BeepCounter beeps; // silences the runs; counted in the table tests
    FieldWindow<TDecimalNumberEdit> form;
    TDecimalNumberEdit* field = nullptr;

    int textChanges = 0;
    Expect expectation = Expect::Unchanged;
    double assigned = 0;
    bool loadedThisStep = false;
    std::optional<QString> lastRaised;
    std::optional<QString> loadedText;
    std::deque<QString> log;
};

} // namespace

class TestDecimalContract : public QObject {
    Q_OBJECT

private slots:
    void oracleReadsLikeTheField();
    void randomRuns_data();
    void randomRuns();
};

void TestDecimalContract::oracleReadsLikeTheField()
{
    // The independent rules must agree with the field on plain cases first.
    QCOMPARE(oracleRead(QStringLiteral(" +5. "), QLatin1Char('.')), std::optional<double>(5.0));
    QCOMPARE(oracleRead(QStringLiteral(",5e1"), QLatin1Char(',')), std::optional<double>(5.0));
    QVERIFY(!oracleRead(QStringLiteral("1.5"), QLatin1Char(',')));
    QVERIFY(!oracleRead(QStringLiteral("inf"), QLatin1Char('.')));
    QVERIFY(oracleAccepts(QStringLiteral("-.5"), QStringLiteral("-99.999"), QLatin1Char('.')));
    QVERIFY(!oracleAccepts(QStringLiteral("-."), QStringLiteral("-99.999"), QLatin1Char('.')));
    QVERIFY(!oracleAccepts(QStringLiteral("1.2345"), QStringLiteral("99.999"), QLatin1Char('.')));
}

void TestDecimalContract::randomRuns_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("steps");

    QTest::newRow("point, seed 1") << quint32(1) << QChar('.') << 2500;
    QTest::newRow("point, seed 20240601") << quint32(20240601) << QChar('.') << 2500;
    QTest::newRow("comma, seed 7") << quint32(7) << QChar(',') << 2500;
    QTest::newRow("comma, seed 99991") << quint32(99991) << QChar(',') << 2500;
}

void TestDecimalContract::randomRuns()
{
    QFETCH(quint32, seed);
    QFETCH(QChar, separator);
    QFETCH(int, steps);

    Run run(seed, separator);
    QVERIFY(run.start());
    for (int i = 0; i < steps; ++i) {
        if (!run.step(i))
            QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(run.violation)));
    }
}

QTEST_MAIN(TestDecimalContract)
#include "tst_decimalcontract.moc"
