/*
 * Feeds engine outputs to readOutput, some as recorded and some damaged on purpose, and compares
 * the feed points or the worded error that comes back. A test pairs an output text with an
 * OutputExpectation that says which feed and which frequencies the deck asked for; the reader has
 * to find them in the text. Outputs that read well are checked by their numbers. Refused ones are
 * table rows, most made by one edit to the same good recording, so the edit alone explains the
 * message.
 */
#include "necsentence.h"
#include "nec/output/outputreader.h"

#include <QFile>
#include <QTest>

using namespace kelvane::nec;

// Lets a table row hold an OutputExpectation: addColumn and QFETCH keep values by meta type. It
// has to stand at global scope and before its first use in the test class.
Q_DECLARE_METATYPE(kelvane::nec::OutputExpectation)

namespace {

// A missing file ends the whole program through qFatal. Returning empty bytes instead would look
// like an engine that wrote nothing, which is a case of its own below.
QByteArray fixture(const QString& name)
{
    // NEC_FIXTURES must be a string literal, because it is joined to the slash at compile time.
    QFile f(QStringLiteral(NEC_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// The deck behind three_frequencies.out: feed on segment 14 of wire 1; 13, 13.5 and 14 MHz.
OutputExpectation threeFrequencies()
{
    // The order of the first two numbers counts: wire, then segment.
    return {1, 14, {13.0, 13.5, 14.0}, {}};
}

// Takes its text by value, so the caller's good copy stays intact for the next row. Every
// occurrence of the pattern is changed, not just the first.
QByteArray replaced(QByteArray text, const QByteArray& from, const QByteArray& to)
{
    // Without this check a pattern that no longer occurs in the fixture would leave the text
    // undamaged, and the row would test something other than its name says.
    if (!text.contains(from))
        qFatal("fixture does not contain %s", from.constData());
    return text.replace(from, to);
}

} // namespace

class TestOutputReader : public QObject {
    Q_OBJECT
private slots:
    void threeFrequenciesInFreeSpace()
    {
        const auto points = readOutput(fixture("three_frequencies.out"), threeFrequencies());
        // A failing QVERIFY2 returns from the test, so the lines below run only when there is a
        // result to look into.
        QVERIFY2(points.ok(), qPrintable(sentence(points.error())));
        QCOMPARE(points->size(), 3);
        const QList<FeedPoint>& p = points.value();
        QCOMPARE(p[0].frequencyMhz, 13.0);
        // QCOMPARE is fuzzy for plain doubles but uses exact equality for complex and optional
        // values. That works here because the literal and the printed decimal name the same number
        // and so convert to the same double.
        QCOMPARE(p[0].impedanceOhm, std::complex<double>(49.082, -102.65));
        QCOMPARE(p[0].efficiencyPercent, std::optional<double>(92.25));
        QCOMPARE(p[1].frequencyMhz, 13.5);
        QCOMPARE(p[1].impedanceOhm, std::complex<double>(60.527, 24.388));
        QCOMPARE(p[1].efficiencyPercent, std::optional<double>(90.39));
        QCOMPARE(p[2].impedanceOhm, std::complex<double>(79.118, 197.20));
        QCOMPARE(p[2].efficiencyPercent, std::optional<double>(87.44));
    }

    void singleFrequenciesOverAverageGround()
    {
        // Two frequency cards, one run each, over a Sommerfeld ground.
        const auto points = readOutput(fixture("average_ground.out"), {1, 14, {14.15, 21.2}, {}});
        QVERIFY2(points.ok(), qPrintable(sentence(points.error())));
        QCOMPARE(points->size(), 2);
        QCOMPARE(points->at(0).impedanceOhm, std::complex<double>(101.41, 274.15));
        QCOMPARE(points->at(1).frequencyMhz, 21.2);
        QCOMPARE(points->at(1).impedanceOhm, std::complex<double>(89.779, -41.180));
        QCOMPARE(points->at(1).efficiencyPercent, std::optional<double>(96.41));
    }

    void windowsLineEndings()
    {
        QByteArray text = fixture("three_frequencies.out");
        // Checks that a carriage return left at the end of a line does not disturb the reading of
        // the lines or of the numbers in them.
        text.replace("\n", "\r\n");
        const auto points = readOutput(text, threeFrequencies());
        QVERIFY2(points.ok(), qPrintable(sentence(points.error())));
        QCOMPARE(points->at(2).impedanceOhm, std::complex<double>(79.118, 197.20));
    }

    void withoutPowerBudget()
    {
        QByteArray text = fixture("three_frequencies.out");
        // The replacement word has the same ten letters' length, so no column moves. A missing
        // efficiency is an empty value in the feed point, not an error.
        text.replace("EFFICIENCY", "EFFICACITY");
        const auto points = readOutput(text, threeFrequencies());
        QVERIFY2(points.ok(), qPrintable(sentence(points.error())));
        QVERIFY(!points->at(0).efficiencyPercent);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<OutputExpectation>("expected");
        QTest::addColumn<QString>("message");
        const QByteArray good = fixture("three_frequencies.out");

        // The file stops inside a number: 6.0527E+0 would still convert, to 6.0527 ohm instead of
        // 60.527, so the frequency must count as incomplete. Quoted lines appear with runs of
        // spaces reduced to one.
        QTest::newRow("truncated") << fixture("truncated.out") << threeFrequencies()
                                   << "nec2c's output ends early, after 1 of 3 frequencies; its last line reads "
                                      "\"1 14 1.0000E+00 0.0000E+00 1.4214E-02 -5.7272E-03 6.0527E+0\".";
        QTest::newRow("engine error on a load card")
            << fixture("load_error.out") << threeFrequencies()
            << "nec2c reported an error: LOADING DATA CARD ERROR, NO SEGMENT HAS AN ITAG = 4";
        // Unlike the load card's message, this one is expected as the last line of an output that
        // ends early, not as a reported engine error.
        QTest::newRow("engine stops on a missing feed segment")
            << fixture("feed_error.out") << threeFrequencies()
            << "nec2c's output ends early, after 0 of 3 frequencies; its last line reads \"NO SEGMENT HAS AN ITAG OF 1\".";
        QTest::newRow("empty") << QByteArray() << threeFrequencies() << "nec2c wrote no output.";
        // The length 13 is three raw bytes, a space, seven letters and two newlines. The quoted
        // line shows neither the raw bytes nor the blank line after it.
        QTest::newRow("binary") << QByteArray("\x01\x02\xff garbage\n\n", 13) << threeFrequencies()
                                << "nec2c's output ends early, after 0 of 3 frequencies; its last line reads \"garbage\".";
        QTest::newRow("impedance not a number")
            << replaced(good, "7.9118E+01  1.9720E+02", "-NAN  1.9720E+02") << threeFrequencies()
            << "nec2c's output is garbled: the feed impedance at 14 MHz reads "
               "\"1 14 1.0000E+00 0.0000E+00 1.7524E-03 -4.3678E-03 -NAN 1.9720E+02 1.7524E-03 -4.3678E-03 8.7619E-04\".";
        // With the reactance gone, ten numbers remain of eleven, and the next one, 1.7524E-03,
        // slides into its place. Reading by position alone would accept it as the reactance.
        QTest::newRow("impedance column missing")
            << replaced(good, "7.9118E+01  1.9720E+02", "7.9118E+01") << threeFrequencies()
            << "nec2c's output is garbled: the feed impedance at 14 MHz reads "
               "\"1 14 1.0000E+00 0.0000E+00 1.7524E-03 -4.3678E-03 7.9118E+01 1.7524E-03 -4.3678E-03 8.7619E-04\".";
        QTest::newRow("frequency garbled") << replaced(good, "FREQUENCY : 1.3500E+01", "FREQUENCY : 1.35O0E+01")
                                           << threeFrequencies() << "nec2c's output is garbled: a frequency reads \"1.35O0E+01\".";
        QTest::newRow("efficiency garbled") << replaced(good, "90.39 Percent", "9O.39 Percent") << threeFrequencies()
                                            << "nec2c's output is garbled: the efficiency at 13.5 MHz reads \"9O.39\".";
        // The edit puts a second 13.5 MHz heading straight after the first, which then has no
        // impedance. The expectation lists 13.5 twice so that the number of frequencies does not
        // give the error away first.
        QTest::newRow("a frequency without its impedance")
            << replaced(good, "1.3500E+01 MHz", "1.3500E+01 MHz\n FREQUENCY : 1.3500E+01 MHz") << OutputExpectation{1, 14, {13, 13.5, 13.5, 14}, {}}
            << "nec2c reported no feed impedance at 13.5 MHz.";
        QTest::newRow("fewer frequencies than asked") << good << OutputExpectation{1, 14, {13, 13.5, 14, 14.5}, {}}
                                                      << "nec2c reported 3 frequencies where 4 were asked for.";
        // Three frequencies are asked for and three reported, so only comparing their values can
        // find the difference.
        QTest::newRow("other frequencies than asked") << good << OutputExpectation{1, 14, {13, 13.6, 14}, {}}
                                                      << "nec2c reported 13.5 MHz where 13.6 MHz was asked for.";
        QTest::newRow("another segment than the feed")
            << good << OutputExpectation{1, 13, {13, 13.5, 14}, {}}
            << "nec2c reported the impedance of segment 14 of wire 1, not of the feed (segment 13 of wire 1).";
        // The three frequencies are complete, yet the output is refused: the run time line is what
        // shows that the engine reached its end.
        QTest::newRow("no end of run") << replaced(good, "TOTAL RUN TIME", "TOTAL RUN") << threeFrequencies()
                                       << "nec2c's output ends early, after 3 of 3 frequencies; its last line reads \"TOTAL RUN: 0 msec\".";
    }

    void refused()
    {
        QFETCH(QByteArray, text);
        QFETCH(OutputExpectation, expected);
        QFETCH(QString, message);
        const auto points = readOutput(text, expected);
        QVERIFY(!points.ok());
        // The whole sentence is compared, with its numbers and quoted line, so rewording a message
        // means changing its row too.
        QCOMPARE(sentence(points.error()), message);
    }
};

QTEST_APPLESS_MAIN(TestOutputReader)
#include "tst_outputreader.moc"
