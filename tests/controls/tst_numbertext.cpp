// Reading and writing numbers as the entry fields do.

#include "controls/decimalseparator.h"
#include "controls/numberformatting.h"
#include "controls/numberreading.h"

#include <QTest>

#include <cmath>
#include <limits>

// Checks the conversions between text and double in both directions, without creating a widget. Qt
// Test runs a test slot once for each row that its matching _data slot adds, and the two slots
// without such a table build their inputs themselves. Reading is judged by whether a number comes
// back at all and then by its exact value, and writing by the exact characters. The separator is
// passed in on nearly every call. The exception is the user-facing formatter, for which
// formatting() changes the process-wide separator and puts it back.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void readingLongTexts();
    void formatting_data();
    void formatting();
    void formattingUnreadableNumbers();
    void significantFormatting_data();
    void significantFormatting();
};

namespace {
// Exact equality with no tolerance, so a reading that is off by one bit fails. A NaN never
// matches, not even another NaN.
bool sameDouble(double a, double b)
{
    // The == operator holds 0.0 and -0.0 equal, so the sign bits are compared as well. Without
    // that, "-1e-400" read as plain zero would pass the row that expects minus zero.
    return a == b && std::signbit(a) == std::signbit(b);
}
} // namespace

// The columns must be streamed in the order they are added, and reading() fetches them by the same
// names and types. Rows with reads set to false still need a value to fill the last column, but it
// is not compared.
void TestNumberText::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");

    const QChar point('.');
    const QChar comma(',');
    QTest::newRow("integer") << "5" << point << true << 5.0;
    QTest::newRow("blanks and controls around") << " \t5\n " << point << true << 5.0;
    QTest::newRow("plus") << "+5" << point << true << 5.0;
    QTest::newRow("minus") << "-5" << point << true << -5.0;
    QTest::newRow("trailing separator") << "5." << point << true << 5.0;
    QTest::newRow("leading separator") << ".5" << point << true << 0.5;
    QTest::newRow("minus and leading separator") << "-.5" << point << true << -0.5;
    QTest::newRow("leading zeros") << "099.999" << point << true << 99.999;
    QTest::newRow("exponent") << "1e1" << point << true << 10.0;
    QTest::newRow("signed capital exponent") << "1.5E+2" << point << true << 150.0;
    QTest::newRow("negative exponent") << "25e-1" << point << true << 2.5;
    QTest::newRow("comma separator") << "1,5" << comma << true << 1.5;
    QTest::newRow("comma separator, exponent") << "-1,5e1" << comma << true << -15.0;
    // A zero mantissa stays zero whatever the exponent. This exponent has 18 digits, too many for
    // a 32-bit integer, so an exponent that wrapped or was rejected for its size would show up
    // here.
    QTest::newRow("zero with a huge exponent") << "0e999999999999999999" << point << true << 0.0;
    // Too small and too large are treated differently: 1e-400 lies below the smallest subnormal,
    // about 4.9e-324, and reads as zero, while 1e400 below is refused.
    QTest::newRow("underflow is zero") << "1e-400" << point << true << 0.0;
    QTest::newRow("negative underflow is minus zero") << "-1e-400" << point << true << -0.0;
    QTest::newRow("smallest subnormal") << "4.9e-324" << point << true
                                        << std::numeric_limits<double>::denorm_min();
    QTest::newRow("largest double") << "1.7976931348623157e308" << point << true
                                    << std::numeric_limits<double>::max();

    QTest::newRow("overflow") << "1e400" << point << false << 0.0;
    // Twenty nines do not fit in a 64-bit integer either, so the refusal must not depend on the
    // exponent being stored exactly.
    QTest::newRow("overflow by a huge exponent") << "1e99999999999999999999" << point << false << 0.0;
    QTest::newRow("empty") << "" << point << false << 0.0;
    QTest::newRow("blanks only") << "   " << point << false << 0.0;
    QTest::newRow("separator alone") << "." << point << false << 0.0;
    QTest::newRow("minus alone") << "-" << point << false << 0.0;
    QTest::newRow("minus and separator") << "-." << point << false << 0.0;
    QTest::newRow("lone exponent") << "e5" << point << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << point << false << 0.0;
    QTest::newRow("exponent sign without digits") << "1e+" << point << false << 0.0;
    QTest::newRow("fractional exponent") << "1e1.5" << point << false << 0.0;
    QTest::newRow("two separators") << "1.2.3" << point << false << 0.0;
    QTest::newRow("group separator") << "1,000" << point << false << 0.0;
    // Just the separator passed in counts. With a comma in force the point is an ordinary wrong
    // character, not a second way to write decimals.
    QTest::newRow("point under a comma") << "1.5" << comma << false << 0.0;
    QTest::newRow("blank inside") << "1 000" << point << false << 0.0;
    QTest::newRow("letter") << "12a" << point << false << 0.0;
    QTest::newRow("sign after") << "5-" << point << false << 0.0;
    QTest::newRow("two signs") << "--1" << point << false << 0.0;
    QTest::newRow("mixed signs") << "+-1" << point << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << point << false << 0.0;
    QTest::newRow("infinity word") << "inf" << point << false << 0.0;
    QTest::newRow("infinity spelt out") << "-Infinity" << point << false << 0.0;
    QTest::newRow("not-a-number word") << "nan" << point << false << 0.0;
    QTest::newRow("not-a-number with payload") << "NAN(123)" << point << false << 0.0;
    // QChar::isDigit() is true for these digits, so this row and the next fail if the reader
    // classifies characters by Unicode category instead of by '0' to '9'.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662") << point << false << 0.0;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF15") << point << false << 0.0;
    QTest::newRow("non-breaking space around") << QString::fromUtf8("\u00A05") << point << false << 0.0;
}

