/*
 * Reads the decks written for each band back as cards and holds their text to a list of rules,
 * then runs some of them in nec2c. cardsOf splits a deck into mnemonics and fields, named and
 * wiresOf pick out what a check needs, and breaks judges one rule, returning an empty string or
 * the reason it fails. The rules test takes each rule over a set of designs and both bands; other
 * tests look at the loss resistance per band, short outer wires, refusals with their messages, and
 * whether an exported deck answers as the check it came from.
 */
#include "nec/studies/bandcheck.h"
#include "nec/decks/banddeck.h"
#include "nec/decks/deckbatch.h"
#include "nec/decks/portabledecks.h"
#include "necdesigns.h"
#include "necsentence.h"
#include "needengine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace kelvane::nec;

// Lets a Design travel through QVariant, which is how QTest hands a column of a data table to the
// test function.
Q_DECLARE_METATYPE(kelvane::nec::Design)

namespace {

Design over(Design d, Ground g)
{
    d.ground = g;
    return d;
}

// One line of a deck cut at its spaces. Fields stay as text, because some rules are about how a
// number is written (1 against 1.0) and not only about its value.
struct Card {
    QByteArray mnemonic;
    QList<QByteArray> fields;
};

// Empty lines are dropped here, so the rule about them has to look at the raw text. Each single
// space separates: a doubled space leaves an empty field, a leading space an empty mnemonic.
QList<Card> cardsOf(const QByteArray& text)
{
    QList<Card> cards;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        QList<QByteArray> parts = line.split(' ');
        // Braces evaluate their items from left to right, so takeFirst has removed the mnemonic
        // before the rest is copied into fields.
        Card c{parts.takeFirst(), parts};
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

// The tolerance is a share of the larger magnitude: by default 100 and 100.00005 agree, 100 and
// 100.001 do not. Two zeros agree, and NaN agrees with nothing.
bool near(double a, double b, double relative = 1e-6)
{
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

// The designs every rule is checked on: each ground, both bands.
QList<std::pair<QString, Design>> designs()
{
    Design lossless = necdesigns::twentyFifteen();
    lossless.wireConductivity.reset();
    Design shortOuter = necdesigns::twentyFifteen();
    shortOuter.s2M = 0.5;  // a few segments beyond the one beside the trap
    return {{QStringLiteral("20/15 m free space"), necdesigns::twentyFifteen()},
            {QStringLiteral("20/15 m perfect ground"), over(necdesigns::twentyFifteen(), Ground::Perfect)},
            {QStringLiteral("20/15 m average ground"), over(necdesigns::twentyFifteen(), Ground::AverageReal)},
            {QStringLiteral("40/20 m average ground"), over(necdesigns::fortyTwenty(), Ground::AverageReal)},
            {QStringLiteral("lossless wire"), lossless},
            {QStringLiteral("short outer wire"), shortOuter}};
}

// The number of fields of each card that are integers; the rest are real.
int integerFields(const QByteArray& mnemonic)
{
    if (mnemonic == "GW")
        return 2;
    if (mnemonic == "GE")
        return 1;
    // An upper bound for cards that stop early: GN 1 has a single field, and the caller's loop
    // ends with the fields present.
    return 4;  // GN, LD, EX, FR, RP
}

// Each value has a case in breaks and a row in rules_data. A new rule needs both, since the rows
// decide what rules() checks.
enum class Rule {
    CommentsOnlyAtTop,
    NoLeadingSpace,
    ShortLines,
    IntegerFieldsWithoutPoint,
    OnlyPortableCards,
    SweepByFrAndRpClosedByEn,
    MetresWithoutScaling,
    GroundCard,
    TrapsOnOwnWires,
    EqualSegmentsBesideTraps,
    CommentsDescribeTheDeck,
    NothingAfterAFieldList,
};

// Only the y coordinates are kept, since the antenna lies along y. segmentM divides by the number
// of segments, so a wire has to have at least one.
struct Wire {
    int tag = 0;
    int segments = 0;
    double y1 = 0, y2 = 0;
    double segmentM() const { return std::abs(y2 - y1) / segments; }
};

QList<Wire> wiresOf(const QList<Card>& cards)
{
    QList<Wire> wires;
    // The fields of GW are tag, segments, x1, y1, z1, x2, y2, z2 and radius, so the ends along y
    // are at 3 and 6.
    for (const Card& c : named(cards, "GW"))
        wires << Wire{c.fields[0].toInt(), c.fields[1].toInt(), c.fields[3].toDouble(), c.fields[6].toDouble()};
    return wires;
}

// Whether a deck keeps a rule; empty when it does, else what breaks it.
QString breaks(Rule rule, const QByteArray& text, const Design& d, int band)
{
    const QList<Card> cards = cardsOf(text);
    const QList<QByteArray> lines = text.split('\n');
    switch (rule) {
    case Rule::CommentsOnlyAtTop: {
        if (cards.isEmpty() || cards.first().mnemonic != "CM")
            return "the deck does not start with CM";
        // The index of CE, or -1 while the comments are still open. A second CE is caught as a
        // comment after the end.
        qsizetype ce = -1;
        for (qsizetype i = 0; i < cards.size(); ++i) {
            const bool comment = cards[i].mnemonic == "CM" || cards[i].mnemonic == "CE";
            if (ce >= 0 && comment)
                return "a comment card after the comments ended";
            if (!comment && ce < 0)
                return "a card before CE";
            if (cards[i].mnemonic == "CE")
                ce = i;
        }
        return ce >= 0 ? QString() : "no CE";
    }
    case Rule::NoLeadingSpace:
        for (const QByteArray& l : lines)
            if (l.startsWith(' ') || l.startsWith('\t') || l.contains('\r'))
                return "line \"" + l + "\"";
        // A text ending in a newline splits into pieces of which the last is empty. That one is
        // required; an empty piece before it is a blank line inside the deck.
        return lines.last().isEmpty() && !lines.mid(0, lines.size() - 1).contains(QByteArray()) ? QString()
                                                                                                 : "an empty line";
    case Rule::ShortLines:
        for (const QByteArray& l : lines)
            if (l.size() > 80)
                return "line of " + QString::number(l.size()) + " characters";
        return {};
    case Rule::IntegerFieldsWithoutPoint:
        for (const Card& c : cards) {
            if (c.mnemonic == "CM" || c.mnemonic == "CE" || c.mnemonic == "EN")
                continue;
            for (qsizetype i = 0; i < c.fields.size(); ++i) {
                bool ok = false;
                // The position decides the kind of field. The tag of a wire has to read 1 and not
                // 1.0, as toInt accepts no point.
                if (i < integerFields(c.mnemonic)) {
                    c.fields[i].toInt(&ok);
                    if (!ok)
                        return c.mnemonic + " integer field " + QString::number(i + 1) + " reads " + c.fields[i];
                } else {
                    c.fields[i].toDouble(&ok);
                    // A real needs a point or an exponent even when it is whole, so a coordinate
                    // written as 0 fails while 0.0 passes.
                    if (!ok || !(c.fields[i].contains('.') || c.fields[i].contains('e')))
                        return c.mnemonic + " real field " + QString::number(i + 1) + " reads " + c.fields[i];
                }
            }
        }
        return {};
    case Rule::OnlyPortableCards: {
        // A closed list, so an unforeseen card type fails too, not only those named in the test's
        // row.
        const QByteArrayList allowed{"CM", "CE", "GW", "GE", "GN", "LD", "EX", "FR", "RP", "EN"};
        for (const Card& c : cards)
            if (!allowed.contains(c.mnemonic))
                return "card " + c.mnemonic;
        return {};
    }
    case Rule::SweepByFrAndRpClosedByEn: {
        // The engine stops reading at EN, so one in the middle would cut off the cards behind it.
        if (cards.last().mnemonic != "EN" || named(cards, "EN").size() != 1)
            return "EN is not the one last card";
        // RP asks for a pattern and also starts the calculation at the frequencies FR has set,
        // which is why no XQ is needed. It has to be the very next card.
        for (qsizetype i = 0; i < cards.size(); ++i)
            if (cards[i].mnemonic == "FR" && (i + 1 >= cards.size() || cards[i + 1].mnemonic != "RP"))
                return "an FR card without RP after it";
        return named(cards, "FR").isEmpty() ? "no FR" : QString();
    }
    case Rule::MetresWithoutScaling: {
        // The farthest point on either side is the length of a leg. With S1 = 2.279 m and S2 = 0.5
        // m it has to be 2.779; a deck in other units, or one counting on a scaling card, would
        // give another number.
        double tip = 0;
        for (const Wire& w : wiresOf(cards))
            tip = std::max({tip, std::abs(w.y1), std::abs(w.y2)});
        return near(tip, d.s1M + d.s2M) ? QString() : "the wire's end is at " + QString::number(tip);
    }
    case Rule::GroundCard: {
        const QList<Card> gn = named(cards, "GN");
        switch (d.ground) {
        case Ground::FreeSpace:
            // value(0) gives an empty card when GE is missing, so such a deck fails the comparison
            // instead of reading past the list.
            return gn.isEmpty() && named(cards, "GE").value(0).fields == QList<QByteArray>{"0"} ? QString() : "ground in free space";
        case Ground::Perfect:
            return gn.size() == 1 && gn[0].fields.value(0) == "1" ? QString() : "not GN 1";
        case Ground::AverageReal:
            // Fields 4 and 5 are the first reals of GN, the relative permittivity and the
            // conductivity in S/m; the integers take positions 0 to 3.
            return gn.size() == 1 && gn[0].fields.value(0) == "2" && gn[0].fields[4].toDouble() == 13
                           && gn[0].fields[5].toDouble() == 0.005
                       ? QString()
                       : "not GN 2 with the average ground";
        }
        return {};
    }
    case Rule::TrapsOnOwnWires: {
        const QList<Wire> wires = wiresOf(cards);
        int traps = 0;
        const double f = band == 0 ? d.f1Mhz : d.f2Mhz;
        // MHz and uH cancel to plain ohms: Q 100 with 1 uH at 1 MHz gives 100 * 2 pi = 628.3 ohms.
        // The frequency is the band's own, so each deck is held to its own resistance.
        const double r = d.q * 2 * std::numbers::pi * f * d.inductanceUh;
        for (const Card& c : named(cards, "LD")) {
            // LD 5 gives the wire's conductivity and is no trap. Any other load must be LD 1, a
            // parallel RLC, starting at segment 1 of its wire.
            if (c.fields[0] == "5")
                continue;
            // The trap spread over every segment of its wire, each a k-th
            // of it (R/k, L/k, kC): in series, the trap.
            if (c.fields[0] != "1" || c.fields[2] != "1")
                return "LD " + c.fields.join(' ');
            ++traps;
            const int tag = c.fields[1].toInt();
            const int parts = c.fields[3].toInt();
            // The tag has to name exactly one wire and the load has to end on that wire's last
            // segment, so that the whole trap wire is loaded and nothing else.
            int withTag = 0;
            for (const Wire& w : wires)
                if (w.tag == tag) {
                    ++withTag;
                    if (w.segments != parts)
                        return "the trap's wire has " + QString::number(w.segments) + " segments, the load "
                               + QString::number(parts);
                }
            if (withTag != 1)
                return "the trap's tag names " + QString::number(withTag) + " wires";
            // Undoes the spreading before comparing. Over 3 segments, a trap of 300 ohms and 10 pF
            // is written as 100 ohms and 30 pF on each; three times the resistance and a third of
            // the capacitance give the trap back.
            if (!near(c.fields[4].toDouble() * parts, r) || !near(c.fields[5].toDouble() * parts, d.inductanceUh * 1e-6)
                || !near(c.fields[6].toDouble() / parts, d.capacitancePf * 1e-12))
                return "trap values " + c.fields.mid(4).join(' ');
        }
        return traps == 2 ? QString() : QString::number(traps) + " traps";
    }
    case Rule::EqualSegmentsBesideTraps: {
        const QList<Wire> wires = wiresOf(cards);
        for (const Card& c : named(cards, "LD")) {
            if (c.fields[0] != "1")
                continue;
            const int tag = c.fields[1].toInt();
            // Points into wires, which stays unchanged below, so the address can later tell the
            // trap's own wire from the others.
            const Wire* trap = nullptr;
            for (const Wire& w : wires)
                if (w.tag == tag)
                    trap = &w;
            // The neighbours: the wires that end where the trap begins and begin where it ends.
            int neighbours = 0;
            for (const Wire& w : wires) {
                if (&w == trap)
                    continue;
                // Either end may touch, since a wire can be written inward or outward. Ends less
                // than a micrometre apart count as joined.
                for (double end : {w.y1, w.y2})
                    if (std::abs(end - trap->y1) < 1e-6 || std::abs(end - trap->y2) < 1e-6) {
                        ++neighbours;
                        if (!near(w.segmentM(), trap->segmentM(), 1e-6))
                            return "segments of " + QString::number(w.segmentM()) + " m beside a trap segment of "
                                   + QString::number(trap->segmentM()) + " m";
                    }
            }
            // One wire on each side makes two. Fewer means a gap in the antenna or a trap at its
            // tip.
            if (neighbours != 2)
                return "the trap has " + QString::number(neighbours) + " neighbours";
        }
        return {};
    }
    case Rule::CommentsDescribeTheDeck: {
        QByteArray comments;
        // Joining with a space undoes the split, so the text is searched as it was written. With a
        // newline between cards, each phrase has to stand whole within one CM line.
        for (const Card& c : named(cards, "CM"))
            comments += c.fields.join(' ') + '\n';
        // Four decimals, as the deck is expected to print them: 14.15 is looked for as 14.1500
        // MHz.
        const QByteArray f = QByteArray::number(band == 0 ? d.f1Mhz : d.f2Mhz, 'f', 4);
        for (const QByteArray& needed : {QByteArray("Kelvane ") + programVersion().toLatin1(),
                                         "band " + QByteArray::number(band + 1) + " of 2", f + " MHz",
                                         "S1 " + QByteArray::number(d.s1M, 'f', 4) + " m",
                                         "S2 " + QByteArray::number(d.s2M, 'f', 4) + " m", QByteArray("Q ")})
            if (!comments.contains(needed))
                return "the comments do not say \"" + needed + "\"";
        return {};
    }
    case Rule::NothingAfterAFieldList:
        for (const Card& c : cards) {
            if (c.mnemonic == "CM" || c.mnemonic == "CE")
                continue;
            // Each word after the mnemonic has to read as a number. A trailing remark shows up
            // this way, and so does the empty field left by a doubled or trailing space.
            for (const QByteArray& field : c.fields) {
                bool ok = false;
                field.toDouble(&ok);
                if (!ok)
                    return c.mnemonic + " carries \"" + field + "\"";
            }
        }
        return {};
    }
    // Every case above returns, so only a value outside the enum gets here, and it fails rather
    // than passes.
    return "unknown rule";
}

// Returns the engine's output file, or an empty array when the deck cannot be written or the
// engine does not start or finish within two minutes. Those failures leave exitCode as the caller
// set it; a crash gives -1.
QByteArray runEngine(const QByteArray& deck, QTemporaryDir& dir, int* exitCode)
{
    QFile in(dir.filePath("deck.nec"));
    if (!in.open(QIODevice::WriteOnly) || in.write(deck) != deck.size())
        return {};
    // Closing writes out what is still buffered; the engine could otherwise read an incomplete
    // deck.
    in.close();
    QProcess engine;
    engine.setWorkingDirectory(dir.path());
    engine.start(QStringLiteral("nec2c"), {"-i", "deck.nec", "-o", "deck.out"});
    if (!engine.waitForFinished(120000))
        return {};
    *exitCode = engine.exitStatus() == QProcess::NormalExit ? engine.exitCode() : -1;
    QFile out(dir.filePath("deck.out"));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template and has to be
// at global scope.
Q_DECLARE_METATYPE(Rule)

class TestBandDeck : public QObject {
    Q_OBJECT
private slots:
    void lossResistance_data()
    {
        QTest::addColumn<double>("inductanceUh");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("ohm");
        // Q * 2 pi f L, worked out by hand.
        QTest::newRow("1 uH, Q 100, 1 MHz") << 1.0 << 100.0 << 1.0 << 628.3185307;
        // 2.038 * 200 * 14.15 = 5767.54, and times 2 pi that is 36238.52 ohms. The next row
        // differs only in frequency and so grows by 21.2 / 14.15.
        QTest::newRow("2.038 uH, Q 200, 14.15 MHz") << 2.038 << 200.0 << 14.15 << 36238.52259;
        QTest::newRow("2.038 uH, Q 200, 21.2 MHz") << 2.038 << 200.0 << 21.2 << 54293.75822;
        QTest::newRow("3.371 uH, Q 150, 7.05 MHz") << 3.371 << 150.0 << 7.05 << 22398.50319;
        QTest::newRow("0.5 uH, Q 50, 28.5 MHz") << 0.5 << 50.0 << 28.5 << 4476.769531;
    }

    void lossResistance()
    {
        QFETCH(double, inductanceUh);
        QFETCH(double, q);
        QFETCH(double, mhz);
        QFETCH(double, ohm);
        // The expected values have ten digits, which 1e-9 leaves room for. The default of 1e-6
        // would let a shortened pi such as 3.14159 through.
        QVERIFY2(near(trapLossResistanceOhm(q, inductanceUh, mhz), ohm, 1e-9),
                 qPrintable(QString::number(trapLossResistanceOhm(q, inductanceUh, mhz), 'g', 12)));
    }

    void eachBandCarriesItsOwnLoss_data()
    {
        QTest::addColumn<int>("band");
        QTest::newRow("f1") << 0;
        QTest::newRow("f2") << 1;
    }

    // Adds the parts of each trap load back up and compares the sum with the resistance at the
    // band's own frequency. The last check keeps the two apart: with bands at 14.15 and 21.2 MHz,
    // sqrt(f1 f2) is 17.32 MHz, and a resistance taken there differs by about 18 percent from
    // either band's, far beyond the 1e-3 allowed.
    void eachBandCarriesItsOwnLoss()
    {
        QFETCH(int, band);
        const Design d = necdesigns::twentyFifteen();
        const auto decks = portableDecks(d);
        QVERIFY2(decks.ok(), qPrintable(sentence(decks.error())));
        QCOMPARE(decks->size(), 2);
        const double f = band == 0 ? d.f1Mhz : d.f2Mhz;
        QCOMPARE(decks->at(band).band, band);
        const QList<Card> loads = named(cardsOf(decks->at(band).text), "LD");
        int traps = 0;
        for (const Card& c : loads)
            if (c.fields[0] == "1") {
                ++traps;
                // Spread over the trap's segments, each a part of the resistance.
                const int parts = c.fields[3].toInt() - c.fields[2].toInt() + 1;
                QVERIFY(near(c.fields[4].toDouble() * parts, trapLossResistanceOhm(d.q, d.inductanceUh, f)));
            }
        QCOMPARE(traps, 2);
        // The one resistance at f0 of the old decks is neither band's.
        QVERIFY(!near(trapLossResistanceOhm(d.q, d.inductanceUh, f), d.trapLossResistanceOhm(), 1e-3));
    }

    void rules_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::newRow("comment cards only at the top") << Rule::CommentsOnlyAtTop;
        QTest::newRow("no card starts with a space") << Rule::NoLeadingSpace;
        QTest::newRow("no line longer than 80 characters") << Rule::ShortLines;
        QTest::newRow("integer fields without a point") << Rule::IntegerFieldsWithoutPoint;
        QTest::newRow("no SY, XQ, GS or GX") << Rule::OnlyPortableCards;
        QTest::newRow("FR and RP, closed by EN") << Rule::SweepByFrAndRpClosedByEn;
        QTest::newRow("metres, unscaled") << Rule::MetresWithoutScaling;
        QTest::newRow("GN 2 over real ground") << Rule::GroundCard;
        QTest::newRow("traps as LD 1 spread over their own wires by tag") << Rule::TrapsOnOwnWires;
        QTest::newRow("equal segments on both sides of each trap") << Rule::EqualSegmentsBesideTraps;
        QTest::newRow("comments give design, band and version") << Rule::CommentsDescribeTheDeck;
        QTest::newRow("no comment after a card") << Rule::NothingAfterAFieldList;
    }

    // A row holds one rule, so a failure is named after it. The message adds the design, the band,
    // the reason and the deck itself.
    void rules()
    {
        QFETCH(Rule, rule);
        for (const auto& [name, design] : designs()) {
            const auto decks = portableDecks(design);
            QVERIFY2(decks.ok(), qPrintable(name + ": " + sentence(decks.error())));
            for (const PortableDeck& deck : decks.value()) {
                const QString why = breaks(rule, deck.text, design, deck.band);
                // Reason and deck go into one arg call, which fills %3 and %4 in a single pass, so
                // a percent sign in the reason is not taken for a placeholder.
                QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("%1, band %2: %3\n%4")
                                                       .arg(name)
                                                       .arg(deck.band + 1)
                                                       .arg(why, QString::fromLatin1(deck.text))));
            }
        }
    }

    void shortOuterWire()
    {
        // However short the outer wire the planner allows, each trap keeps its own
        // wire with segments as long as its own on both sides.
        for (double s2 = 0.2; s2 < 1.5; s2 += 0.01) {
            Design d = necdesigns::twentyFifteen();
            d.s2M = s2;
            BandRun run;
            run.focusMhz = d.f1Mhz;
            const auto deck = writeBandDeck(d, 0, run, DeckUse::Portable);
            // The planner may refuse some of these lengths, which is a valid answer here; the
            // rules apply to the decks that do get written.
            if (!deck.ok())
                continue;
            QVERIFY2(breaks(Rule::TrapsOnOwnWires, deck->deck.text, d, 0).isEmpty(), qPrintable(QString::number(s2)));
            QVERIFY2(breaks(Rule::EqualSegmentsBesideTraps, deck->deck.text, d, 0).isEmpty(), qPrintable(QString::number(s2)));
        }
    }

    // Writes one run in both styles and compares the cards that describe the antenna, in order and
    // to the letter. The cards that start the calculation may differ, the list of frequencies may
    // not.
    void ownRunsDescribeTheSameAntenna()
    {
        // The decks the check runs differ only in how they ask for the results.
        const Design d = over(necdesigns::twentyFifteen(), Ground::AverageReal);
        BandRun run;
        run.sweeps << FrequencySweep::single(14.0);
        run.focusMhz = d.f1Mhz;
        run.patterns << PatternRequest::elevation(true);
        const auto own = writeBandDeck(d, 0, run, DeckUse::OwnRun);
        const auto portable = writeBandDeck(d, 0, run, DeckUse::Portable);
        QVERIFY(own.ok() && portable.ok());
        auto antenna = [](const QByteArray& text) {
            QByteArrayList kept;
            for (const QByteArray& line : text.split('\n'))
                if (line.startsWith("GW") || line.startsWith("GE") || line.startsWith("GN") || line.startsWith("LD")
                    || line.startsWith("EX"))
                    kept << line;
            return kept;
        };
        QCOMPARE(antenna(own->deck.text), antenna(portable->deck.text));
        // XQ on a line of its own marks the own run; OnlyPortableCards does not allow that card.
        QVERIFY(own->deck.text.contains("\nXQ\n"));
        QCOMPARE(own->deck.frequenciesMhz, portable->deck.frequenciesMhz);
    }

    void refused_data()
    {
        QTest::addColumn<Design>("design");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("message");
        Design bad = necdesigns::twentyFifteen();
        bad.q = 0;
        QTest::newRow("invalid design") << bad << 0 << "The trap's Q must be above 0 (it is 0).";
        // Bands count from 0, so 2 is the first index past the end, while the message speaks of
        // bands 1 and 2.
        QTest::newRow("no third band") << necdesigns::twentyFifteen() << 2 << "A deck is written for band 1 or band 2.";
        // Found by fuzzing: positive, but nothing once in ohms.
        Design vanishing = necdesigns::twentyFifteen();
        // Below the smallest normal double (about 2.2e-308) but still above 0, so it gets past the
        // check that the first row tests.
        vanishing.q = 1e-320;
        QTest::newRow("loss resistance too small to write")
            << vanishing << 0
            << "The trap's values (L, C and its loss resistance Q 2 pi f L at 14.15 MHz) are too small or too large "
               "to write into a deck.";
        Design tinyCapacitor = necdesigns::twentyFifteen();
        // 1e-300 pF is 1e-312 F, again positive but below the normal range of a double. Band index
        // 1 makes the message name 21.2 MHz.
        tinyCapacitor.capacitancePf = 1e-300;
        QTest::newRow("capacitor too small to write")
            << tinyCapacitor << 1
            << "The trap's values (L, C and its loss resistance Q 2 pi f L at 21.2 MHz) are too small or too large "
               "to write into a deck.";
    }

    // The run asks for an ordinary frequency, so the design or the band is the cause. Comparing
    // the whole sentence keeps a refusal for another reason from passing.
    void refused()
    {
        QFETCH(Design, design);
        QFETCH(int, band);
        QFETCH(QString, message);
        BandRun run;
        run.focusMhz = 14.0;
        const auto deck = writeBandDeck(design, band, run, DeckUse::Portable);
        QVERIFY(!deck.ok());
        QCOMPARE(sentence(deck.error()), message);
    }

    void exportedDecksRunInTheEngine_data()
    {
        QTest::addColumn<Design>("design");
        QTest::newRow("free space") << necdesigns::twentyFifteen();
        QTest::newRow("average ground") << over(necdesigns::twentyFifteen(), Ground::AverageReal);
    }

    // Builds the decks from the result of a check and feeds them to nec2c through runEngine. Both
    // ways have to arrive at the same impedance at the band's frequency.
    void exportedDecksRunInTheEngine()
    {
        KELVANE_REQUIRE_NEC2C();
        QFETCH(Design, design);
        const auto check = runCheck(design);
        QVERIFY2(check.ok(), qPrintable(sentence(check.error())));
        const auto decks = portableDecks(check.value());
        QVERIFY2(decks.ok(), qPrintable(sentence(decks.error())));
        for (const PortableDeck& deck : decks.value()) {
            // A fresh directory for each deck keeps one band's output from being read as the
            // other's.
            QTemporaryDir dir;
            // Stays at -2 when the engine never finished, so the comparison with 0 below fails.
            int exitCode = -2;
            const QByteArray out = runEngine(deck.text, dir, &exitCode);
            QCOMPARE(exitCode, 0);
            QVERIFY(out.contains("TOTAL RUN TIME"));
            // One input-impedance block for each frequency of the FR cards.
            int frequencies = 0;
            for (const Card& c : named(cardsOf(deck.text), "FR"))
                frequencies += c.fields[1].toInt();
            QCOMPARE(int(out.count("ANTENNA INPUT PARAMETERS")), frequencies);
            QCOMPARE(frequencies, int(deck.deck.frequenciesMhz.size()));
            const auto points = readOutput(out, expectedOutput(deck.deck));
            QVERIFY2(points.ok(), qPrintable(sentence(points.error())));
            // The band's frequency comes last, as the check has it.
            const FeedPoint& ours = check->bands[deck.band].atTarget;
            // For doubles QCOMPARE allows a relative difference of about 1e-12, so the two runs
            // have to agree in the digits the engine prints.
            QCOMPARE(points->last().frequencyMhz, ours.frequencyMhz);
            QCOMPARE(points->last().impedanceOhm.real(), ours.impedanceOhm.real());
            QCOMPARE(points->last().impedanceOhm.imag(), ours.impedanceOhm.imag());
        }
    }
};

QTEST_GUILESS_MAIN(TestBandDeck)
#include "tst_banddeck.moc"
