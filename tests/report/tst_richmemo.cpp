#include "app/shell/services.h"
#include "app/report/richmemo.h"
#include "reportfixture.h"
#include "rtfreader.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>
#include <vector>

using kelvane::report::TFontParams;
using kelvane::report::TRichMemo;

Q_DECLARE_METATYPE(TFontParams)

namespace {

// The format of the character at a document position.
QTextCharFormat formatAt(const QTextDocument& doc, int position)
{
    const QTextBlock block = doc.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (position >= f.position() && position < f.position() + f.length())
            return f.charFormat();
    }
    return {};
}

QStringList blockTexts(const QTextDocument& doc)
{
    QStringList texts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        texts << b.text();
    return texts;
}

TFontParams loudParams()
{
    TFontParams p;
    p.name = QStringLiteral("Loud Face");
    p.size = 33;
    p.color = Qt::red;
    p.style = TFontParams::fsBold | TFontParams::fsItalic | TFontParams::fsUnderline | TFontParams::fsStrikeOut;
    p.hasBackground = true;
    p.backgroundColor = Qt::yellow;
    p.scriptPosition = TFontParams::ScriptPosition::Superscript;
    return p;
}

} // namespace

class TestRichMemo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void appendAndText_data();
    void appendAndText();
    void clearForgetsLinesAndTheirFormat();
    void textIndexIsDocumentPosition();

    void attributesGiveEveryField_data();
    void attributesGiveEveryField();
    void attributesStayInRange_data();
    void attributesStayInRange();
    void titleFormatStaysOnTitle();

    void copyOffersRtfHtmlAndText();
    void copyOfPartOfTheText_data();
    void copyOfPartOfTheText();
    void copyWithoutSelectionLeavesClipboard();
    void rebuiltReportIsCopiedOnce();
    void defaultHookFillsSystemClipboard();

private:
    std::vector<std::unique_ptr<QMimeData>> m_copies;
    std::optional<kelvane::ScopedServices> m_services;
};

void TestRichMemo::init()
{
    m_copies.clear();
    m_services.emplace([this](kelvane::Services& s) {
        s.putOnClipboard = [this](std::unique_ptr<QMimeData> data) { m_copies.push_back(std::move(data)); };
    });
}

void TestRichMemo::cleanup()
{
    m_services.reset();
}

void TestRichMemo::appendAndText_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");

    QTest::newRow("no lines") << QString() << QStringList() << "" << QStringList{""};
    QTest::newRow("first line is first paragraph") << QString() << QStringList{"a"} << "a\n" << QStringList{"a"};
    QTest::newRow("one empty line") << QString() << QStringList{""} << "\n" << QStringList{""};
    QTest::newRow("empty lines") << QString() << QStringList{"", "", "x"} << "\n\nx\n" << QStringList{"", "", "x"};
    QTest::newRow("spacers of one space") << QString() << QStringList{"t", " ", " ", "x"} << "t\n \n \nx\n"
                                          << QStringList{"t", " ", " ", "x"};
    QTest::newRow("after stored text") << "RichMemo1" << QStringList{"a"} << "RichMemo1\na\n"
                                       << QStringList{"RichMemo1", "a"};
    QTest::newRow("non-ASCII") << QString() << QStringList{"\u00b5H \u2126", "\U0001F4E1"}
                               << "\u00b5H \u2126\n\U0001F4E1\n" << QStringList{"\u00b5H \u2126", "\U0001F4E1"};
}

void TestRichMemo::appendAndText()
{
    QFETCH(QString, initial);
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QFETCH(QStringList, paragraphs);

    TRichMemo memo;
    if (!initial.isNull())
        memo.setPlainText(initial);
    for (const QString& line : lines)
        memo.AppendLine(line);

    QCOMPARE(memo.Text(), text);
    QCOMPARE(blockTexts(*memo.document()), paragraphs);
}

