#pragma once

#include <functional>
#include <memory>

class QMimeData;

namespace kelvane {

// Everything the program puts on the clipboard goes through here, so tests can
// look at what would have been copied without touching the system clipboard.
// The data replaces whatever the clipboard held.
void putOnClipboard(std::unique_ptr<QMimeData> data);

// Replaces what putOnClipboard() does; the hook takes over the data. An empty
// function restores the system clipboard. Returns the hook that was in force.
using ClipboardHook = std::function<void(std::unique_ptr<QMimeData>)>;
ClipboardHook setClipboardHook(ClipboardHook hook);

} // namespace kelvane
