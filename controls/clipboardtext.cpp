#include "controls/clipboardtext.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

namespace kelvane {

namespace {
ClipboardTextHook& installedClipboardHook()
{
    static ClipboardTextHook hook;
    return hook;
}
} // namespace

QString clipboardText()
{
    if (const ClipboardTextHook& hook = installedClipboardHook())
        return hook();
    return QGuiApplication::clipboard()->text();
}

ClipboardTextHook setClipboardTextHook(ClipboardTextHook hook)
{
    return std::exchange(installedClipboardHook(), std::move(hook));
}

} // namespace kelvane