void TestNumberText::reading()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, reads);
    QFETCH(double, value);

    const auto number = kelvane::readNumber(text, separator);
    // QCOMPARE leaves the function when it fails, so past this line a true reads means that number
    // holds a value and can be dereferenced.
    QCOMPARE(number.has_value(), reads);
    if (reads)
        QVERIFY2(sameDouble(*number, value), qPrintable(QString::number(*number, 'g', 17)));
}

void TestNumberText::readingLongTexts()
{
    // The line edit's maximum length; a paste is cut there before it is read.
    const qsizetype maxLength = 32767;

    // 32767 ones make about 1.1e32766, far above the largest double of about 1.8e308, so the
    // reading is refused as an overflow.
    QVERIFY(!kelvane::readNumber(QString(maxLength, QLatin1Char('1')), QLatin1Char('.')));

    // Two characters for "0.", 32764 zeros and a final 1 fill the maximum length exactly. The
    // value, 1e-32765, must underflow to plus zero and still count as read.
    const QString tiny = QStringLiteral("0.") + QString(maxLength - 3, QLatin1Char('0')) + QStringLiteral("1");
    const auto underflow = kelvane::readNumber(tiny, QLatin1Char('.'));
    QVERIFY(underflow);
    QVERIFY(sameDouble(*underflow, 0.0));

    // Length alone is no reason to refuse: 32766 leading zeros and a 5 are simply 5.
    const QString padded = QString(maxLength - 1, QLatin1Char('0')) + QStringLiteral("5");
    const auto five = kelvane::readNumber(padded, QLatin1Char('.'));
    QVERIFY(five);
    QCOMPARE(*five, 5.0);

    // A single letter at index 16383, deep inside the digits, must make the whole text unreadable,
    // with no number returned for the part before it.
    QString garbage(maxLength, QLatin1Char('9'));
    garbage[maxLength / 2] = QLatin1Char('x');
    QVERIFY(!kelvane::readNumber(garbage, QLatin1Char('.')));
}

void TestNumberText::formatting_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");

    const QChar point('.');
    QTest::newRow("pads decimals") << 14.15 << 3 << point << "14.150";
    QTest::newRow("leading zero kept") << 0.5 << 3 << point << "0.500";
    QTest::newRow("rounds the last decimal") << 2.0006 << 3 << point << "2.001";
    QTest::newRow("no grouping") << 1234567.891 << 2 << point << "1234567.89";
    QTest::newRow("negative") << -99.999 << 3 << point << "-99.999";
    QTest::newRow("comma") << 14.15 << 3 << QChar(',') << "14,150";
    // 0.125 and 0.375 are exact in binary, so two decimals leave a true tie, which goes to the
    // even last digit: 0.12 and 0.38.
    QTest::newRow("exact binary tie to even, down") << 0.125 << 2 << point << "0.12";
    QTest::newRow("exact binary tie to even, up") << 0.375 << 2 << point << "0.38";
    // The double nearest to 0.0005 lies slightly above it, so this is not a tie and rounds up.
    // Ties to even on the decimal digits would give 0.000 instead.
    QTest::newRow("not a tie in binary") << 0.0005 << 3 << point << "0.001";
    QTest::newRow("whole, half to even down") << 2.5 << 0 << point << "2";
    QTest::newRow("whole, half to even up") << 3.5 << 0 << point << "4";
    QTest::newRow("whole, negative half") << -2.5 << 0 << point << "-2";
    QTest::newRow("whole, no separator") << 7.0 << 0 << point << "7";
    // The sign is decided after rounding: -0.0001 at three decimals has no nonzero digit left, so
    // no minus is written. -99.999 above keeps its sign.
    QTest::newRow("rounds to zero, no sign") << -0.0001 << 3 << point << "0.000";
    QTest::newRow("minus zero, no sign") << -0.0 << 2 << point << "0.00";
    QTest::newRow("whole rounds to zero, no sign") << -0.5 << 0 << point << "0";
    // 1e20 is exact as a double but beyond the range of a 64-bit integer, so formatting by way of
    // such an integer would fail here.
    QTest::newRow("large whole number") << 1e20 << 0 << point << "100000000000000000000";
}