void TestRichMemo::clearForgetsLinesAndTheirFormat()
{
    TRichMemo memo;
    memo.setPlainText(QStringLiteral("RichMemo1"));
    fillLikeReport(memo, {"title", " ", "x"});
    memo.AppendLine(QString());

    memo.Clear();
    QCOMPARE(memo.Text(), QString());
    QVERIFY(memo.document()->isEmpty());

    memo.AppendLine(QStringLiteral("again"));
    QCOMPARE(memo.Text(), QStringLiteral("again\n"));
    QCOMPARE(memo.document()->blockCount(), 1);
    const QTextCharFormat f = formatAt(*memo.document(), 0);
    QVERIFY(!f.hasProperty(QTextFormat::FontPointSize));
    QVERIFY(f.fontWeight() < QFont::DemiBold);
    QVERIFY(!f.fontUnderline());
}

// The report formats "the title and its line break" by an index into Text();
// that only works when Text() index n is document position n.
void TestRichMemo::textIndexIsDocumentPosition()
{
    TRichMemo memo;
    fillLikeReport(memo, kelvane::report::reportLines(startupFields(), 50, u'.'));
    const QString text = memo.Text();
    const QTextDocument* doc = memo.document();

    QCOMPARE(text.size(), doc->characterCount());
    for (int i = 0; i < text.size() - 1; ++i) {
        const QChar expected = text[i] == u'\n' ? QChar(QChar::ParagraphSeparator) : text[i];
        QVERIFY2(doc->characterAt(i) == expected, qPrintable(QStringLiteral("position %1").arg(i)));
    }
}

void TestRichMemo::attributesGiveEveryField_data()
{
    QTest::addColumn<bool>("loudBefore");
    QTest::addColumn<TFontParams>("params");
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");
    QTest::addColumn<QColor>("background"); // invalid: none
    QTest::addColumn<int>("script");

    const TFontParams fresh;
    QTest::newRow("fresh record clears what it can")
        << true << fresh << "Loud Face" << 33.0 << QColor(Qt::black) << false << false << false << false << QColor()
        << int(QTextCharFormat::AlignNormal);

    TFontParams title = titleFont();
    QTest::newRow("report title over loud text")
        << true << title << "Loud Face" << 20.0 << QColor(Qt::black) << true << false << true << false << QColor()
        << int(QTextCharFormat::AlignNormal);
    QTest::newRow("report title over plain text")
        << false << title << "" << 20.0 << QColor(Qt::black) << true << false << true << false << QColor()
        << int(QTextCharFormat::AlignNormal);

    TFontParams every;
    every.name = QStringLiteral("Quiet Face");
    every.size = 11.5;
    every.color = QColor(10, 20, 30);
    every.style = TFontParams::fsBold | TFontParams::fsItalic | TFontParams::fsUnderline | TFontParams::fsStrikeOut;
    every.hasBackground = true;
    every.backgroundColor = Qt::green;
    every.scriptPosition = TFontParams::ScriptPosition::Subscript;
    QTest::newRow("every field over plain text")
        << false << every << "Quiet Face" << 11.5 << QColor(10, 20, 30) << true << true << true << true
        << QColor(Qt::green) << int(QTextCharFormat::AlignSubScript);
    QTest::newRow("every field over loud text")
        << true << every << "Quiet Face" << 11.5 << QColor(10, 20, 30) << true << true << true << true
        << QColor(Qt::green) << int(QTextCharFormat::AlignSubScript);

    TFontParams italicSuper;
    italicSuper.style = TFontParams::fsItalic | TFontParams::fsStrikeOut;
    italicSuper.scriptPosition = TFontParams::ScriptPosition::Superscript;
    QTest::newRow("some styles over loud text")
        << true << italicSuper << "Loud Face" << 33.0 << QColor(Qt::black) << false << true << false << true
        << QColor() << int(QTextCharFormat::AlignSuperScript);
}

