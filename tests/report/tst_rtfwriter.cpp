#include "app/report/rtfwriter.h"
#include "reportfixture.h"
#include "rtfreader.h"

#include <QApplication>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

using kelvane::report::TRichMemo;

class TestRtfWriter : public QObject {
    Q_OBJECT

private slots:
    void reportTitleAloneIsFormatted();
    void headerAndTables();
    void escaped_data();
    void escaped();
    void textRoundTrip_data();
    void textRoundTrip();
    void range_data();
    void range();
    void runAttributes_data();
    void runAttributes();
};

void TestRtfWriter::reportTitleAloneIsFormatted()
{
    TRichMemo memo;
    const QStringList lines = kelvane::report::reportLines(startupFields(), 50, u'.');
    fillLikeReport(memo, lines);
    const QTextDocument& doc = *memo.document();

    const RtfDocument rtf = readRtf(kelvane::report::toRtf(doc));
    QVERIFY2(rtf.ok, qPrintable(rtf.error));
    QCOMPARE(rtf.text, doc.toPlainText());
    QCOMPARE(rtf.text, lines.join(u'\n'));
    QCOMPARE(rtf.paragraphs, 11);

    const int bodyHalfPoints = qRound(doc.defaultFont().pointSizeF() * 2);
    QVERIFY(bodyHalfPoints != 40);
    int titleRuns = 0;
    for (const RtfRun& run : rtf.runs) {
        const QString where = QStringLiteral("run \"%1\"").arg(run.text);
        if (run.paragraph == 0) {
            ++titleRuns;
            QCOMPARE(run.text, lines.first());
            QCOMPARE(run.halfPoints, 40);
            QVERIFY2(run.bold && run.underline, qPrintable(where));
        } else {
            QCOMPARE(run.halfPoints, bodyHalfPoints);
            QVERIFY2(!run.bold && !run.underline, qPrintable(where));
        }
        QVERIFY2(!run.italic && !run.strike && !run.superscript && !run.subscript && run.background == 0,
                 qPrintable(where));
        QCOMPARE(run.font, 0);
    }
    QCOMPARE(titleRuns, 1);
}

void TestRtfWriter::headerAndTables()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("x"));
    const QByteArray out = kelvane::report::toRtf(doc);

    QVERIFY(out.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    QVERIFY(out.endsWith('}'));
    QVERIFY(std::all_of(out.begin(), out.end(), [](char c) { return uchar(c) < 0x80; }));
    const RtfDocument rtf = readRtf(out);
    QVERIFY2(rtf.ok, qPrintable(rtf.error));
    QCOMPARE(rtf.fonts.value(0), doc.defaultFont().family());
    QCOMPARE(rtf.colors.value(0), QColor()); // the automatic colour
}

void TestRtfWriter::escaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");

    QTest::newRow("plain ASCII") << "Trap 50.0pF" << QByteArray("Trap 50.0pF");
    QTest::newRow("backslash") << "a\\b" << QByteArray("a\\\\b");
    QTest::newRow("braces") << "{x}" << QByteArray("\\{x\\}");
    QTest::newRow("micro sign") << "\u00b5H" << QByteArray("\\u181\\'3fH");
    QTest::newRow("latin-1 letter") << "\u00e9" << QByteArray("\\u233\\'3f");
    QTest::newRow("ohm sign") << "\u2126" << QByteArray("\\u8486\\'3f");
    QTest::newRow("top of the BMP is negative") << "\ufffd" << QByteArray("\\u-3\\'3f");
    QTest::newRow("outside the BMP as two units") << "\U0001F4E1" << QByteArray("\\u-10179\\'3f\\u-8991\\'3f");
    QTest::newRow("digit after an escape") << "\u00b52" << QByteArray("\\u181\\'3f2");
    QTest::newRow("tab") << "a\tb" << QByteArray("a\\tab b");
    QTest::newRow("control character") << "a\x01" "b" << QByteArray("a\\u1\\'3fb");
}

void TestRtfWriter::escaped()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    QCOMPARE(kelvane::report::rtfEscaped(text), rtf);
}

void TestRtfWriter::textRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("escapes") << "C:\\dir {set} \\par not a command";
    QTest::newRow("non-ASCII") << "5 \u00b5H, 50 \u2126, \U0001F4E1 antenna, caf\u00e9";
    QTest::newRow("escape before letters and digits") << "\u00b5abc \u2126123";
    QTest::newRow("paragraphs and spacers") << "title\n \n \nline\n\nlast";
    QTest::newRow("leading and trailing spaces") << "  two before\nafter two  ";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("empty") << "";
}

