#include "controls/beep.h"

#include <QApplication>

#include <utility>

namespace kelvane {

namespace {
BeepHook& installedHook()
{
    static BeepHook hook;
    return hook;
}
} // namespace

void beep()
{
    if (const BeepHook& hook = installedHook())
        hook();
    else
        QApplication::beep();
}

BeepHook setBeepHook(BeepHook hook)
{
    return std::exchange(installedHook(), std::move(hook));
}

} // namespace kelvane
