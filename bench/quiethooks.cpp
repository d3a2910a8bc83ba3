#include "bench/quiethooks.h"

#include "app/shell/errordialog.h"
#include "controls/beep.h"

namespace bench {

namespace {
HookCounts counts;
} // namespace

void installQuietHooks()
{
    kelvane::setBeepHook([] { ++counts.beeps; });
    kelvane::setErrorDialogHook([](const kelvane::ErrorReport&) {
        ++counts.errors;
        return kelvane::ErrorChoice::Ok;
    });
}

const HookCounts& hookCounts()
{
    return counts;
}

} // namespace bench
