#pragma once

#include <memory>

class QMimeData;
class QTextCursor;

namespace kelvane::report {

// The selected text of the cursor in the forms other programs paste: RTF,
// HTML and plain text (paragraphs joined by "\n", no break after the last).
std::unique_ptr<QMimeData> richTextMimeData(const QTextCursor& selection);

} // namespace kelvane::report
