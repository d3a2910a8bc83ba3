#include "calc/wirecutting.h"

#include <QTest>

#include <cmath>
#include <limits>

using kelvane::calc::CutLength;
using kelvane::calc::FeetInches;
using kelvane::calc::feetInchesOf;

Q_DECLARE_METATYPE(kelvane::calc::FeetInches)

class TestWireCutting : public QObject {
    Q_OBJECT

private slots:
    void feetAndInchesToTheNearestEighth_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<FeetInches>("expected");
        const double eighth = 0.0254 / 8;
        QTest::newRow("nothing") << 0.0 << FeetInches{false, 0, 0, 0};
        QTest::newRow("one inch exactly") << 0.0254 << FeetInches{false, 0, 1, 0};
        QTest::newRow("one foot exactly") << 0.3048 << FeetInches{false, 1, 0, 0};
        QTest::newRow("one metre") << 1.0 << FeetInches{false, 3, 3, 3};          // 39.370 in
        QTest::newRow("15 cm wrap allowance") << 0.15 << FeetInches{false, 0, 5, 7}; // 5.906 in
        QTest::newRow("a 40 m leg") << 10.06 << FeetInches{false, 33, 0, 1};      // 396.063 in
        QTest::newRow("below half an eighth goes down") << 0.49 * eighth << FeetInches{false, 0, 0, 0};
        QTest::newRow("half an eighth goes up") << 0.0015875 << FeetInches{false, 0, 0, 1};  // 1/16 in, typed in mm
        QTest::newRow("half an eighth above 5 ft") << 1.5240 + 0.0015875 << FeetInches{false, 5, 0, 1};
        QTest::newRow("just under a foot rounds to a foot") << 0.3048 - 0.4 * eighth << FeetInches{false, 1, 0, 0};
        QTest::newRow("11 7/8 in stays under a foot") << 0.3048 - eighth << FeetInches{false, 0, 11, 7};
        QTest::newRow("a negative difference") << -0.0254 * 2.5 << FeetInches{true, 0, 2, 4};
        QTest::newRow("a tiny negative is no sign") << -0.1 * eighth << FeetInches{false, 0, 0, 0};
    }
    void feetAndInchesToTheNearestEighth()
    {
        QFETCH(double, metres);
        QFETCH(FeetInches, expected);
        const FeetInches reading = feetInchesOf(metres);
        QCOMPARE(reading.negative, expected.negative);
        QCOMPARE(reading.feet, expected.feet);
        QCOMPARE(reading.inches, expected.inches);
        QCOMPARE(reading.eighths, expected.eighths);
    }

    void noReadingOfWhatIsNoLength()
    {
        for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
            QCOMPARE(feetInchesOf(x), FeetInches{});
    }

    void cutLengthAddsTheAllowanceAtEachTiedEnd_data()
    {
        QTest::addColumn<double>("electrical");
        QTest::addColumn<double>("perEnd");
        QTest::addColumn<int>("ends");
        QTest::addColumn<double>("cut");
        QTest::newRow("both ends tied, 15 cm") << 5.123 << 0.15 << 2 << 5.423;
        QTest::newRow("one end tied") << 5.123 << 0.15 << 1 << 5.273;
        QTest::newRow("no allowance") << 1.375 << 0.0 << 2 << 1.375;
    }
    void cutLengthAddsTheAllowanceAtEachTiedEnd()
    {
        QFETCH(double, electrical);
        QFETCH(double, perEnd);
        QFETCH(int, ends);
        QFETCH(double, cut);
        const CutLength length{electrical, perEnd, ends};
        QVERIFY(std::fabs(length.cutM() - cut) < 1e-12);
        QVERIFY(std::fabs(length.allowanceM() - perEnd * ends) < 1e-12);
    }
};

QTEST_APPLESS_MAIN(TestWireCutting)
#include "tst_calc_wirecutting.moc"
