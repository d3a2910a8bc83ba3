/*
 * Checks that several decks joined into one engine input give the answers each gives alone.
 * deckFor makes decks of different sizes, combineDecks joins them, and splitAnswers deals the
 * points of the one run back out by deck, which needs the combined deck the run was made from.
 * Point counts that do not fit and a single deck are covered without the engine.
 */
#include "nec/decks/deckbatch.h"
#include "nec/engine/runner.h"
#include "necdesigns.h"
#include "necsentence.h"
#include "needengine.h"

#include <QTest>

using namespace kelvane::nec;

namespace {

// The default design with its legs scaled, cut into as many segments as they need.
Deck deckFor(double scale, Ground ground)
{
    Design d = necdesigns::twentyFifteen();
    d.s1M *= scale;
    d.s2M *= scale;
    d.ground = ground;
    // A sweep is start, step and count: 14.15 MHz, a step of 7.05 and 2 points give f1 and f2. A
    // refusal here ends the whole program, as no test could go on without its deck.
    const Outcome<Deck> deck = writeDeck(d, {{d.f1Mhz, d.f2Mhz - d.f1Mhz, 2}});
    if (!deck.ok())
        qFatal("%s", qPrintable(sentence(deck.error())));
    return deck.value();
}

} // namespace

class TestDeckBatch : public QObject {
    Q_OBJECT
private slots:
    void oneRunAnswersAsRunsOneByOne_data()
    {
        QTest::addColumn<int>("ground");
        QTest::newRow("free space") << int(Ground::FreeSpace);
        QTest::newRow("perfect ground") << int(Ground::Perfect);
    }

    // Structures cut differently (their feeds on other segments) answer in one
    // engine run exactly what each answers alone.
    void oneRunAnswersAsRunsOneByOne()
    {
        KELVANE_REQUIRE_NEC2C();
        QFETCH(int, ground);
        const QList<Deck> decks{deckFor(1.0, Ground(ground)), deckFor(0.5, Ground(ground)), deckFor(1.3, Ground(ground))};
        // Makes sure the scales really move the feed; with the same feed segment in each deck, a
        // mix-up between them could go unnoticed.
        QVERIFY(decks[0].feedSegment != decks[1].feedSegment);
        EngineRunner engine;
        const Deck combined = combineDecks(decks);
        // Three decks need two NX cards between them and a single EN at the very end.
        QCOMPARE(combined.text.count("\nNX\n"), 2);
        QVERIFY(combined.text.endsWith("\nEN\n"));
        QCOMPARE(combined.text.count("EN\n"), 1);
        const RunResult together = engine.run(combined);
        QVERIFY2(together.ok(), qPrintable(sentence(together.error)));
        const QList<QList<FeedPoint>> answers = splitAnswers(combined, together.points);
        QCOMPARE(answers.size(), decks.size());
        for (qsizetype i = 0; i < decks.size(); ++i) {
            const RunResult alone = engine.run(decks[i]);
            QVERIFY2(alone.ok(), qPrintable(sentence(alone.error)));
            QCOMPARE(answers[i].size(), alone.points.size());
            for (qsizetype k = 0; k < alone.points.size(); ++k) {
                QCOMPARE(answers[i][k].frequencyMhz, alone.points[k].frequencyMhz);
                QCOMPARE(answers[i][k].impedanceOhm, alone.points[k].impedanceOhm);
                QCOMPARE(answers[i][k].efficiencyPercent, alone.points[k].efficiencyPercent);
            }
        }
    }

    void answersThatDoNotAddUp_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("none") << 0;
        QTest::newRow("one short") << 3;
        QTest::newRow("one too many") << 5;
    }

    void answersThatDoNotAddUp()
    {
        QFETCH(int, points);
        const Deck combined = combineDecks({deckFor(1.0, Ground::FreeSpace), deckFor(0.5, Ground::FreeSpace)});
        QCOMPARE(combined.frequenciesMhz.size(), 4);
        // Two decks of two frequencies expect 4 points. With 0, 3 or 5 the answers cannot be
        // assigned, so nothing is returned rather than a partial split.
        QVERIFY(splitAnswers(combined, QList<FeedPoint>(points)).isEmpty());
    }

    void oneDeckStaysAsItIs()
    {
        const Deck deck = deckFor(1.0, Ground::FreeSpace);
        const Deck combined = combineDecks({deck});
        QCOMPARE(combined.text, deck.text);
        QVERIFY(combined.parts.empty());
        // Without parts, the deck's two points still come back as one group.
        QCOMPARE(splitAnswers(combined, QList<FeedPoint>(2)).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDeckBatch)
#include "tst_deckbatch.moc"
