#pragma once

#include "app/report/fontparams.h"

#include <QString>
#include <QTextEdit>

namespace kelvane::report {

// A rich-text memo built up line by line, formatted by character ranges and
// copied as rich text. Positions count the characters of Text(), where the
// break after each line is one character; they match the document positions.
class TRichMemo : public QTextEdit {
    Q_OBJECT

public:
    explicit TRichMemo(QWidget* parent = nullptr);

    // Makes the memo hold no lines at all.
    void Clear();
    // Adds one line, as a new paragraph, after the existing text. It carries
    // no formatting of the text before it.
    void AppendLine(const QString& line);
    // Every line followed by "\n"; empty when the memo holds no lines.
    QString Text() const;
    // Gives the `length` characters from `start` every attribute of the record.
    // Parts of the range beyond the text are ignored.
    void SetTextAttributes(int start, int length, const TFontParams& params);
    void SelectAll();
    // Puts the selection on the clipboard as RTF, HTML and plain text,
    // replacing what it held. Without a selection the clipboard is left alone.
    void CopyToClipboard();

private:
    void forgetEmptyLine();

    // An empty document holds either no line or a single empty one.
    bool m_holdsEmptyLine = false;
};

} // namespace kelvane::report
