#include "recordingio.h"

#include "calc/quantity.h"
#include "calc/trapdipole.h"

#include <QTest>

#include <cmath>

using kelvane::calc::ControlKind;
using kelvane::calc::designQuantities;
using kelvane::calc::info;
using kelvane::calc::inputBit;
using kelvane::calc::InputSet;
using kelvane::calc::isInput;
using kelvane::calc::Quantity;
using kelvane::calc::quantityCount;
using kelvane::calc::TrapDipole;

namespace {

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

const QString ohm = QString(QChar(0x2126));
const QString microHenry = QString(QChar(0x00B5)) + u'H';

// The symbols of the inputs in a set, in table order.
QStringList symbolsOf(InputSet set)
{
    QStringList symbols;
    for (const auto& quantity : designQuantities()) {
        if (isInput(quantity.quantity) && (set & inputBit(quantity.quantity)))
            symbols << text(quantity.symbol);
    }
    return symbols;
}

// Every result after a full run from the given inputs; NaN where none was written.
std::array<double, quantityCount> resultsFor(const RecordingIo& inputs)
{
    RecordingIo io = inputs;
    TrapDipole dipole(io);
    dipole.CalculateTrap();
    dipole.CalculateZ0();
    dipole.CalculateDimensions();
    std::array<double, quantityCount> results{};
    for (const auto& quantity : designQuantities())
        results[std::size_t(quantity.quantity)] = io.written(quantity.quantity) ? io.value(quantity.quantity) : NAN;
    return results;
}

} // namespace

class TestCalcQuantities : public QObject {
    Q_OBJECT

private slots:
    void tableFollowsTheEnum();
    void inputs_data();
    void inputs();
    void results_data();
    void results();
    void decimalsFollowThePattern();
    void dependsOnMatchesTheFormulas();
};

void TestCalcQuantities::tableFollowsTheEnum()
{
    const auto& table = designQuantities();
    for (int i = 0; i < quantityCount; ++i) {
        QCOMPARE(int(table[std::size_t(i)].quantity), i);
        QCOMPARE(&info(Quantity(i)), &table[std::size_t(i)]);
        QCOMPARE(isInput(Quantity(i)), i < kelvane::calc::inputCount);
    }
}

void TestCalcQuantities::inputs_data()
{
    QTest::addColumn<Quantity>("q");
    QTest::addColumn<QStringList>("texts"); // symbol, unit, control, caption, pattern, read by
    QTest::addColumn<QList<double>>("numbers"); // minimum, maximum, increment, decimals, default

    QTest::newRow("f1") << Quantity::F1
                        << QStringList{"f1", "MHz", "dneF1", "Enter lowest frequency (f1):", "99.999",
                                       "CalculateTrap, CalculateDimensions, ReactanceAtTrap"}
                        << QList<double>{0, 0, 0, 3, 14.15};
    QTest::newRow("f2") << Quantity::F2
                        << QStringList{"f2", "MHz", "dneF2", "Enter highest frequency (f2):", "99.999",
                                       "CalculateTrap, CalculateDimensions"}
                        << QList<double>{0, 0, 0, 3, 21.2};
    QTest::newRow("d") << Quantity::WireDiameter
                       << QStringList{"d", "mm", "dneWD", "Antenna wire diameter:", "9.99", "CalculateZ0"}
                       << QList<double>{0, 0, 0, 2, 2};
    QTest::newRow("h") << Quantity::Height
                       << QStringList{"h", "m", "dneH", "Antenna heigth over ground:", "99.9", "CalculateZ0"}
                       << QList<double>{0, 0, 0, 1, 6};
    QTest::newRow("C") << Quantity::Capacitor
                       << QStringList{"C", "pF", "fseC", "Trap capcacitor:", "", "CalculateTrap"}
                       << QList<double>{1, 200, 0.1, 1, 50};
    QTest::newRow("Q") << Quantity::Q
                       << QStringList{"Q", "", "dneQ", "Assumed Q:", "999", "CalculateTrap"}
                       << QList<double>{0, 0, 0, 0, 200};
    QTest::newRow("A") << Quantity::AngleA
                       << QStringList{"A", "degrees", "fseA", "A in degrees", "", "CalculateDimensions"}
                       << QList<double>{1, 180, 0.01, 2, 65};
    QTest::newRow("B") << Quantity::AngleB
                       << QStringList{"B", "degrees", "fseB", "B in degrees", "", "CalculateDimensions"}
                       << QList<double>{1, 180, 0.01, 2, 35};
}

void TestCalcQuantities::inputs()
{
    QFETCH(Quantity, q);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, numbers);

    const auto& i = info(q);
    QCOMPARE((QStringList{text(i.symbol), text(i.unit), text(i.control), text(i.caption), text(i.pattern),
                          text(i.readBy)}),
             texts);
    QCOMPARE((QList<double>{i.minimum, i.maximum, i.increment, double(i.decimals), i.defaultValue}), numbers);
    QCOMPARE(i.kind, text(i.control).startsWith(u"fse") ? ControlKind::SpinEdit : ControlKind::DecimalField);
    QVERIFY(!i.readOnly);
    QVERIFY(i.writtenBy.empty());
    QCOMPARE(i.dependsOn, inputBit(q));
}

