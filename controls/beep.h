#pragma once

#include <functional>

namespace kelvane {

// The system beep of the entry fields. Everything that beeps goes through here,
// so tests can count beeps instead of hearing them.
void beep();

// Replaces what beep() does; an empty function restores the system beep.
// Returns the hook that was in force. The program and its tests set it through
// their services (app/shell/services.h); this library cannot see those.
using BeepHook = std::function<void()>;
BeepHook setBeepHook(BeepHook hook);

} // namespace kelvane
