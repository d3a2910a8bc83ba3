#include "nec/illinois.h"

#include <QTest>

#include <algorithm>
#include <functional>

using kelvane::nec::IllinoisBracket;

using Curve = std::function<double(double)>;
Q_DECLARE_METATYPE(Curve)

class TestIllinois : public QObject {
    Q_OBJECT
private slots:
    void pointsAsked_data()
    {
        QTest::addColumn<Curve>("f");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QList<double>>("points");  // what the bracket asks for, in turn
        QTest::addColumn<QString>("moved");         // the end each answer replaced

        // A zero counts with the positive end, so the root stays where it is.
        QTest::newRow("straight line: the root at once")
            << Curve([](double x) { return 2 * x - 3; }) << 0.0 << 4.0 << QList<double>{1.5, 1.5} << "BB";
        // Plain regula falsi would ask for 1.4 third: b's value halved pulls it across.
        QTest::newRow("convex")
            << Curve([](double x) { return x * x - 2; }) << 0.0 << 2.0
            << QList<double>{1, 4.0 / 3, 16.0 / 11, 65.0 / 46, 2052.0 / 1451} << "AABAA";
        // a stays three times: its value is halved twice.
        QTest::newRow("concave, a stale end")
            << Curve([](double x) { return 1 - 1 / x; }) << 0.5 << 4.0
            << QList<double>{2.5, 1.75, 61.0 / 52, 4657.0 / 5044, 265771.0 / 262288} << "BBBAB";
        QTest::newRow("falling: positive at a")
            << Curve([](double x) { return 1 / x - 1; }) << 0.5 << 4.0
            << QList<double>{2.5, 1.75, 61.0 / 52, 4657.0 / 5044, 265771.0 / 262288} << "BBBAB";
        QTest::newRow("a above b")
            << Curve([](double x) { return x * x - 2; }) << 2.0 << 0.0
            << QList<double>{1, 4.0 / 3, 16.0 / 11, 65.0 / 46, 2052.0 / 1451} << "BBABB";
    }

    void pointsAsked()
    {
        QFETCH(Curve, f);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QList<double>, points);
        QFETCH(QString, moved);
        IllinoisBracket bracket(a, f(a), b, f(b));
        QString ends;
        for (const double expected : std::as_const(points)) {
            const double low = std::min(bracket.a(), bracket.b());
            const double high = std::max(bracket.a(), bracket.b());
            const double width = bracket.width();
            const double x = bracket.next();
            QCOMPARE(x, expected);
            QVERIFY2(low <= x && x <= high, qPrintable(QString::number(x, 'g', 17)));  // never leaves the bracket
            // Another coordinate along the same line comes along to the same place.
            QCOMPARE(bracket.interpolate(3 * bracket.a() + 1, 3 * bracket.b() + 1), 3 * x + 1);
            ends += bracket.take(x, f(x)) == IllinoisBracket::End::A ? u'A' : u'B';
            QVERIFY(bracket.width() <= width);
            QVERIFY((bracket.fa() < 0) != (bracket.fb() < 0));
        }
        QCOMPARE(ends, moved);
    }

    void aStaleEndLosesHalfItsWeightEachTime()
    {
        IllinoisBracket bracket(0.5, -1, 4, 0.75);
        bracket.take(2.5, 0.6);
        QCOMPARE(bracket.fa(), -1.0);  // once is no stale end
        bracket.take(1.75, 3.0 / 7);
        QCOMPARE(bracket.fa(), -0.5);
        bracket.take(61.0 / 52, 9.0 / 61);
        QCOMPARE(bracket.fa(), -0.25);
        QCOMPARE(bracket.a(), 0.5);
        QCOMPARE(bracket.b(), 61.0 / 52);
        // The other end moving ends the run: neither is stale after it.
        bracket.take(0.9, -0.1);
        QCOMPARE(bracket.fb(), 9.0 / 61);
        bracket.take(1.1, 0.05);
        QCOMPARE(bracket.fa(), -0.1);
    }
};

QTEST_APPLESS_MAIN(TestIllinois)
#include "tst_illinois.moc"
