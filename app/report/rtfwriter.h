#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace kelvane::report {

// RTF 1 text of the characters from position `from` up to (not including)
// position `to` of the document; a negative `to` means the end. Paragraphs
// become \par, each run of equal character format one group carrying its face,
// size, styles, colours and script position. Every character outside printable
// ASCII is written as \uN with a "?" fallback, so the output is plain ASCII.
QByteArray toRtf(const QTextDocument& document, int from = 0, int to = -1);

// Text made safe for an RTF body or font name: \ { } escaped, tab as \tab,
// a line separator as \line, everything else outside printable ASCII as one
// \uN per UTF-16 unit (N the signed 16-bit value) followed by a "?" fallback
// written \'3f.
QByteArray rtfEscaped(const QString& text);

} // namespace kelvane::report
