#include "app/shell/clipboardhook.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace kelvane {

namespace {

ClipboardHook& currentHook()
{
    static ClipboardHook hook;
    return hook;
}

} // namespace

void putOnClipboard(std::unique_ptr<QMimeData> data)
{
    if (!data)
        return;
    if (const ClipboardHook& hook = currentHook()) {
        hook(std::move(data));
        return;
    }
    // The clipboard takes ownership.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

ClipboardHook setClipboardHook(ClipboardHook hook)
{
    return std::exchange(currentHook(), std::move(hook));
}

} // namespace kelvane
