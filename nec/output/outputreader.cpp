#include "nec/output/outputreader.h"

#include "nec/output/outputtext.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kelvane::nec {

namespace {

using outputtext::number;
using outputtext::integer;
using outputtext::tokens;
using outputtext::quoted;

using FeedPointsResult = Outcome<QList<FeedPoint>>;

// After "LABEL :" or "LABEL =", the first token.
QByteArrayView valueAfter(QByteArrayView line, char sign)
{
    const qsizetype at = line.indexOf(sign);
    const QList<QByteArrayView> t = tokens(line.sliced(at + 1));
    return t.isEmpty() ? QByteArrayView() : t.first();
}

struct Block {
    double printedMhz = 0;
    std::optional<std::complex<double>> impedance;
    std::optional<double> efficiency;
};

} // namespace

FeedPointsResult readOutput(QByteArrayView text, const OutputExpectation& expected)
{
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines << line;
        start = end + 1;
    }

    // The engine stops at an error with a line that names it, usually followed by
    // the offending detail; report those in its own words.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("ERROR"))
            continue;
        QString message = quoted(lines[i]);
        for (qsizetype j = i + 1; j < lines.size(); ++j)
            if (!quoted(lines[j]).isEmpty()) {
                message += QStringLiteral(" ") + quoted(lines[j]);
                break;
            }
        return FeedPointsResult::failure(because(ReasonCode::EngineReportedError, {}, QStringList{message}));
    }

    QByteArrayView lastWords;
    for (qsizetype i = lines.size() - 1; i >= 0 && lastWords.isEmpty(); --i)
        if (!quoted(lines[i]).isEmpty())
            lastWords = lines[i];

    QList<Block> blocks;
    bool finished = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArrayView trimmed = lines[i].trimmed();
        if (trimmed.startsWith("FREQUENCY :") || trimmed.startsWith("FREQUENCY:")) {
            const QByteArrayView token = valueAfter(trimmed, ':');
            const auto f = number(token);
            if (!f)
                return FeedPointsResult::failure(because(ReasonCode::GarbledFrequency, {}, QStringList{quoted(token)}));
            blocks << Block{*f, {}, {}};
        } else if (trimmed.contains("ANTENNA INPUT PARAMETERS")) {
            if (blocks.isEmpty() || blocks.last().impedance)
                return FeedPointsResult::failure(because(ReasonCode::ImpedancesOutOfPlace));
            Block& b = blocks.last();
            // Two heading lines, then one line per source: tag, segment, voltage,
            // current, impedance, admittance (each real and imaginary), power.
            const qsizetype row = i + 3;
            const bool cutOff = row >= lines.size() || (row == lines.size() - 1 && !text.endsWith('\n'));
            if (cutOff)
                break;  // reported below as an early end
            const QList<QByteArrayView> t = tokens(lines[row]);
            const auto tag = t.size() == 11 ? integer(t[0]) : std::nullopt;
            const auto segment = t.size() == 11 ? integer(t[1]) : std::nullopt;
            const auto r = t.size() == 11 ? number(t[6]) : std::nullopt;
            const auto x = t.size() == 11 ? number(t[7]) : std::nullopt;
            if (!tag || !segment || !r || !x)
                return FeedPointsResult::failure(because(ReasonCode::GarbledImpedance, {b.printedMhz}, QStringList{quoted(lines[row])}));
            const int feedSegment = expected.feedSegmentAt(blocks.size() - 1);
            if (*tag != expected.feedTag || *segment != feedSegment)
                return FeedPointsResult::failure(because(ReasonCode::WrongFeedSegment, {double(*segment), double(*tag), double(feedSegment),
                                                                             double(expected.feedTag)}));
            b.impedance = std::complex<double>(*r, *x);
            i = row;
        } else if (trimmed.startsWith("EFFICIENCY")) {
            if (blocks.isEmpty())
                continue;
            const QByteArrayView token = valueAfter(trimmed, '=');
            const auto e = number(token);
            if (!e)
                return FeedPointsResult::failure(
                    because(ReasonCode::GarbledEfficiency, {blocks.last().printedMhz}, QStringList{quoted(token)}));
            blocks.last().efficiency = *e;
        } else if (trimmed.startsWith("TOTAL RUN TIME")) {
            finished = true;
        }
    }

    const qsizetype complete = std::count_if(blocks.begin(), blocks.end(), [](const Block& b) { return b.impedance.has_value(); });
    if (!finished) {
        if (lastWords.isEmpty())
            return FeedPointsResult::failure(because(ReasonCode::NoOutput));
        return FeedPointsResult::failure(because(ReasonCode::OutputEndsEarly,
                                       {double(complete), double(expected.frequenciesMhz.size())},
                                       QStringList{quoted(lastWords)}));
    }
    if (blocks.size() != expected.frequenciesMhz.size())
        return FeedPointsResult::failure(because(ReasonCode::WrongFrequencyCount,
                                       {double(blocks.size()), double(expected.frequenciesMhz.size())}));

    QList<FeedPoint> points;
    for (qsizetype k = 0; k < blocks.size(); ++k) {
        const Block& b = blocks[k];
        const double asked = expected.frequenciesMhz[k];
        // Printed with five significant digits.
        if (!(std::abs(b.printedMhz - asked) <= 1e-4 * asked))
            return FeedPointsResult::failure(because(ReasonCode::WrongFrequency, {b.printedMhz, asked}));
        if (!b.impedance)
            return FeedPointsResult::failure(because(ReasonCode::NoFeedImpedance, {asked}));
        points << FeedPoint{asked, *b.impedance, b.efficiency};
    }
    return points;
}

} // namespace kelvane::nec
