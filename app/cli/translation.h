#pragma once

#include <QCoreApplication>
#include <QString>

namespace kelvane::cli {

// The words of this folder, all in one translation context.
inline QString tr(const char* text)
{
    return QCoreApplication::translate("kelvane::cli", text);
}

} // namespace kelvane::cli
