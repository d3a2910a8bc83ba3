#include "nec/decks/deckbatch.h"

namespace kelvane::nec {

namespace {

// The deck's text without its closing EN card.
QByteArray withoutEnd(const QByteArray& text)
{
    QByteArray t = text;
    while (t.endsWith('\n'))
        t.chop(1);
    if (t.endsWith("\nEN"))
        t.chop(2);
    else if (t == "EN")
        t.clear();
    return t;
}

} // namespace

Deck combineDecks(const QList<Deck>& decks)
{
    // A deck of several stays one part here, so that splitAnswers() gives one
    // answer for each deck it was handed.
    if (decks.size() == 1 && decks.first().parts.empty())
        return decks.first();
    Deck combined;
    if (decks.isEmpty())
        return combined;
    combined.design = decks.first().design;
    combined.plan = decks.first().plan;
    combined.lengths = decks.first().lengths;
    combined.feedTag = decks.first().feedTag;
    combined.feedSegment = decks.first().feedSegment;
    for (qsizetype i = 0; i < decks.size(); ++i) {
        combined.text += withoutEnd(decks[i].text);
        combined.text += i + 1 < decks.size() ? "NX\n" : "EN\n";
        combined.frequenciesMhz += decks[i].frequenciesMhz;
        combined.parts.push_back(decks[i]);
    }
    return combined;
}

namespace {

// Each frequency's feed segment, through decks combined of combined decks.
void addFeedSegments(const Deck& deck, QList<int>& feedSegments)
{
    if (deck.parts.empty()) {
        for (qsizetype i = 0; i < deck.frequenciesMhz.size(); ++i)
            feedSegments << deck.feedSegment;
        return;
    }
    for (const Deck& part : deck.parts)
        addFeedSegments(part, feedSegments);
}

} // namespace

OutputExpectation expectedOutput(const Deck& deck)
{
    OutputExpectation expected{deck.feedTag, deck.feedSegment, deck.frequenciesMhz, {}};
    if (!deck.parts.empty())
        addFeedSegments(deck, expected.feedSegments);
    return expected;
}

QList<QList<FeedPoint>> splitAnswers(const Deck& combined, const QList<FeedPoint>& points)
{
    if (combined.parts.empty())
        return {points};
    QList<QList<FeedPoint>> out;
    qsizetype at = 0;
    for (const Deck& part : combined.parts) {
        const qsizetype n = part.frequenciesMhz.size();
        if (at + n > points.size())
            return {};
        out << points.mid(at, n);
        at += n;
    }
    if (at != points.size())
        return {};
    return out;
}

bool groundIsCheap(Ground ground)
{
    return ground != Ground::AverageReal;
}

} // namespace kelvane::nec
