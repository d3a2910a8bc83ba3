// Judging a decimal field's text against its pattern, without any widget: the
// library links QtCore only.

#include "controls/decimalacceptance.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(kelvane::DecimalVerdict::Kind)

class TestDecimalAcceptance : public QObject {
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
};

void TestDecimalAcceptance::verdict_data()
{
    using V = kelvane::DecimalVerdict;
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<V::Kind>("kind");
    QTest::addColumn<double>("value");

    const QChar point('.');
    const QChar comma(',');
    QTest::newRow("a number") << "99.999" << point << "14.15" << V::Number << 14.15;
    QTest::newRow("empty") << "99.999" << point << "" << V::Empty << 0.0;
    QTest::newRow("minus, signed") << "-99.999" << point << "-" << V::Partial << 0.0;
    QTest::newRow("minus, unsigned") << "99.999" << point << "-" << V::Refused << 0.0;
    QTest::newRow("separator, with decimals") << "99.999" << point << "." << V::Partial << 0.0;
    QTest::newRow("separator, no decimals") << "999" << point << "." << V::Refused << 0.0;
    QTest::newRow("minus and separator") << "-99.9" << point << "-." << V::Partial << 0.0;
    QTest::newRow("minus and separator, unsigned") << "99.9" << point << "-." << V::Refused << 0.0;
    QTest::newRow("minus and separator, no decimals") << "-999" << point << "-." << V::Refused << 0.0;
    QTest::newRow("minus and comma") << "-99,9" << comma << "-," << V::Partial << 0.0;
    QTest::newRow("a point is no partial text under a comma") << "-99,9" << comma << "." << V::Refused << 0.0;
    QTest::newRow("decimals up to the pattern's") << "99.999" << point << "0.125" << V::Number << 0.125;
    QTest::newRow("one decimal too many") << "99.999" << point << "1.2345" << V::Refused << 0.0;
    QTest::newRow("trailing separator") << "99.999" << point << "5." << V::Number << 5.0;
    QTest::newRow("separator without decimals") << "999" << point << "5." << V::Refused << 0.0;
    QTest::newRow("negative, unsigned") << "99.999" << point << "-1" << V::Refused << 0.0;
    QTest::newRow("negative, signed") << "-9999.9" << point << "-9999.9" << V::Number << -9999.9;
    QTest::newRow("a minus in the exponent needs a sign") << "99.999" << point << "1e-1" << V::Refused << 0.0;
    QTest::newRow("exponent, signed") << "-99.999" << point << "1e-1" << V::Number << 0.1;
    QTest::newRow("exponent within the limit") << "999999.99" << point << "1e2" << V::Number << 100.0;
    QTest::newRow("at the limit") << "99.999" << point << "99.999" << V::Number << 99.999;
    QTest::newRow("above the limit") << "99.999" << point << "100" << V::Refused << 0.0;
    QTest::newRow("limit need not be nines") << "12.5" << point << "12.6" << V::Refused << 0.0;
    QTest::newRow("blanks around") << "999" << point << " 5 " << V::Number << 5.0;
    QTest::newRow("not a number") << "999" << point << "5x" << V::Refused << 0.0;
    QTest::newRow("unreadable pattern") << "abc" << point << "0" << V::Refused << 0.0;
    QTest::newRow("comma") << "99,999" << comma << "14,15" << V::Number << 14.15;
    QTest::newRow("point under a comma") << "99,999" << comma << "14.15" << V::Refused << 0.0;
}

void TestDecimalAcceptance::verdict()
{
    QFETCH(QString, pattern);
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(kelvane::DecimalVerdict::Kind, kind);
    QFETCH(double, value);

    const kelvane::DecimalPattern rules = kelvane::readDecimalPattern(pattern, separator);
    const kelvane::DecimalVerdict verdict = kelvane::judgeDecimalText(text, rules, separator);
    QCOMPARE(verdict.kind, kind);
    QCOMPARE(verdict.value, value);
    QCOMPARE(kelvane::acceptedDecimal(text, rules, separator).has_value(), kind == kelvane::DecimalVerdict::Number);
}

QTEST_APPLESS_MAIN(TestDecimalAcceptance)
#include "tst_decimalacceptance.moc"
