#include "controls/clipboardtext.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

namespace kelvane {

namespace {
ClipboardTextHook& installedHook()
{
    static ClipboardTextHook hook;
    return hook;
}
} // namespace

QString clipboardText()
{
    if (const ClipboardTextHook& hook = installedHook())
        return hook();
    return QGuiApplication::clipboard()->text();
}

ClipboardTextHook setClipboardTextHook(ClipboardTextHook hook)
{
    return std::exchange(installedHook(), std::move(hook));
}

} // namespace kelvane