void TestRichMemo::attributesGiveEveryField()
{
    QFETCH(bool, loudBefore);
    QFETCH(TFontParams, params);
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(QColor, color);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strikeOut);
    QFETCH(QColor, background);
    QFETCH(int, script);

    TRichMemo memo;
    memo.AppendLine(QStringLiteral("abcdef"));
    memo.AppendLine(QStringLiteral("ghijkl"));
    if (loudBefore)
        memo.SetTextAttributes(0, int(memo.Text().size()), loudParams());

    // "cdef", the break, "g"
    memo.SetTextAttributes(2, 6, params);

    const QTextDocument& doc = *memo.document();
    for (int pos : {2, 3, 4, 5, 7}) {
        const QTextCharFormat f = formatAt(doc, pos);
        const QString where = QStringLiteral("position %1").arg(pos);
        const QStringList families = f.fontFamilies().toStringList();
        QCOMPARE(families.value(0), face);
        QCOMPARE(f.fontPointSize(), points);
        QCOMPARE(f.foreground().color(), color);
        QVERIFY2((f.fontWeight() >= QFont::DemiBold) == bold, qPrintable(where));
        QVERIFY2(f.fontItalic() == italic, qPrintable(where));
        QVERIFY2(f.fontUnderline() == underline, qPrintable(where));
        QVERIFY2(f.fontStrikeOut() == strikeOut, qPrintable(where));
        const bool hasBackground = f.background().style() != Qt::NoBrush;
        QVERIFY2(hasBackground == background.isValid(), qPrintable(where));
        if (background.isValid())
            QCOMPARE(f.background().color(), background);
        QCOMPARE(int(f.verticalAlignment()), script);
    }
    // Outside the range nothing changes.
    for (int pos : {0, 1, 8, 12}) {
        const QTextCharFormat f = formatAt(doc, pos);
        QCOMPARE(f.fontPointSize(), loudBefore ? 33.0 : 0.0);
        QCOMPARE(f.fontItalic(), loudBefore);
    }
}

void TestRichMemo::attributesStayInRange_data()
{
    // Text "abc\nde\n": a0 b1 c2 break3 d4 e5
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("bold");

    QTest::newRow("inside a line") << 1 << 1 << QList<int>{1};
    QTest::newRow("across the break") << 2 << 3 << QList<int>{2, 4};
    QTest::newRow("whole text with its last break") << 0 << 7 << QList<int>{0, 1, 2, 4, 5};
    QTest::newRow("running past the end") << 4 << 100 << QList<int>{4, 5};
    QTest::newRow("starting past the end") << 10 << 2 << QList<int>{};
    QTest::newRow("zero length") << 1 << 0 << QList<int>{};
    QTest::newRow("negative length") << 2 << -1 << QList<int>{};
    QTest::newRow("starting before the text") << -1 << 2 << QList<int>{0};
}

void TestRichMemo::attributesStayInRange()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QList<int>, bold);

    TRichMemo memo;
    memo.AppendLine(QStringLiteral("abc"));
    memo.AppendLine(QStringLiteral("de"));
    TFontParams p;
    p.style = TFontParams::fsBold;
    memo.SetTextAttributes(start, length, p);

    for (int pos : {0, 1, 2, 4, 5}) {
        const bool isBold = formatAt(*memo.document(), pos).fontWeight() >= QFont::DemiBold;
        QVERIFY2(isBold == bold.contains(pos), qPrintable(QStringLiteral("position %1").arg(pos)));
    }
    QCOMPARE(memo.Text(), QStringLiteral("abc\nde\n"));
}

// Lines appended after the title was formatted, its line break included, must
// not pick up the title's looks.
void TestRichMemo::titleFormatStaysOnTitle()
{
    TRichMemo memo;
    const QStringList lines = kelvane::report::reportLines(startupFields(), 50, u'.');
    fillLikeReport(memo, lines);
    QCOMPARE(memo.Text(), lines.join(u'\n') + u'\n');

    const QTextDocument& doc = *memo.document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const bool title = b.blockNumber() == 0;
            const QString where = QStringLiteral("line %1").arg(b.blockNumber() + 1);
            QVERIFY2((f.fontWeight() >= QFont::DemiBold) == title, qPrintable(where));
            QVERIFY2(f.fontUnderline() == title, qPrintable(where));
            QVERIFY2(f.fontPointSize() == (title ? 20.0 : 0.0), qPrintable(where));
        }
    }
}

