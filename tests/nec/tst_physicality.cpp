/*
 * Checks which feed point numbers nonPhysicalResult refuses, and which causes it gives in which
 * order. A row's numbers become a FeedPoint and an optional input power, and an unset reason means
 * the result is accepted.
 */
#include "nec/output/physicality.h"

#include <QTest>

#include <cmath>
#include <optional>

using kelvane::nec::FeedPoint;
using kelvane::nec::Reason;
using kelvane::nec::ReasonCode;

class TestPhysicality : public QObject {
    Q_OBJECT

private slots:
    void numbersOutOfBounds_data();
    void numbersOutOfBounds();
};

void TestPhysicality::numbersOutOfBounds_data()
{
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("efficiency");   // NaN: not reported
    QTest::addColumn<double>("inputPower");   // NaN: not reported
    QTest::addColumn<QList<int>>("causes");   // ReasonCode values, in order; empty: a result

    // A double column cannot be empty, so NaN marks a value the engine did not report; it becomes
    // an empty optional before the call.
    const double none = std::nan("");
    const int negativeR = int(ReasonCode::NegativeFeedResistance);
    const int negativePower = int(ReasonCode::NegativeInputPower);
    const int above100 = int(ReasonCode::EfficiencyAbove100);

    QTest::newRow("a resonant dipole") << 62.3 << 97.1 << 0.008 << QList<int>{};
    QTest::newRow("no power budget printed") << 62.3 << none << none << QList<int>{};
    QTest::newRow("a short wire: tiny but positive R") << 0.02 << 4.0 << 1e-6 << QList<int>{};
    // The limit itself is accepted; only more than 100 % is refused.
    QTest::newRow("exactly 100 % is lossless, not beyond") << 73.0 << 100.0 << 0.007 << QList<int>{};
    QTest::newRow("negative R over lossy ground") << -2388.1 << 87.0 << -1e-4 << QList<int>{negativeR};
    QTest::newRow("efficiency above 100 %") << 31.0 << 110.4 << 0.01 << QList<int>{above100};
    // The input power is negative here too but is not listed: it is named only where the
    // resistance is not already negative, as in the last row.
    QTest::newRow("both at once") << -2388.1 << 110.4 << -1e-4 << QList<int>{negativeR, above100};
    QTest::newRow("negative input power, R rounds to zero") << 0.0 << 50.0 << -0.003 << QList<int>{negativePower};
}

void TestPhysicality::numbersOutOfBounds()
{
    QFETCH(double, resistance);
    QFETCH(double, efficiency);
    QFETCH(double, inputPower);
    QFETCH(QList<int>, causes);

    // The large reactance is the same in every row, so it is never a cause by itself.
    FeedPoint feed{7.1, {resistance, -3965.2}, std::nullopt};
    if (!std::isnan(efficiency))
        feed.efficiencyPercent = efficiency;
    const std::optional<double> power = std::isnan(inputPower) ? std::nullopt : std::optional<double>(inputPower);

    const Reason reason = kelvane::nec::nonPhysicalResult(feed, power);
    if (causes.isEmpty()) {
        QVERIFY(!reason.isSet());
        // An accepted result carries no code or causes to compare.
        return;
    }
    QCOMPARE(reason.code, ReasonCode::NonPhysicalResult);
    QCOMPARE(reason.numbers.value(0), 7.1);
    QList<int> found;
    for (const Reason& cause : reason.causes)
        found << int(cause.code);
    QCOMPARE(found, causes);
}

QTEST_APPLESS_MAIN(TestPhysicality)
#include "tst_physicality.moc"
