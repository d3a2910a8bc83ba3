#include "app/report/rtfwriter.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cstdint>

namespace kelvane::report {

namespace {

QByteArray number(qsizetype n)
{
    return QByteArray::number(n);
}

class RtfBuilder {
public:
    explicit RtfBuilder(const QTextDocument& document)
        : m_document(document)
    {
        // \deff0 points at the document's own face.
        m_fonts.append(document.defaultFont().family());
    }

    QByteArray build(int from, int to)
    {
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            const int blockStart = block.position();
            if (blockStart >= to)
                break;
            const int separator = blockStart + block.length() - 1;
            if (separator < from)
                continue;
            writeParagraphStart(block);
            for (auto it = block.begin(); !it.atEnd(); ++it)
                writeRun(it.fragment(), from, to);
            if (separator < to)
                m_body += "\\par\n";
        }
        return header() + m_body + "}";
    }

private:
    QByteArray header() const
    {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + number(i) + "\\fnil\\fcharset0 " + rtfEscaped(m_fonts[i]) + ";}";
        out += "}\n{\\colortbl;";
        for (const QColor& c : m_colors)
            out += "\\red" + number(c.red()) + "\\green" + number(c.green()) + "\\blue" + number(c.blue()) + ";";
        out += "}\n";
        return out;
    }

    double defaultPoints() const
    {
        const double points = m_document.defaultFont().pointSizeF();
        // A font sized in pixels has no point size; RTF's own default is 12.
        return points > 0 ? points : 12.0;
    }

    QByteArray halfPoints(double points) const
    {
        return number(qRound(points * 2));
    }

    void writeParagraphStart(const QTextBlock& block)
    {
        // The paragraph level carries the document's face and size, so the
        // paragraph marks of empty lines are as tall as the text around them.
        m_body += "\\pard\\plain\\f0\\fs" + halfPoints(defaultPoints());
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            m_body += "\\qc";
        else if (align & Qt::AlignRight)
            m_body += "\\qr";
        else if (align & Qt::AlignJustify)
            m_body += "\\qj";
        m_body += ' ';
    }

    void writeRun(const QTextFragment& fragment, int from, int to)
    {
        const int start = std::max(from, fragment.position());
        const int end = std::min(to, fragment.position() + fragment.length());
        if (start >= end)
            return;
        const QString text = fragment.text().mid(start - fragment.position(), end - start);
        m_body += '{' + controlWords(fragment.charFormat()) + ' ' + rtfEscaped(text) + '}';
    }

    QByteArray controlWords(const QTextCharFormat& format)
    {
        QByteArray out;
        const QStringList families = format.fontFamilies().toStringList();
        out += "\\f" + number(families.isEmpty() || families.first().isEmpty() ? 0 : fontIndex(families.first()));

        const bool sized = format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0;
        out += "\\fs" + halfPoints(sized ? format.fontPointSize() : defaultPoints());

        if (format.fontWeight() >= QFont::DemiBold)
            out += "\\b";
        if (format.fontItalic())
            out += "\\i";
        if (format.fontUnderline())
            out += "\\ul";
        if (format.fontStrikeOut())
            out += "\\strike";

        const QBrush foreground = format.foreground();
        if (format.hasProperty(QTextFormat::ForegroundBrush) && foreground.style() != Qt::NoBrush)
            out += "\\cf" + number(colorIndex(foreground.color()));
        const QBrush background = format.background();
        if (format.hasProperty(QTextFormat::BackgroundBrush) && background.style() != Qt::NoBrush) {
            // \chcbpat is what current word processors read, \cb what older ones do.
            const QByteArray index = number(colorIndex(background.color()));
            out += "\\chcbpat" + index + "\\cb" + index;
        }

        switch (format.verticalAlignment()) {
        case QTextCharFormat::AlignSuperScript:
            out += "\\super";
            break;
        case QTextCharFormat::AlignSubScript:
            out += "\\sub";
            break;
        default:
            break;
        }
        return out;
    }

    qsizetype fontIndex(const QString& family)
    {
        qsizetype i = m_fonts.indexOf(family);
        if (i < 0) {
            m_fonts.append(family);
            i = m_fonts.size() - 1;
        }
        return i;
    }

    // Entry 0 of the colour table is the reader's automatic colour.
    qsizetype colorIndex(const QColor& color)
    {
        const QColor rgb = color.toRgb();
        for (qsizetype i = 0; i < m_colors.size(); ++i) {
            if (m_colors[i].rgb() == rgb.rgb())
                return i + 1;
        }
        m_colors.append(rgb);
        return m_colors.size();
    }

    const QTextDocument& m_document;
    QStringList m_fonts;
    QList<QColor> m_colors;
    QByteArray m_body;
};

} // namespace

QByteArray toRtf(const QTextDocument& document, int from, int to)
{
    // The last position is the document's closing paragraph mark, which no
    // selection can include.
    const int last = document.characterCount() - 1;
    if (to < 0 || to > last)
        to = last;
    from = std::clamp(from, 0, to);
    return RtfBuilder(document).build(from, to);
}

QByteArray rtfEscaped(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else {
            // Surrogates go out one unit each, as RTF readers expect. The "?"
            // fallback is spelt \'3f as word processors write it: some readers
            // (pandoc among them) lose the character after a bare "?".
            out += "\\u" + QByteArray::number(static_cast<std::int16_t>(u)) + "\\'3f";
        }
    }
    return out;
}

} // namespace kelvane::report
