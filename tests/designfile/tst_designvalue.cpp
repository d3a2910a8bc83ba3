#include "app/design/designcalculation.h"
#include "app/design/fieldtext.h"
#include "controls/decimalseparator.h"

#include <QTest>

#include <cmath>
#include <limits>

using kelvane::calc::Quantity;
using kelvane::design::calculateDesign;
using kelvane::design::fieldTextOf;
using kelvane::design::Inputs;

Q_DECLARE_METATYPE(kelvane::calc::Quantity)

class TestDesignValue : public QObject {
    Q_OBJECT

private slots:
    void init() { kelvane::setDecimalSeparator(QLatin1Char('.')); }

    void showsWhatTheFieldShows_data()
    {
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");  // "none" for a field left empty
        QTest::newRow("rounded to the pattern") << Quantity::S1 << 2.5533 << "2.55";
        QTest::newRow("ties to even") << Quantity::Z0 << 0.25 << "0.2";
        QTest::newRow("largest that fits") << Quantity::RsF1 << 99.999 << "99.999";
        QTest::newRow("rounds up past the limit") << Quantity::RsF1 << 99.9996 << "none";
        QTest::newRow("too large") << Quantity::L << 1000.0 << "none";
        QTest::newRow("negative where the pattern has no sign") << Quantity::S1 << -0.5 << "none";
        QTest::newRow("a negative that rounds to zero loses its sign") << Quantity::S1 << -0.001 << "0.00";
        QTest::newRow("negative where it may be") << Quantity::XsF1 << -296.7779 << "-296.778";
        QTest::newRow("not a number") << Quantity::F0 << std::numeric_limits<double>::quiet_NaN() << "none";
        QTest::newRow("infinite") << Quantity::ReactanceAtTrap << std::numeric_limits<double>::infinity() << "none";
    }
    void showsWhatTheFieldShows()
    {
        QFETCH(Quantity, quantity);
        QFETCH(double, value);
        QFETCH(QString, text);
        const auto shown = fieldTextOf(quantity, value);
        QCOMPARE(shown.value_or(QStringLiteral("none")), text);
    }

    void usesTheUsersSeparator()
    {
        kelvane::setDecimalSeparator(QLatin1Char(','));
        const auto design = calculateDesign(Inputs::defaults());
        QVERIFY(design.ok());
        QCOMPARE(design.design->result(Quantity::Z0).text, QStringLiteral("562,9"));
        kelvane::setDecimalSeparator(QLatin1Char('.'));
    }

    void defaultDesign()
    {
        const auto calculated = calculateDesign(Inputs::defaults());
        QVERIFY2(calculated.ok(), qPrintable(calculated.error));
        const auto& design = *calculated.design;
        QCOMPARE(design.result(Quantity::Z0).text, QStringLiteral("562.9"));
        QCOMPARE(design.result(Quantity::S1).text, QStringLiteral("2.55"));
        // The reduction is 97% of the length as shown, 2.55.
        QCOMPARE(design.result(Quantity::S1Reduced).text, QStringLiteral("2.47"));
        QCOMPARE(design.result(Quantity::TrapReactance).text, QStringLiteral("451.435"));
        for (const auto& result : design.results) {
            QVERIFY(std::isfinite(result.value));
            QVERIFY(!result.text.isEmpty());
            QVERIFY(!result.outOfRange);
        }
    }

    void aResultTooLargeIsEmptyButKeepsItsNumber()
    {
        Inputs inputs = Inputs::defaults();
        inputs[Quantity::F1] = 1;
        inputs[Quantity::F2] = 1.5;
        inputs[Quantity::Capacitor] = 1;
        const auto calculated = calculateDesign(inputs);
        QVERIFY(calculated.ok());
        const auto& L = calculated.design->result(Quantity::L);
        QVERIFY(L.text.isEmpty());
        QVERIFY(L.outOfRange);
        QVERIFY(L.value > 999.99);
        QCOMPARE(calculated.design->result(Quantity::F0).text, QStringLiteral("1.225"));
    }

    void aFailingCalculationGivesTheDialogsMessage_data()
    {
        QTest::addColumn<Quantity>("input");
        QTest::addColumn<QString>("error");
        QTest::newRow("f1 = 0") << Quantity::F1 << "Floating point division by zero";
        QTest::newRow("f2 = 0") << Quantity::F2 << "Floating point division by zero";
        QTest::newRow("d = 0") << Quantity::WireDiameter << "Floating point division by zero";
    }
    void aFailingCalculationGivesTheDialogsMessage()
    {
        QFETCH(Quantity, input);
        QFETCH(QString, error);
        Inputs inputs = Inputs::defaults();
        inputs[input] = 0;
        const auto calculated = calculateDesign(inputs);
        QVERIFY(!calculated.ok());
        QCOMPARE(calculated.error, error);
    }

    void findsTheAnglesAsTheButtonDoes()
    {
        Inputs inputs = Inputs::defaults();
        inputs[Quantity::F1] = 7.05;
        inputs[Quantity::F2] = 14.2;
        inputs[Quantity::Height] = 10;
        inputs[Quantity::Capacitor] = 75;
        const auto first = calculateDesign(inputs);
        QVERIFY(first.ok());
        kelvane::design::FoundAngles angles;
        const auto solved = kelvane::design::calculateWithFoundAngles(*first.design, angles);
        QVERIFY(solved.ok());
        QVERIFY(angles.found);
        QCOMPARE(solved.design->inputs[Quantity::AngleA], std::round(angles.exactA * 100) / 100);
        QCOMPARE(solved.design->inputs[Quantity::AngleB], std::round(angles.exactB * 100) / 100);
        QVERIFY(std::abs(solved.design->result(Quantity::Residual).value) < 0.01);

        Inputs oneBand = Inputs::defaults();
        oneBand[Quantity::F2] = oneBand[Quantity::F1];
        const auto single = calculateDesign(oneBand);
        QVERIFY(single.ok());
        const auto unchanged = kelvane::design::calculateWithFoundAngles(*single.design, angles);
        QVERIFY(!angles.found);
        QCOMPARE(angles.note, QStringLiteral("f1 and f2 are equal: there is only one band."));
        QCOMPARE(unchanged.design->inputs, oneBand);
    }
};

QTEST_GUILESS_MAIN(TestDesignValue)
#include "tst_designvalue.moc"
