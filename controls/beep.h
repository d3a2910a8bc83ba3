#pragma once

#include <functional>

namespace kelvane {

// The system beep of the entry fields. Everything that beeps goes through here,
// so tests can count beeps instead of hearing them.
void beep();

// Replaces what beep() does; an empty function restores the system beep.
// Returns the hook that was in force.
using BeepHook = std::function<void()>;
BeepHook setBeepHook(BeepHook hook);

} // namespace kelvane
