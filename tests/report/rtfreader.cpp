/*
 * Parses RTF in a single pass over the bytes and collects plain text, formatted runs, fonts and
 * colours. The main loop handles braces and line breaks itself, hands backslashes to
 * controlWord(), which passes named words to apply(), and sends text to character(). Braces save
 * and restore the current state, while the document and the pending run are shared by all groups.
 * Malformed structure ends the parse with ok false and an error holding the byte position.
 */
#include "rtfreader.h"

#include <cctype>

namespace {

struct State {
    RtfRun format;
    int skipUnits = 1; // \ucN
    enum Destination { Text, FontTable, ColorTable, Skip } destination = Text;
};

class Reader {
public:
    explicit Reader(const QByteArray& rtf)
        : m_in(rtf)
    {
    }

    RtfDocument run()
    {
        // Only the prefix is checked and nothing is consumed, so the loop below still sees the
        // opening brace and pushes the first stack entry.
        if (!m_in.startsWith("{\\rtf1"))
            return fail(QStringLiteral("no {\\rtf1 header"));
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                m_stack.append(m_state);
                // Each font entry in its own group starts with an empty name, free of characters
                // left over from before the brace.
                m_fontName.clear();
            } else if (c == '}') {
                ++m_pos;
                if (m_stack.isEmpty())
                    return fail(QStringLiteral("unbalanced }"));
                // Closing a group ends the pending run even when the outer format is equal, so
                // neighbouring runs can have the same attributes.
                flush();
                m_state = m_stack.takeLast();
                // An empty stack means the outermost group has closed; after it only whitespace is
                // accepted.
                if (m_stack.isEmpty() && !m_in.mid(m_pos).trimmed().isEmpty())
                    return fail(QStringLiteral("text after the closing brace"));
            } else if (c == '\\') {
                if (!controlWord())
                    return m_doc;
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks in the source are not text; only \par and \line produce a
                // newline.
                ++m_pos;
            } else {
                ++m_pos;
                character(QChar(uchar(c)));
            }
        }
        if (!m_stack.isEmpty())
            return fail(QStringLiteral("unbalanced {"));
        flush();
        m_doc.ok = true;
        return m_doc;
    }

