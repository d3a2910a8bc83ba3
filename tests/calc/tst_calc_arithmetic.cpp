#include "calc/faultingdouble.h"
#include "calc/displayed.h"
#include "calc/floatingpointerror.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

using kelvane::calc::asDisplayed;
using kelvane::calc::FaultingDouble;
using kelvane::calc::FloatingPointError;
using kelvane::calc::fixedText;

namespace {

constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double largest = std::numeric_limits<double>::max();

const QString divisionByZero = QStringLiteral("Floating point division by zero");
const QString invalidOperation = QStringLiteral("Invalid floating point operation");
const QString overflow = QStringLiteral("Floating point overflow");

FaultingDouble apply(const QString& operation, double a, double b)
{
    if (operation == u"+")
        return FaultingDouble(a) + b;
    if (operation == u"-")
        return FaultingDouble(a) - b;
    if (operation == u"*")
        return FaultingDouble(a) * b;
    if (operation == u"/")
        return FaultingDouble(a) / b;
    if (operation == u"log10")
        return log10(FaultingDouble(a));
    if (operation == u"sqrt")
        return sqrt(FaultingDouble(a));
    if (operation == u"tan")
        return tangent(FaultingDouble(a));
    QTest::qFail(qPrintable(QStringLiteral("unknown operation ") + operation), __FILE__, __LINE__);
    return 0;
}

bool sameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

} // namespace

class TestCalcArithmetic : public QObject {
    Q_OBJECT

private slots:
    void checkedSteps_data();
    void checkedSteps();
    void tangentNeverRaises_data();
    void tangentNeverRaises();
    void errorKindsAndMessages_data();
    void errorKindsAndMessages();
    void asDisplayedRoundsLikeTheField_data();
    void asDisplayedRoundsLikeTheField();
    void asDisplayedIgnoresTheLocale();
};

void TestCalcArithmetic::checkedSteps_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("result");

    QTest::newRow("x / 0") << "/" << 1.0 << 0.0 << divisionByZero << 0.0;
    QTest::newRow("-x / 0") << "/" << -983.6 << 0.0 << divisionByZero << 0.0;
    QTest::newRow("x / -0") << "/" << 983.6 << -0.0 << divisionByZero << 0.0;
    QTest::newRow("0 / 0") << "/" << 0.0 << 0.0 << invalidOperation << 0.0;
    QTest::newRow("log10 0") << "log10" << 0.0 << 0.0 << divisionByZero << 0.0;
    QTest::newRow("log10 -0") << "log10" << -0.0 << 0.0 << divisionByZero << 0.0;
    QTest::newRow("log10 of a negative") << "log10" << -1.0 << 0.0 << invalidOperation << 0.0;
    QTest::newRow("root of a negative") << "sqrt" << -1.0 << 0.0 << invalidOperation << 0.0;
    QTest::newRow("quotient overflows") << "/" << largest << 0.5 << overflow << 0.0;
    QTest::newRow("product overflows") << "*" << largest << 2.0 << overflow << 0.0;
    QTest::newRow("sum overflows") << "+" << largest << largest << overflow << 0.0;
    QTest::newRow("difference overflows") << "-" << -largest << largest << overflow << 0.0;

    QTest::newRow("inexact") << "/" << 1.0 << 3.0 << QString() << 1.0 / 3.0;
    QTest::newRow("underflow to a subnormal") << "/" << 1e-300 << 1e10 << QString() << 1e-310;
    QTest::newRow("underflow to zero") << "*" << 1e-200 << 1e-200 << QString() << 0.0;
    QTest::newRow("root of -0") << "sqrt" << -0.0 << 0.0 << QString() << -0.0;
    QTest::newRow("log10 100") << "log10" << 100.0 << 0.0 << QString() << 2.0;

    // Unknown numbers pass through every step without an error of their own.
    QTest::newRow("NaN / 0") << "/" << unknown << 0.0 << QString() << unknown;
    QTest::newRow("0 / NaN") << "/" << 0.0 << unknown << QString() << unknown;
    QTest::newRow("NaN * 0") << "*" << unknown << 0.0 << QString() << unknown;
    QTest::newRow("NaN - NaN") << "-" << unknown << unknown << QString() << unknown;
    QTest::newRow("log10 NaN") << "log10" << unknown << 0.0 << QString() << unknown;
    QTest::newRow("sqrt NaN") << "sqrt" << unknown << 0.0 << QString() << unknown;
    QTest::newRow("inf / 0") << "/" << inf << 0.0 << QString() << inf;
    QTest::newRow("inf / inf") << "/" << inf << inf << QString() << unknown;
    QTest::newRow("inf - inf") << "-" << inf << inf << QString() << unknown;
    QTest::newRow("inf * 0") << "*" << inf << 0.0 << QString() << unknown;
    QTest::newRow("inf * 2") << "*" << inf << 2.0 << QString() << inf;
    QTest::newRow("log10 -inf") << "log10" << -inf << 0.0 << QString() << unknown;
}