void TestRichMemo::copyOffersRtfHtmlAndText()
{
    TRichMemo memo;
    const QStringList lines = kelvane::report::reportLines(startupFields(), 50, u'.');
    fillLikeReport(memo, lines);
    memo.SelectAll();
    memo.CopyToClipboard();

    QCOMPARE(m_copies.size(), size_t(1));
    const QMimeData& data = *m_copies.front();
    QVERIFY(data.hasFormat(QStringLiteral("text/rtf")));
    QVERIFY(data.hasHtml());
    QVERIFY(data.hasText());

    const QString plain = lines.join(u'\n');
    QCOMPARE(data.text(), plain);

    const RtfDocument rtf = readRtf(data.data(QStringLiteral("text/rtf")));
    QVERIFY2(rtf.ok, qPrintable(rtf.error));
    QCOMPARE(rtf.text, plain);

    // What a program pasting the HTML sees.
    QTextDocument html;
    html.setHtml(data.html());
    QCOMPARE(html.toPlainText(), plain);
    const QTextCharFormat title = html.begin().begin().fragment().charFormat();
    QCOMPARE(title.fontPointSize(), 20.0);
    QVERIFY(title.fontWeight() >= QFont::DemiBold);
    QVERIFY(title.fontUnderline());
    const QTextCharFormat body = html.findBlockByNumber(3).begin().fragment().charFormat();
    QVERIFY(body.fontWeight() < QFont::DemiBold);
    QVERIFY(!body.fontUnderline());
}

void TestRichMemo::copyOfPartOfTheText_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // Text "Title\nsecond line\nthird\n"
    QTest::newRow("inside the title") << 1 << 4;
    QTest::newRow("title with its break") << 0 << 6;
    QTest::newRow("end of title into second line") << 3 << 12;
    QTest::newRow("second line to the end") << 6 << 23;
}

void TestRichMemo::copyOfPartOfTheText()
{
    QFETCH(int, from);
    QFETCH(int, to);

    TRichMemo memo;
    fillLikeReport(memo, {"Title", "second line", "third"});
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    memo.CopyToClipboard();

    QCOMPARE(m_copies.size(), size_t(1));
    const QString expected = memo.Text().mid(from, to - from);
    QCOMPARE(m_copies.front()->text(), expected);
    const RtfDocument rtf = readRtf(m_copies.front()->data(QStringLiteral("text/rtf")));
    QVERIFY2(rtf.ok, qPrintable(rtf.error));
    QCOMPARE(rtf.text, expected);
    for (const RtfRun& run : rtf.runs)
        QCOMPARE(run.bold, run.paragraph == 0 && from < 5);
}

void TestRichMemo::copyWithoutSelectionLeavesClipboard()
{
    TRichMemo memo;
    memo.AppendLine(QStringLiteral("x"));
    memo.CopyToClipboard();
    memo.Clear();
    memo.SelectAll();
    memo.CopyToClipboard();
    QCOMPARE(m_copies.size(), size_t(0));
}

void TestRichMemo::rebuiltReportIsCopiedOnce()
{
    TRichMemo memo;
    const QStringList lines = kelvane::report::reportLines(startupFields(), 50, u'.');
    for (int click = 0; click < 2; ++click) {
        fillLikeReport(memo, lines);
        memo.SelectAll();
        memo.CopyToClipboard();
    }
    QCOMPARE(m_copies.size(), size_t(2));
    QCOMPARE(m_copies.back()->text(), lines.join(u'\n'));
    QCOMPARE(m_copies.back()->data(QStringLiteral("text/rtf")), m_copies.front()->data(QStringLiteral("text/rtf")));
    QCOMPARE(m_copies.back()->html(), m_copies.front()->html());
}

void TestRichMemo::defaultHookFillsSystemClipboard()
{
    const kelvane::ScopedServices systemClipboard([](kelvane::Services& s) { s.putOnClipboard = nullptr; });
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("held before"));

    TRichMemo memo;
    fillLikeReport(memo, {"Title", " ", "body"});
    memo.SelectAll();
    memo.CopyToClipboard();

    const QMimeData* data = clipboard->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), QStringLiteral("Title\n \nbody"));
    QVERIFY(data->hasFormat(QStringLiteral("text/rtf")));
    QVERIFY(data->hasHtml());
}

QTEST_MAIN(TestRichMemo)
#include "tst_richmemo.moc"
