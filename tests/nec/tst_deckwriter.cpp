/*
 * Checks the deck text written for a whole design by reading it back as numbers and working out
 * each card again from the design. The number of segments is taken from the deck itself;
 * positions, loads, feed and frequencies then have to follow from it, and the plan returned beside
 * the text has to agree. Further tests write a changed design with a plan made earlier, and
 * compare the messages of designs, sweeps and plans that are refused. No engine is run here.
 */
#include "nec/decks/deckwriter.h"
#include "necdesigns.h"
#include "necsentence.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace kelvane::nec;

Q_DECLARE_METATYPE(kelvane::nec::Design)

namespace {

// A deck read back card by card: mnemonic and its fields as numbers.
struct Card {
    QByteArray mnemonic;
    QList<double> fields;
};

QList<Card> cardsOf(const QByteArray& text)
{
    QList<Card> cards;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split(' ');
        Card c{parts.first(), {}};
        // The text of CM is left out, as it is no list of numbers. CE goes through the conversion,
        // so it is expected to stand alone.
        if (c.mnemonic != "CM")
            for (qsizetype i = 1; i < parts.size(); ++i) {
                bool ok = false;
                // A field that does not convert is kept as 0 with a warning, so the fields behind
                // it keep their positions.
                c.fields << parts[i].toDouble(&ok);
                if (!ok)
                    qWarning() << "not a number in" << line;
            }
        cards << c;
    }
    return cards;
}

QList<Card> named(const QList<Card>& cards, const char* mnemonic)
{
    QList<Card> out;
    for (const Card& c : cards)
        if (c.mnemonic == mnemonic)
            out << c;
    return out;
}

// The tolerance is relative, so an expected 0, such as the x of a wire, has to be met exactly.
bool near(double a, double b, double relative = 1e-8)
{
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

Design withGround(Design d, Ground g)
{
    d.ground = g;
    return d;
}

} // namespace

class TestDeckWriter : public QObject {
    Q_OBJECT
private slots:
    void deck_data()
    {
        QTest::addColumn<Design>("design");
        Design perfectWire = necdesigns::twentyFifteen();
        perfectWire.wireConductivity.reset();
        Design thick = necdesigns::twentyFifteen();
        thick.wireDiameterMm = 40;  // longer segments than 1/80 wavelength keep 8 radii
        QTest::newRow("20/15 m free space") << necdesigns::twentyFifteen();
        QTest::newRow("20/15 m perfect ground") << withGround(necdesigns::twentyFifteen(), Ground::Perfect);
        QTest::newRow("20/15 m average ground") << withGround(necdesigns::twentyFifteen(), Ground::AverageReal);
        QTest::newRow("perfectly conducting wire") << perfectWire;
        QTest::newRow("40/20 m average ground") << withGround(necdesigns::fortyTwenty(), Ground::AverageReal);
        QTest::newRow("thick wire") << thick;
    }