void TestCalcArithmetic::checkedSteps()
{
    QFETCH(QString, operation);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, error);
    QFETCH(double, result);

    try {
        const double value = apply(operation, a, b).value();
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("no error, result ") + QString::number(value)));
        QVERIFY2(sameDouble(value, result), qPrintable(QString::number(value, 'g', 17)));
    } catch (const FloatingPointError& thrown) {
        QCOMPARE(QString::fromUtf8(thrown.what()), error);
    }
}

void TestCalcArithmetic::tangentNeverRaises_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("atLeast");
    QTest::addColumn<double>("atMost");

    const double k = 0.017453292519943295;
    QTest::newRow("0") << 0.0 << 0.0 << 0.0;
    QTest::newRow("45") << 45.0 * k << 0.9999999999999 << 1.0000000000001;
    QTest::newRow("90") << 90.0 * k << 1.6e16 << 1.7e16;
    QTest::newRow("-90") << -90.0 * k << -1.7e16 << -1.6e16;
    QTest::newRow("270") << 270.0 * k << 1e15 << 1e17;
    QTest::newRow("180") << 180.0 * k << -1.3e-16 << -1.2e-16;
}

// At an odd multiple of 90 degrees the tangent is huge but finite.
void TestCalcArithmetic::tangentNeverRaises()
{
    QFETCH(double, degrees);
    QFETCH(double, atLeast);
    QFETCH(double, atMost);

    const double value = kelvane::calc::tangent(FaultingDouble(degrees)).value();
    QVERIFY2(value >= atLeast && value <= atMost, qPrintable(QString::number(value, 'g', 17)));
    QVERIFY(std::isnan(kelvane::calc::tangent(FaultingDouble(unknown)).value()));
    QVERIFY(std::isnan(kelvane::calc::tangent(FaultingDouble(inf)).value()));
}

void TestCalcArithmetic::errorKindsAndMessages_data()
{
    QTest::addColumn<FloatingPointError::Kind>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("division by zero") << FloatingPointError::Kind::DivisionByZero << divisionByZero;
    QTest::newRow("invalid operation") << FloatingPointError::Kind::InvalidOperation << invalidOperation;
    QTest::newRow("overflow") << FloatingPointError::Kind::Overflow << overflow;
}

void TestCalcArithmetic::errorKindsAndMessages()
{
    QFETCH(FloatingPointError::Kind, kind);
    QFETCH(QString, message);

    const FloatingPointError error(kind);
    QCOMPARE(error.kind(), kind);
    QCOMPARE(QString::fromUtf8(error.what()), message);
}

void TestCalcArithmetic::asDisplayedRoundsLikeTheField_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("text");

    QTest::newRow("S1 length") << 2.5533389937106917 << 2 << 2.55 << "2.55";
    QTest::newRow("S1 length with 2.5534") << 2.5534 << 2 << 2.55 << "2.55";
    QTest::newRow("trap reactance") << 451.43526859132714 << 3 << 451.435 << "451.435";
    QTest::newRow("negative reactance") << -4343.1054982 << 3 << -4343.105 << "-4343.105";
    QTest::newRow("residual") << -2.18397275608e-05 << 8 << -0.00002184 << "-0.00002184";
    // 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
    QTest::newRow("binary value just below the half") << 2.675 << 2 << 2.67 << "2.67";
    QTest::newRow("exact half, even below") << 0.125 << 2 << 0.12 << "0.12";
    QTest::newRow("exact half, even above") << 0.375 << 2 << 0.38 << "0.38";
    QTest::newRow("half to even, no decimals") << 2.5 << 0 << 2.0 << "2";
    QTest::newRow("half up to even, no decimals") << 3.5 << 0 << 4.0 << "4";
    QTest::newRow("huge residual") << 16331239353195368.0 << 8 << 16331239353195368.0
                                   << "16331239353195368.00000000";
    QTest::newRow("negative zero") << -0.0004 << 3 << -0.0 << "-0.000";
}

void TestCalcArithmetic::asDisplayedRoundsLikeTheField()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(double, shown);
    QFETCH(QString, text);

    QVERIFY2(sameDouble(asDisplayed(x, decimals), shown),
             qPrintable(QString::number(asDisplayed(x, decimals), 'g', 17)));
    QCOMPARE(QString::fromStdString(fixedText(x, decimals)), text);
    QVERIFY(std::isnan(asDisplayed(unknown, decimals)));
    QCOMPARE(asDisplayed(-inf, decimals), -inf);
}

// The window's separator may be a comma; the rounding rule must not care.
void TestCalcArithmetic::asDisplayedIgnoresTheLocale()
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string restore = previous ? previous : "C";
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    }
    if (!switched)
        QSKIP("no locale with a decimal comma is installed");
    const double shown = asDisplayed(2.5533389937106917, 2);
    const std::string text = fixedText(0.125, 2);
    std::setlocale(LC_ALL, restore.c_str());
    QCOMPARE(shown, 2.55);
    QCOMPARE(text, std::string("0.12"));
}

QTEST_GUILESS_MAIN(TestCalcArithmetic)
#include "tst_calc_arithmetic.moc"
