#pragma once

#include <memory>

class QMimeData;

namespace kelvane {

// Everything the program puts on the clipboard goes through here, so tests can
// look at what would have been copied without touching the system clipboard
// (Services::putOnClipboard). The data replaces whatever the clipboard held.
void putOnClipboard(std::unique_ptr<QMimeData> data);

} // namespace kelvane