private:
    RtfDocument fail(const QString& why)
    {
        m_doc.ok = false;
        m_doc.error = why + QStringLiteral(" at byte ") + QString::number(m_pos);
        return m_doc;
    }

    bool controlWord()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_in.size()) {
            fail(QStringLiteral("dangling backslash"));
            return false;
        }
        const char c = m_in[m_pos];
        if (c == '\\' || c == '{' || c == '}') {
            ++m_pos;
            character(QChar(uchar(c)));
            return true;
        }
        if (c == '*') {
            ++m_pos;
            // The rest of this group is dropped, until its closing brace restores the destination
            // of the enclosing one.
            m_state.destination = State::Skip;
            return true;
        }
        if (c == '\'') {
            // The two hex digits are used directly as the character code, with no code page
            // conversion: \'e9 becomes U+00E9.
            const int byte = m_in.mid(m_pos + 1, 2).toInt(nullptr, 16);
            m_pos += 3;
            character(QChar(byte));
            return true;
        }
        if (!std::isalpha(uchar(c))) {
            ++m_pos; // control symbols such as \~ are not used by the writer
            return true;
        }
        QByteArray word;
        while (m_pos < m_in.size() && std::isalpha(uchar(m_in[m_pos])))
            word += m_in[m_pos++];
        bool hasParam = false;
        int param = 0;
        const qsizetype numberStart = m_pos;
        if (m_pos < m_in.size() && (m_in[m_pos] == '-' || std::isdigit(uchar(m_in[m_pos])))) {
            ++m_pos;
            while (m_pos < m_in.size() && std::isdigit(uchar(m_in[m_pos])))
                ++m_pos;
            param = m_in.mid(numberStart, m_pos - numberStart).toInt();
            hasParam = true;
        }
        // One space after a control word belongs to the word. In "\b  x" the first space is eaten
        // and the second is text.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        apply(word, hasParam, param);
        return true;
    }

    void apply(const QByteArray& word, bool hasParam, int param)
    {
        RtfRun& f = m_state.format;
        // Toggle words switch on when bare or non-zero: \b and \b1 turn bold on, \b0 turns it off.
        const bool on = !hasParam || param != 0;
        if (word == "fonttbl") {
            m_state.destination = State::FontTable;
        } else if (word == "colortbl") {
            m_state.destination = State::ColorTable;
        } else if (word == "red" || word == "green" || word == "blue") {
            m_colorSet = true;
            if (word == "red")
                m_color.setRed(param);
            else if (word == "green")
                m_color.setGreen(param);
            else
                m_color.setBlue(param);
        } else if (word == "par") {
            // The run must end here because sameFormat() ignores the paragraph number. The newline
            // goes into the document text but into no run, unlike \line, which passes through
            // character().
            flush();
            m_doc.text += u'\n';
            ++m_doc.paragraphs;
        } else if (word == "line") {
            character(u'\n');
        } else if (word == "tab") {
            character(u'\t');
        } else if (word == "u") {
            character(QChar(char16_t(param < 0 ? param + 65536 : param)));
            // The fallback: \ucN characters, a \'hh escape counting as one.
            for (int i = 0; i < m_state.skipUnits && m_pos < m_in.size(); ++i)
                m_pos += m_in.mid(m_pos, 2) == "\\'" ? 4 : 1;
        } else if (word == "uc") {
            m_state.skipUnits = param;
        } else if (word == "plain") {
            const int paragraph = f.paragraph;
            // Back to the RtfRun defaults, including 24 half-points, which is 12 pt.
            f = RtfRun();
            f.paragraph = paragraph;
        } else if (word == "f") {
            f.font = param;
        } else if (word == "fs") {
            f.halfPoints = param;
        } else if (word == "b") {
            f.bold = on;
        } else if (word == "i") {
            f.italic = on;
        } else if (word == "ul") {
            f.underline = on;
        } else if (word == "ulnone") {
            f.underline = false;
        } else if (word == "strike") {
            f.strike = on;
        } else if (word == "super") {
            f.superscript = true;
            f.subscript = false;
        } else if (word == "sub") {
            f.subscript = true;
            f.superscript = false;
        } else if (word == "nosupersub") {
            f.superscript = f.subscript = false;
        } else if (word == "cf") {
            f.color = param;
        } else if (word == "chcbpat") {
            f.background = param;
        }
        // Anything else (\pard, \ansi, \qc, ...) does not change what is read.
    }

    void character(QChar c)
    {
        switch (m_state.destination) {
        case State::Text:
            // Formatting words only change the state; a run is split here, when the next character
            // arrives under a different format. Changes that cancel out before any text leave no
            // trace.
            if (!m_pending.text.isEmpty() && !sameFormat(m_pending, m_state.format))
                flush();
            if (m_pending.text.isEmpty()) {
                m_pending = m_state.format;
                m_pending.paragraph = m_doc.paragraphs;
                m_pending.text.clear();
            }
            m_pending.text += c;
            m_doc.text += c;
            break;
        case State::FontTable:
            // Names are stored in order of appearance, so a font's index is its position in the
            // table, not the number given by its \f word.
            if (c == u';') {
                m_doc.fonts.append(m_fontName.trimmed());
                m_fontName.clear();
            } else {
                m_fontName += c;
            }
            break;
        case State::ColorTable:
            // In "{\colortbl;\red255\green0\blue0;}" the first semicolon stores an invalid colour
            // at index 0 and the second stores red at index 1, the entry \cf1 refers to.
            if (c == u';') {
                // An entry without components is the automatic colour.
                m_doc.colors.append(m_colorSet ? m_color : QColor());
                m_color = QColor(0, 0, 0);
                m_colorSet = false;
            }
            break;
        case State::Skip:
            break;
        }
    }

    static bool sameFormat(const RtfRun& a, const RtfRun& b)
    {
        return a.halfPoints == b.halfPoints && a.font == b.font && a.bold == b.bold && a.italic == b.italic
            && a.underline == b.underline && a.strike == b.strike && a.superscript == b.superscript
            && a.subscript == b.subscript && a.color == b.color && a.background == b.background;
    }

    void flush()
    {
        // Empty text marks that no run is open, so calling this repeatedly adds nothing.
        if (!m_pending.text.isEmpty())
            m_doc.runs.append(m_pending);
        m_pending = RtfRun();
    }

    // Held by reference: the array must outlive the reader, which readRtf() ensures by finishing
    // within one call.
    const QByteArray& m_in;
    qsizetype m_pos = 0;
    State m_state;
    QList<State> m_stack;
    RtfRun m_pending;
    QString m_fontName;
    QColor m_color = QColor(0, 0, 0);
    bool m_colorSet = false;
    RtfDocument m_doc;
};

} // namespace

RtfDocument readRtf(const QByteArray& rtf)
{
    return Reader(rtf).run();
}
