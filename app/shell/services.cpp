#include "app/shell/services.h"

#include "controls/beep.h"
#include "controls/clipboardtext.h"
#include "controls/decimalseparator.h"

#include <utility>

namespace kelvane {

namespace {

Services& current()
{
    static Services set;
    return set;
}

// The entry fields beep, paste and read numbers below the application, in a
// library that the Qt Designer plugin uses without it; so they keep their own
// small hooks, and this is the one place that sets them, from the services in force.
void handDownToControls(const Services& set)
{
    setBeepHook(set.beep);
    setClipboardTextHook(set.clipboardText);
    if (set.decimalSeparator)
        setDecimalSeparator(*set.decimalSeparator);
}

} // namespace

const Services& services()
{
    return current();
}

ScopedServices::ScopedServices(const std::function<void(Services&)>& change)
    : m_previous(current())
    , m_previousSeparator(decimalSeparator())
{
    Services changed = current();
    change(changed);
    current() = std::move(changed);
    handDownToControls(current());
}

ScopedServices::~ScopedServices()
{
    current() = std::move(m_previous);
    handDownToControls(current());
    setDecimalSeparator(m_previousSeparator);
}

} // namespace kelvane
