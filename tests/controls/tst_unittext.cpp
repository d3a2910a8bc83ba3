/*
 * Runs the label formatters of kelvane::format through one table: a row holds the formatter, the
 * value, the decimals, the separator and the exact text expected. The separator is state that the
 * formatters share, so the test sets it before the call and cleanup() puts the point back
 * afterwards.
 */
#include "controls/decimalseparator.h"
#include "controls/unittext.h"

#include <QTest>

#include <functional>

using UnitText = std::function<QString(double, int)>;

// Lets a std::function stand in a column of the table, which takes types known to Qt's meta-type
// system.
Q_DECLARE_METATYPE(UnitText)

// A number with its unit: the user's separator, the decimals asked for, and
// the unit's text after one space, as every label wrote it by hand before.
class TestUnitText : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each row, a failed one too, so a comma set by one row does not leak
    // into the next.
    void cleanup() { kelvane::setDecimalSeparator(QLatin1Char('.')); }
    void numberThenUnit_data();
    void numberThenUnit();
};

void TestUnitText::numberThenUnit_data()
{
    QTest::addColumn<UnitText>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");

    const QChar point = QLatin1Char('.');
    const QChar comma = QLatin1Char(',');
    QTest::newRow("MHz") << UnitText(kelvane::format::mhz) << 14.15 << 3 << point << QStringLiteral("14.150 MHz");
    QTest::newRow("MHz, comma") << UnitText(kelvane::format::mhz) << 14.15 << 3 << comma << QStringLiteral("14,150 MHz");
    QTest::newRow("kHz, whole") << UnitText(kelvane::format::khz) << 14150.4 << 0 << point << QStringLiteral("14150 kHz");
    QTest::newRow("kHz, negative") << UnitText(kelvane::format::khz) << -12.34 << 1 << comma << QStringLiteral("-12,3 kHz");
    QTest::newRow("m") << UnitText(kelvane::format::metres) << 5.0126 << 3 << point << QStringLiteral("5.013 m");
    // 12.25 is exact in binary, so one decimal is a true tie, and it goes to the even digit: 12,2
    // and not 12,3.
    QTest::newRow("ohm") << UnitText(kelvane::format::ohms) << 12.25 << 1 << comma << QStringLiteral("12,2 \u03a9");
    QTest::newRow("uH") << UnitText(kelvane::format::microhenries) << 3.4567 << 2 << point << QStringLiteral("3.46 \u00b5H");
    QTest::newRow("pF") << UnitText(kelvane::format::picofarads) << 47.0 << 2 << comma << QStringLiteral("47,00 pF");
    // Without digits the decimals have no effect, but the unit stays.
    QTest::newRow("no number") << UnitText(kelvane::format::mhz) << qQNaN() << 3 << point << QStringLiteral("nan MHz");
}

void TestUnitText::numberThenUnit()
{
    QFETCH(UnitText, text);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);

    kelvane::setDecimalSeparator(separator);
    QCOMPARE(text(value, decimals), expected);
}

QTEST_GUILESS_MAIN(TestUnitText)
#include "tst_unittext.moc"