void TestNumberText::formatting()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(QChar, separator);
    QFETCH(QString, text);

    QCOMPARE(kelvane::formatFixed(x, decimals, separator), text);

    // What the user reads is the same text with the process's separator.
    const QChar before = kelvane::decimalSeparator();
    // The separator belongs to the whole process, so it is restored before the comparison below. A
    // failing QCOMPARE returns at once and would otherwise leave the changed separator in force
    // for later rows.
    kelvane::setDecimalSeparator(separator);
    const QString forUser = kelvane::formatForUser(x, decimals);
    kelvane::setDecimalSeparator(before);
    QCOMPARE(forUser, text);
}

void TestNumberText::formattingUnreadableNumbers()
{
    // What the field would show for these must be refused when read back.
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double x : values) {
        const QString text = kelvane::formatFixed(x, 3, QLatin1Char('.'));
        QVERIFY2(!kelvane::readNumber(text, QLatin1Char('.')), qPrintable(text));
    }
    // The largest double has 309 digits before the point. With the minus sign that makes 310
    // characters, which shows that nothing is cut off and no exponent is used.
    QCOMPARE(kelvane::formatFixed(-std::numeric_limits<double>::max(), 0, QLatin1Char('.')).size(), 310);
}

// Here digits counts significant digits, not decimals, and trailing zeros are dropped. The
// exponent form is used when the decimal exponent is below -4 or not less than digits.
void TestNumberText::significantFormatting_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");  // with a point

    QTest::newRow("whole") << 13.0 << 6 << "13";
    QTest::newRow("trailing zeros dropped") << 0.005 << 6 << "0.005";
    QTest::newRow("rounded to the digits") << 14.123456789 << 6 << "14.1235";
    QTest::newRow("few digits") << 1.23456 << 4 << "1.235";
    QTest::newRow("negative entry") << -14.2 << 10 << "-14.2";
    QTest::newRow("zero") << 0.0 << 10 << "0";
    QTest::newRow("minus zero as zero") << -0.0 << 10 << "0";
    // The same 0.125 that formatFixed writes as 0.12 becomes 0.13 here, because ties in this
    // format go away from zero. The two formatters cannot share one rounding rule.
    QTest::newRow("exact binary tie away from zero") << 0.125 << 2 << "0.13";
    QTest::newRow("negative tie away from zero") << -0.125 << 2 << "-0.13";
    // 1.234e-05 has exponent -5 and takes the exponent form, while the next row, with exponent -4,
    // is still written out in full.
    QTest::newRow("small: exponent") << 0.00001234 << 4 << "1.234e-05";
    QTest::newRow("just not small") << 0.0001234 << 4 << "0.0001234";
    // The exponent 4 is not less than the 4 digits asked for, so the exponent form is used, and
    // the tie at 1.2345 goes up to 1.235. In the next row 1234 has exponent 3 and stays whole.
    QTest::newRow("large: exponent") << 12345.0 << 4 << "1.235e+04";
    QTest::newRow("as many digits as the whole part") << 1234.0 << 4 << "1234";
    QTest::newRow("a whole count of segments") << 2001.0 << 12 << "2001";
    // A value too large for its field, in the field's tooltip.
    QTest::newRow("out of a field's range") << 123456789.1234567 << 12 << "123456789.123";
    QTest::newRow("far out of a field's range") << 2.5e15 << 12 << "2.5e+15";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 6 << "nan";
    QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << 6 << "-inf";
}

void TestNumberText::significantFormatting()
{
    QFETCH(double, x);
    QFETCH(int, digits);
    QFETCH(QString, text);

    QCOMPARE(kelvane::formatSignificant(x, digits, QLatin1Char('.')), text);
    // Qt's own 'g' writes the same, so that a sentence written by either reads alike.
    QCOMPARE(QString::number(x, 'g', digits), text);

    // A comma takes the point's place and nothing else changes.
    QString withComma = text;
    // Texts without a point, such as "13" or "nan", pass through unchanged, so they must come out
    // the same under either separator.
    withComma.replace(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(kelvane::formatSignificant(x, digits, QLatin1Char(',')), withComma);
}

// This main creates no application object, so code tested here must not need one.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
