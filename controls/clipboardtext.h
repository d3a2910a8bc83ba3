#pragma once

#include <QString>

#include <functional>

namespace kelvane {

// The text a paste into an entry field takes. Everything that reads the
// clipboard goes through here, so that tests paste what they choose without
// touching the desktop's clipboard.
QString clipboardText();

// Replaces where clipboardText() reads; an empty function restores the system
// clipboard. Returns the hook that was in force. The program and its tests set
// it through their services (app/shell/services.h); this library cannot see those.
using ClipboardTextHook = std::function<QString()>;
ClipboardTextHook setClipboardTextHook(ClipboardTextHook hook);

} // namespace kelvane