void TestRtfWriter::textRoundTrip()
{
    QFETCH(QString, text);
    QTextDocument doc;
    doc.setPlainText(text);

    const RtfDocument rtf = readRtf(kelvane::report::toRtf(doc));
    QVERIFY2(rtf.ok, qPrintable(rtf.error));
    QCOMPARE(rtf.text, doc.toPlainText());
}

void TestRtfWriter::range_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // "abc\nde\nfgh": a0 b1 c2 break3 d4 e5 break6 f7 g8 h9, last position 10
    QTest::newRow("whole") << 0 << 10;
    QTest::newRow("inside a line") << 1 << 2;
    QTest::newRow("up to a break") << 1 << 3;
    QTest::newRow("including a break") << 1 << 4;
    QTest::newRow("from a break") << 3 << 6;
    QTest::newRow("across two breaks") << 2 << 8;
    QTest::newRow("empty") << 4 << 4;
}

void TestRtfWriter::range()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("abc\nde\nfgh"));
    QTextCursor cursor(&doc);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);

    const RtfDocument rtf = readRtf(kelvane::report::toRtf(doc, from, to));
    QVERIFY2(rtf.ok, qPrintable(rtf.error));
    QCOMPARE(rtf.text, cursor.selection().toPlainText());
}

void TestRtfWriter::runAttributes_data()
{
    QTest::addColumn<QTextCharFormat>("format");
    QTest::addColumn<int>("halfPoints"); // 0: the document's size
    QTest::addColumn<QString>("face");   // empty: the document's face
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("background");

    QTextCharFormat f;
    QTest::newRow("nothing set") << f << 0 << "" << QStringList() << QColor() << QColor();

    f = {};
    f.setFontPointSize(11.5);
    QTest::newRow("half-point size") << f << 23 << "" << QStringList() << QColor() << QColor();

    f = {};
    f.setFontFamilies({QStringLiteral("Courier {New}")});
    QTest::newRow("face with braces") << f << 0 << "Courier {New}" << QStringList() << QColor() << QColor();

    f = {};
    f.setFontItalic(true);
    f.setFontStrikeOut(true);
    QTest::newRow("italic, struck out") << f << 0 << "" << QStringList{"i", "strike"} << QColor() << QColor();

    f = {};
    f.setFontWeight(QFont::Bold);
    f.setFontUnderline(true);
    QTest::newRow("bold, underlined") << f << 0 << "" << QStringList{"b", "ul"} << QColor() << QColor();

    f = {};
    f.setForeground(QColor(1, 2, 3));
    f.setBackground(QColor(250, 240, 230));
    QTest::newRow("colours") << f << 0 << "" << QStringList() << QColor(1, 2, 3) << QColor(250, 240, 230);

    f = {};
    f.setBackground(Qt::NoBrush);
    QTest::newRow("empty background brush") << f << 0 << "" << QStringList() << QColor() << QColor();

    f = {};
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    QTest::newRow("superscript") << f << 0 << "" << QStringList{"super"} << QColor() << QColor();

    f = {};
    f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    QTest::newRow("subscript") << f << 0 << "" << QStringList{"sub"} << QColor() << QColor();
}

void TestRtfWriter::runAttributes()
{
    QFETCH(QTextCharFormat, format);
    QFETCH(int, halfPoints);
    QFETCH(QString, face);
    QFETCH(QStringList, flags);
    QFETCH(QColor, color);
    QFETCH(QColor, background);

    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("before "));
    cursor.insertText(QStringLiteral("X"), format);
    cursor.insertText(QStringLiteral(" after"), QTextCharFormat());

    const RtfDocument rtf = readRtf(kelvane::report::toRtf(doc));
    QVERIFY2(rtf.ok, qPrintable(rtf.error));
    QCOMPARE(rtf.text, QStringLiteral("before X after"));
    const int bodyHalfPoints = qRound(doc.defaultFont().pointSizeF() * 2);

    for (const RtfRun& run : rtf.runs) {
        const bool x = run.text == u'X';
        QCOMPARE(run.halfPoints, x && halfPoints ? halfPoints : bodyHalfPoints);
        QCOMPARE(rtf.fonts.value(run.font), x && !face.isEmpty() ? face : doc.defaultFont().family());
        QCOMPARE(run.bold, x && flags.contains("b"));
        QCOMPARE(run.italic, x && flags.contains("i"));
        QCOMPARE(run.underline, x && flags.contains("ul"));
        QCOMPARE(run.strike, x && flags.contains("strike"));
        QCOMPARE(run.superscript, x && flags.contains("super"));
        QCOMPARE(run.subscript, x && flags.contains("sub"));
        QCOMPARE(rtf.colors.value(run.color), x ? color : QColor());
        QCOMPARE(rtf.colors.value(run.background), x ? background : QColor());
    }
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
