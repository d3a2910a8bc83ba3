#pragma once

// Nothing in a benchmark may block on a dialog or sound a beep: both are
// counted instead, so that a run which hit an error can say so.
namespace bench {

struct HookCounts {
    int errors = 0;
    int beeps = 0;
};

void installQuietHooks();
const HookCounts& hookCounts();

} // namespace bench