    void deck()
    {
        QFETCH(Design, design);
        // 41 points over 15 percent to either side put f1 itself at index 20. For 14.15 MHz the
        // sweep starts at 12.0275 with a step of 0.106125, and 20 steps lead back to 14.15.
        const QList<FrequencySweep> sweeps{FrequencySweep::around(design.f1Mhz, 0.15, 41),
                                           FrequencySweep::single(design.f2Mhz)};
        const auto deck = writeDeck(design, sweeps);
        QVERIFY2(deck.ok(), qPrintable(sentence(deck.error())));
        const QList<Card> cards = cardsOf(deck->text);
        for (const QByteArray& line : deck->text.split('\n'))
            QVERIFY(line.size() <= longestCard);

        // Cards in the order the engine needs: comments, geometry, its end, then program cards.
        QByteArrayList order;
        for (const Card& c : cards)
            order << c.mnemonic;
        QCOMPARE(order.first(), "CM");
        QCOMPARE(order.indexOf("CE"), 1);
        QCOMPARE(order.indexOf("GW"), 2);
        // One CM, one CE and three GW cards fill positions 0 to 4, so GE comes at 5.
        QCOMPARE(order.indexOf("GE"), 5);
        QCOMPARE(order.last(), "EN");

        // Geometry: three collinear wires along y at the height, of the wire's radius.
        const double z = design.ground == Ground::FreeSpace ? 0.0 : design.heightM;
        // From a diameter in mm to a radius in m: 40 mm gives 0.02 m.
        const double radius = design.wireDiameterMm / 2000;
        const QList<Card> gw = named(cards, "GW");
        QCOMPARE(gw.size(), 3);
        const int n1 = int(gw[0].fields[1]);
        // An odd number gives wire 1 a middle segment, which the feed needs to sit on y = 0.
        QCOMPARE(n1 % 2, 1);
        // From the centre of the feed segment to the centre of the trap segment there are n
        // segment lengths, so S1 / n is one of them and the wire runs half a segment past S1. With
        // 5 segments and S1 = 2 m, n is 2, a segment is 1 m and the wire ends at 2.5 m, with
        // centres at -2, -1, 0, 1 and 2.
        const int n = (n1 - 1) / 2;
        const double inner = design.s1M / n;
        const double yEnd = design.s1M + inner / 2;
        const double tip = design.s1M + design.s2M;
        const QList<double> wire1{1, double(n1), 0, -yEnd, z, 0, yEnd, z, radius};
        for (int i = 0; i < 9; ++i)
            QVERIFY2(near(gw[0].fields[i], wire1[i]), qPrintable(QString("GW 1 field %1").arg(i + 1)));
        const int m = int(gw[1].fields[1]);
        // The outer wires start exactly where wire 1 ends, as the engine joins wires by coinciding
        // ends. Wire 3 is wire 2 mirrored in y, with the same number of segments.
        const QList<double> wire2{2, double(m), 0, yEnd, z, 0, tip, z, radius};
        const QList<double> wire3{3, double(m), 0, -yEnd, z, 0, -tip, z, radius};
        for (int i = 0; i < 9; ++i) {
            QVERIFY2(near(gw[1].fields[i], wire2[i]), qPrintable(QString("GW 2 field %1").arg(i + 1)));
            QVERIFY2(near(gw[2].fields[i], wire3[i]), qPrintable(QString("GW 3 field %1").arg(i + 1)));
        }
        QCOMPARE(deck->plan.innerPerSide, n);
        QCOMPARE(deck->plan.outerPerLeg, m);

        // Segmenting: short against the wavelength at f2 (thick wire: 8 radii at least),
        // neighbours alike, the trap segments centred on +-S1 and the feed on y = 0.
        const double outer = (design.s2M - inner / 2) / m;
        // The speed of light in m/us divided by MHz gives metres: 14.14 m at 21.2 MHz, so a thin
        // wire's segments may be up to 0.177 m long.
        const double lambda = 299.792458 / design.f2Mhz;
        QVERIFY(std::max(inner, outer) <= (design.wireDiameterMm < 10 ? lambda / 80 : lambda / 20));
        QVERIFY(std::min(inner, outer) >= 8 * radius);
        QVERIFY(std::max(inner, outer) / std::min(inner, outer) <= 5.0 / 3.0 + 1e-9);
        QVERIFY(n >= 2 && m >= 2);
        QVERIFY(near(yEnd - inner / 2, design.s1M));      // centre of segment n1 (a trap)
        QVERIFY(near(-yEnd + (n + 0.5) * inner, 0, 1));   // centre of segment n+1 (the feed), absolute
        // A relative tolerance cannot measure closeness to 0, so the feed's centre is held to 1e-9
        // m.
        QVERIFY(std::abs(-yEnd + (n + 0.5) * inner) < 1e-9);

        // Ground.
        const QList<Card> ge = named(cards, "GE");
        const QList<Card> gn = named(cards, "GN");
        QCOMPARE(ge.size(), 1);
        switch (design.ground) {
        case Ground::FreeSpace:
            // GE 0 says there is no ground plane. The cases with a ground need GE 1 and a GN card
            // that says which kind.
            QCOMPARE(ge[0].fields, QList<double>{0});
            QVERIFY(gn.isEmpty());
            break;
        case Ground::Perfect:
            QCOMPARE(ge[0].fields, QList<double>{1});
            QCOMPARE(gn.size(), 1);
            QCOMPARE(gn[0].fields, QList<double>{1});
            break;
        case Ground::AverageReal:
            QCOMPARE(ge[0].fields, QList<double>{1});
            QCOMPARE(gn.size(), 1);
            // The zeros hold the integer positions, so that the permittivity and the conductivity
            // land in the real fields.
            QCOMPARE(gn[0].fields, (QList<double>{2, 0, 0, 0, 13, 0.005}));
            break;
        }

        // Loads: a parallel RLC on each trap segment, R from Q at f0; copper on every segment.
        const QList<Card> ld = named(cards, "LD");
        // The geometric mean of the bands, 17.32 MHz for 14.15 and 21.2. This deck covers both
        // bands with one resistance, unlike the decks written for each band.
        const double f0 = std::sqrt(design.f1Mhz * design.f2Mhz);
        const double r = design.q * 2 * std::numbers::pi * f0 * 1e6 * design.inductanceUh * 1e-6;
        QCOMPARE(ld.size(), design.wireConductivity ? 3 : 2);
        for (int k = 0; k < 2; ++k) {
            // The traps sit on the first and the last segment of wire 1, whose centres are at -S1
            // and +S1.
            const int seg = k == 0 ? 1 : n1;
            const QList<double> expected{1, 1, double(seg), double(seg), r, design.inductanceUh * 1e-6,
                                         design.capacitancePf * 1e-12};
            QCOMPARE(ld[k].fields.size(), expected.size());
            for (int i = 0; i < expected.size(); ++i)
                QVERIFY2(near(ld[k].fields[i], expected[i]), qPrintable(QString("LD %1 field %2").arg(k).arg(i + 1)));
        }
        // Tag 0 with segments 0 to 0 means the whole antenna. A wire without a conductivity has no
        // such card, which is why two loads are expected then.
        if (design.wireConductivity)
            QCOMPARE(ld[2].fields, (QList<double>{5, 0, 0, 0, 5.8e7}));

        // Excitation: a 1 V voltage source on the feed segment of tag 1.
        const QList<Card> ex = named(cards, "EX");
        QCOMPARE(ex.size(), 1);
        // After the source type come the tag and the segment, then the voltage as real and
        // imaginary part. Segment n + 1 is the middle one, 3 of 5 for n = 2.
        QCOMPARE(ex[0].fields, (QList<double>{0, 1, double(n + 1), 0, 1, 0}));
        QCOMPARE(deck->feedTag, 1);
        QCOMPARE(deck->feedSegment, n + 1);
        // PT with -1 keeps the engine from printing the currents of the segments.
        QCOMPARE(named(cards, "PT").at(0).fields, (QList<double>{-1, 0, 0, 0}));

        // Frequencies: one card and one run per sweep.
        const QList<Card> fr = named(cards, "FR");
        QCOMPARE(fr.size(), 2);
        QCOMPARE(named(cards, "XQ").size(), 2);
        QCOMPARE(fr[0].fields[1], 41.0);
        QVERIFY(near(fr[0].fields[4], design.f1Mhz * 0.85));
        QVERIFY(near(fr[0].fields[4] + 20 * fr[0].fields[5], design.f1Mhz));
        QCOMPARE(fr[1].fields, (QList<double>{0, 1, 0, 0, design.f2Mhz, 0}));
        // 41 points of the first sweep and 1 of the second, in the order of the sweeps.
        QCOMPARE(deck->frequenciesMhz.size(), 42);
        QVERIFY(near(deck->frequenciesMhz[20], design.f1Mhz));
        QCOMPARE(deck->frequenciesMhz.last(), design.f2Mhz);
    }

