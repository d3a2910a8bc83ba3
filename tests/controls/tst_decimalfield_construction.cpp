// The decimal number field as built: its pattern, its key characters and which texts it accepts.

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

class TestDecimalFieldConstruction : public QObject {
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
};

void TestDecimalFieldConstruction::construction_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("keyChars");

    QTest::newRow("point") << QChar('.') << "999999.99"
                           << QString::fromLatin1("\x03\x08\x0d\x16\x18.-0123456789");
    QTest::newRow("comma") << QChar(',') << "999999,99"
                           << QString::fromLatin1("\x03\x08\x0d\x16\x18,-0123456789");
}

void TestDecimalFieldConstruction::construction()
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

void TestDecimalFieldConstruction::keyCharsFollowTheLatestConstruction()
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

void TestDecimalFieldConstruction::patternQuantities_data()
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

void TestDecimalFieldConstruction::patternQuantities()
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

void TestDecimalFieldConstruction::unreadablePatternAdmitsNoNumber()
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

void TestDecimalFieldConstruction::validation_data()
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

void TestDecimalFieldConstruction::validation()
{
    QFETCH(QChar, separator);
    QFETCH(QString, matrix);
    QFETCH(QString, candidate);
    QFETCH(QString, outcome);
    QFETCH(double, value);

    const QString good = QStringLiteral("7");

    // Once pasted with Ctrl+V over the selected text, once assigned by the program.
    for (const bool paste : {true, false}) {
        DecimalFieldRig bench(separator);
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

QTEST_MAIN(TestDecimalFieldConstruction)
#include "tst_decimalfield_construction.moc"
