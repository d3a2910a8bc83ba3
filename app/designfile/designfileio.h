#pragma once

#include "app/designfile/designfile.h"

#include <QString>

namespace kelvane::designfile {

// No design file is anywhere near this; a larger one is refused unread.
inline constexpr qint64 largestFile = 1024 * 1024;

// Loads a design file from disk. The problem, when there is one, is a whole
// sentence that names the file.
ReadResult loadDesignFile(const QString& path);

// Writes a design file through a temporary file that replaces the old one only
// once it is complete. Returns the problem as a sentence, or empty on success.
QString saveDesignFile(const QString& path, const DesignFile& file);

} // namespace kelvane::designfile
