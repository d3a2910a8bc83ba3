// Text through the report's RTF writer and back through the tests' RTF reader:
// any text, every UTF-16 unit included (control characters, lone surrogates),
// reads back the same, whole or in any range, in one run of formatting or in
// many.
//
// Input: byte 0 asks for a range (bit 0) and for changing formats (bit 1);
// bytes 1 and 2 place the range's ends; from byte 3 on, pairs of bytes are the
// text's UTF-16 units, low byte first.

#include "app/report/rtfwriter.h"
#include "tests/report/rtfreader.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& text, const QByteArray& rtf)
{
    QByteArray units;
    for (const QChar c : text)
        units += QByteArray::number(c.unicode(), 16) + ' ';
    std::fprintf(stderr, "RTF round trip: %s\n  text units %s\n  rtf %s\n", what, units.constData(), rtf.constData());
    std::abort();
}

// The tests' reader gives a line break (\line) as "\n", as it does a paragraph end.
QString asRead(QString text)
{
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QList<QTextCharFormat> formats()
{
    QList<QTextCharFormat> list(5);
    list[1].setFontWeight(QFont::Bold);
    list[1].setFontUnderline(true);
    list[2].setFontFamilies({QStringLiteral("Courier {New}")});
    list[2].setFontPointSize(7.5);
    list[3].setForeground(QColor(1, 2, 3));
    list[3].setBackground(QColor(250, 240, 230));
    list[4].setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    list[4].setFontItalic(true);
    return list;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool ranged = data[0] & 1;
    const bool formatted = data[0] & 2;
    QString text;
    for (std::size_t i = 3; i + 1 < size; i += 2)
        text += QChar(char16_t(data[i] | (data[i + 1] << 8)));

    // The escaping alone, inside a minimal document: exactly the text.
    const QByteArray escaped = "{\\rtf1\\ansi\\uc1 " + kelvane::report::rtfEscaped(text) + "}";
    const RtfDocument plain = readRtf(escaped);
    if (!plain.ok)
        fail(qPrintable(QStringLiteral("escaped text does not read: ") + plain.error), text, escaped);
    if (plain.text != asRead(text))
        fail("escaped text reads back changed", text, escaped);

    // A document of that text, written whole or from one position to another.
    QTextDocument document;
    QTextCursor cursor(&document);
    if (formatted) {
        static const QList<QTextCharFormat> kinds = formats();
        for (qsizetype at = 0, k = 0; at < text.size(); at += 7, ++k)
            cursor.insertText(text.mid(at, 7), kinds[k % kinds.size()]);
    } else {
        cursor.insertText(text);
    }

    // The document's own characters: its blocks, each end of block one "\n".
    QString content;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            content += QLatin1Char('\n');
        content += block.text();
    }
    const int last = document.characterCount() - 1;
    if (content.size() != last)
        fail("the document's blocks do not add up to its length", text, QByteArray());

    int from = 0;
    int to = -1;
    if (ranged) {
        from = data[1] % (last + 1);
        to = data[2] % (last + 1);
        if (from > to)
            std::swap(from, to);
    }
    const QByteArray rtf = kelvane::report::toRtf(document, from, to);
    if (!std::all_of(rtf.begin(), rtf.end(), [](char c) { return c > 0 && c < 127; }))
        fail("the RTF is not plain ASCII", text, rtf);
    const RtfDocument read = readRtf(rtf);
    if (!read.ok)
        fail(qPrintable(QStringLiteral("the RTF does not read: ") + read.error), text, rtf);
    const QString expected = content.mid(from, (to < 0 ? last : to) - from);
    if (read.text != asRead(expected))
        fail("the document's text reads back changed", text, rtf);
    // A text's own "\n" became an end of block, so every "\n" here is a \par.
    if (read.paragraphs != expected.count(QLatin1Char('\n')))
        fail("another number of paragraphs", text, rtf);
    return 0;
}
