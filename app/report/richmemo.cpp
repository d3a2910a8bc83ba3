#include "app/report/richmemo.h"

#include "app/shell/clipboardhook.h"
#include "app/report/richtextmime.h"

#include <QBrush>
#include <QFont>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kelvane::report {

namespace {

// Every attribute the record speaks for is set explicitly, "off" included, so
// merging it over a range overrides what was there and keeps only what the
// record leaves open: the face when it names none, the size when it has none.
QTextCharFormat formatOf(const TFontParams& params)
{
    QTextCharFormat format;
    if (!params.name.isEmpty())
        format.setFontFamilies({params.name});
    if (params.size > 0)
        format.setFontPointSize(params.size);
    format.setForeground(QBrush(params.color));
    format.setFontWeight(params.style.testFlag(TFontParams::fsBold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(params.style.testFlag(TFontParams::fsItalic));
    format.setFontUnderline(params.style.testFlag(TFontParams::fsUnderline));
    format.setFontStrikeOut(params.style.testFlag(TFontParams::fsStrikeOut));
    // An empty brush is "no background" and, unlike a missing one, replaces a
    // background the range had.
    format.setBackground(params.hasBackground ? QBrush(params.backgroundColor) : QBrush(Qt::NoBrush));
    switch (params.scriptPosition) {
    case TFontParams::ScriptPosition::Normal:
        format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        break;
    case TFontParams::ScriptPosition::Superscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        break;
    case TFontParams::ScriptPosition::Subscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        break;
    }
    return format;
}

} // namespace

TRichMemo::TRichMemo(QWidget* parent)
    : QTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, &TRichMemo::forgetEmptyLine);
}

void TRichMemo::forgetEmptyLine()
{
    if (document()->isEmpty())
        m_holdsEmptyLine = false;
}

void TRichMemo::Clear()
{
    clear();
    m_holdsEmptyLine = false;
}

void TRichMemo::AppendLine(const QString& line)
{
    QTextDocument* doc = document();
    const bool first = doc->isEmpty() && !m_holdsEmptyLine;
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // Explicit plain formats: the cursor would otherwise hand the new line the
    // format of the text before it.
    if (first) {
        cursor.setBlockFormat(QTextBlockFormat());
        cursor.setBlockCharFormat(QTextCharFormat());
    } else {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    cursor.insertText(line, QTextCharFormat());
    cursor.endEditBlock();
    if (doc->isEmpty())
        m_holdsEmptyLine = true;
}

QString TRichMemo::Text() const
{
    const QTextDocument* doc = document();
    if (doc->isEmpty() && !m_holdsEmptyLine)
        return {};
    QString text;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        text += block.text() + u'\n';
    return text;
}

void TRichMemo::SetTextAttributes(int start, int length, const TFontParams& params)
{
    QTextDocument* doc = document();
    // The closing paragraph mark of the document is no character of the text.
    const int last = doc->characterCount() - 1;
    const int from = std::max(start, 0);
    const int to = int(std::min<qint64>(qint64(start) + std::max(length, 0), last));
    if (from >= to)
        return;

    QTextCursor cursor(doc);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(formatOf(params));
}

void TRichMemo::SelectAll()
{
    selectAll();
}

void TRichMemo::CopyToClipboard()
{
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection())
        return;
    kelvane::putOnClipboard(kelvane::report::richTextMimeData(selection));
}

} // namespace kelvane::report
