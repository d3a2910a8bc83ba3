#include "bench/quiethooks.h"

#include "app/shell/services.h"

namespace bench {

namespace {
HookCounts counts;
} // namespace

void installQuietHooks()
{
    // In force until the benchmark program ends.
    static const kelvane::ScopedServices quiet([](kelvane::Services& s) {
        s.beep = [] { ++counts.beeps; };
        s.errorDialog = [](const kelvane::ErrorReport&) {
            ++counts.errors;
            return kelvane::ErrorChoice::Ok;
        };
    });
}

const HookCounts& hookCounts()
{
    return counts;
}

} // namespace bench
