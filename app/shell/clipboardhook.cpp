#include "app/shell/clipboardhook.h"

#include "app/shell/services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace kelvane {

void putOnClipboard(std::unique_ptr<QMimeData> data)
{
    if (!data)
        return;
    if (const auto& replacement = services().putOnClipboard) {
        replacement(std::move(data));
        return;
    }
    // The clipboard takes ownership.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace kelvane