    // A plan fixes the numbers of segments, not their lengths. With S1 shortened by a tenth, the
    // same count has to give inner segments shorter by a tenth.
    void aKeptPlanStretchesTheSegments()
    {
        Design d = necdesigns::twentyFifteen();
        const auto plan = planSegments(d);
        QVERIFY(plan.ok());
        d.s1M *= 0.9;
        d.s2M *= 1.1;
        const auto deck = writeDeck(d, plan.value(), {FrequencySweep::single(14.15)});
        QVERIFY2(deck.ok(), qPrintable(sentence(deck.error())));
        QCOMPARE(deck->plan, plan.value());
        QVERIFY(near(deck->lengths.innerM, d.s1M / plan->innerPerSide));
    }

    void refused_data()
    {
        QTest::addColumn<Design>("design");
        QTest::addColumn<QList<FrequencySweep>>("sweeps");
        QTest::addColumn<QString>("message");
        const QList<FrequencySweep> one{FrequencySweep::single(14.15)};
        Design bad = necdesigns::twentyFifteen();
        bad.s2M = std::nan("");
        QTest::newRow("invalid design") << bad << one << "The length S2 from the trap to the end is not a number.";
        // By the limits deck() checks, a segment has to be at least 8 radii, here 0.8 m, and at
        // most 1/20 wavelength, 0.707 m at 21.2 MHz. No length meets both.
        Design thick = necdesigns::twentyFifteen();
        thick.wireDiameterMm = 200;
        QTest::newRow("too thick for a thin wire")
            << thick << one << "The wire (200 mm) is too thick to be modelled as a thin wire at 21.2 MHz.";
        Design stub = necdesigns::twentyFifteen();
        stub.wireDiameterMm = 9;
        stub.s2M = 0.1;
        QTest::newRow("leg too short for its wire")
            << stub << one << "S1 (2.279 m) and S2 (0.1 m) must each be at least 0.12 m for a wire this thick to be modelled as a thin wire.";
        // At 1/80 wavelength, 0.1768 m, 400 m take 2263 segments on each side. With the feed that
        // makes 4527 on wire 1, and the two outer wires bring it to 4549.
        Design huge = necdesigns::twentyFifteen();
        huge.s1M = 400;
        QTest::newRow("too many segments")
            << huge << one << "The antenna is too long against the wavelength at f2 to simulate quickly (it would need 4549 segments, at most 1000 are allowed).";
        QTest::newRow("no frequencies") << necdesigns::twentyFifteen() << QList<FrequencySweep>{}
                                        << "No frequencies to simulate.";
        QTest::newRow("negative frequency") << necdesigns::twentyFifteen()
                                            << QList<FrequencySweep>{FrequencySweep::single(-1)}
                                            << "A frequency to simulate is not a positive number.";
        // The first frequency is fine, but the second, one step further, is infinite.
        QTest::newRow("infinite step") << necdesigns::twentyFifteen()
                                       << QList<FrequencySweep>{{14, std::numeric_limits<double>::infinity(), 2}}
                                       << "A frequency to simulate is not a positive number.";
        // 2001 points in steps of 0.001 end at 16 MHz, so each frequency is valid and the count
        // alone is refused, one above the limit.
        QTest::newRow("too many frequencies") << necdesigns::twentyFifteen()
                                              << QList<FrequencySweep>{{14, 0.001, 2001}}
                                              << "Too many frequencies to simulate at once (2001; at most 2000).";
    }

    void refused()
    {
        QFETCH(Design, design);
        QFETCH(QList<FrequencySweep>, sweeps);
        QFETCH(QString, message);
        const auto deck = writeDeck(design, sweeps);
        QVERIFY(!deck.ok());
        QCOMPARE(sentence(deck.error()), message);
    }

    // Wire 1 would reach 0.08766 m past S1 while the antenna's tip lies at 0.05 m, which leaves
    // the outer wire no length. The plan was made for the longer S2, so this can only be noticed
    // when the deck is written.
    void aKeptPlanThatNoLongerFitsIsRefused()
    {
        Design d = necdesigns::twentyFifteen();
        const auto plan = planSegments(d);
        QVERIFY(plan.ok());
        d.s2M = 0.05;  // shorter than half a trap segment
        const auto deck = writeDeck(d, plan.value(), {FrequencySweep::single(14.15)});
        QVERIFY(!deck.ok());
        QCOMPARE(sentence(deck.error()), QStringLiteral("S2 (0.05 m) is shorter than half the trap's segment (0.08766 m)."));
    }
};

// Needs no application object, as the tests work on values and text and start no process.
QTEST_APPLESS_MAIN(TestDeckWriter)
#include "tst_deckwriter.moc"