void TestCalcQuantities::results_data()
{
    QTest::addColumn<Quantity>("q");
    QTest::addColumn<QStringList>("texts"); // symbol, unit, control, caption, pattern, written by
    QTest::addColumn<bool>("readOnly");

    const auto row = [](const char* name, Quantity q, const QStringList& texts, bool readOnly) {
        QTest::newRow(name) << q << texts << readOnly;
    };
    row("L", Quantity::L, {"L", microHenry, "dneL", "Required inductance:", "999.99", "CalculateTrap, 1st"}, true);
    row("Rs(f1)", Quantity::RsF1,
        {"Rs(f1)", ohm, "dneRs2", "Series resistance:", "-99.999", "CalculateTrap, 2nd"}, true);
    row("Rs(f2)", Quantity::RsF2,
        {"Rs(f2)", ohm, "dneRs3", "Series resistance:", "-99.999", "CalculateTrap, 3rd"}, true);
    row("Xs(f1)", Quantity::XsF1, {"Xs(f1)", ohm, "dneXs2", "Reactance:", "-999.999", "CalculateTrap, 4th"}, true);
    row("trap reactance", Quantity::TrapReactance,
        {"trap reactance", ohm, "dneXs4", "Trap reactance:", "-9999.999", "CalculateTrap, 5th"}, true);
    row("Xs(f2)", Quantity::XsF2, {"Xs(f2)", ohm, "dneXs3", "Reactance:", "-999.999", "CalculateTrap, 6th"}, true);
    row("f0", Quantity::F0,
        {"f0", "MHz", "dneF0", "Trap resonance frequency (f0):", "99.999", "CalculateTrap, 7th"}, true);
    row("Z0", Quantity::Z0, {"Z0", ohm, "dneZ0", "Z0 of antenna wire:", "-9999.9", "CalculateZ0"}, false);
    row("S1", Quantity::S1,
        {"S1", "m", "dneS1m", "S1, distance from feedpoint to trap", "999.99", "CalculateDimensions, 1st"}, false);
    row("S1 reduced", Quantity::S1Reduced,
        {"S1 reduced", "m", "dneS1m1", "S1, 3% reduction", "999.99", "CalculateDimensions, 2nd"}, false);
    row("S2", Quantity::S2,
        {"S2", "m", "dneS2m", "S2, distance from trap to end:", "999.99", "CalculateDimensions, 3rd"}, false);
    row("S2 reduced", Quantity::S2Reduced,
        {"S2 reduced", "m", "dneS2m1", "S2, 3% reduction", "999.99", "CalculateDimensions, 4th"}, false);
    row("residual", Quantity::Residual,
        {"residual", "", "dneT", "Residual:", "-99.99999999", "CalculateDimensions, 5th"}, true);
    row("reactance at trap", Quantity::ReactanceAtTrap,
        {"reactance at trap", ohm, "dneXsS1", "Reactance at trap:", "-9999.999", "CalculateDimensions, 6th"}, true);
    row("reactance difference", Quantity::ReactanceDifference,
        {"reactance difference", ohm, "dneXsDiff", "Reactance difference:", "-9999.999",
         "CalculateDimensions, 7th"},
        true);
}

void TestCalcQuantities::results()
{
    QFETCH(Quantity, q);
    QFETCH(QStringList, texts);
    QFETCH(bool, readOnly);

    const auto& i = info(q);
    QCOMPARE((QStringList{text(i.symbol), text(i.unit), text(i.control), text(i.caption), text(i.pattern),
                          text(i.writtenBy)}),
             texts);
    QCOMPARE(i.readOnly, readOnly);
    QCOMPARE(i.kind, ControlKind::DecimalField);
    QCOMPARE(i.defaultValue, 0.0);
    QVERIFY(!text(i.name).isEmpty());
}

void TestCalcQuantities::decimalsFollowThePattern()
{
    for (const auto& i : designQuantities()) {
        if (i.kind != ControlKind::DecimalField)
            continue;
        const QString pattern = text(i.pattern);
        const qsizetype point = pattern.indexOf(u'.');
        QCOMPARE(i.decimals, point < 0 ? 0 : int(pattern.size() - point - 1));
    }
}

// Change one input at a time and see which results move: exactly those whose
// dependsOn names that input.
void TestCalcQuantities::dependsOnMatchesTheFormulas()
{
    const RecordingIo defaults;
    const auto before = resultsFor(defaults);
    std::array<InputSet, quantityCount> moved{};
    for (const auto& input : designQuantities()) {
        if (!isInput(input.quantity))
            continue;
        RecordingIo changed;
        changed.set(input.quantity, input.defaultValue * 1.1);
        const auto after = resultsFor(changed);
        for (const auto& result : designQuantities()) {
            const std::size_t r = std::size_t(result.quantity);
            if (!isInput(result.quantity) && after[r] != before[r])
                moved[r] = InputSet(moved[r] | inputBit(input.quantity));
        }
    }
    for (const auto& result : designQuantities()) {
        if (isInput(result.quantity))
            continue;
        QCOMPARE(text(result.symbol) + QStringLiteral(": ") + symbolsOf(result.dependsOn).join(u' '),
                 text(result.symbol) + QStringLiteral(": ") + symbolsOf(moved[std::size_t(result.quantity)]).join(u' '));
    }
}

QTEST_GUILESS_MAIN(TestCalcQuantities)
#include "tst_calc_quantities.moc"
