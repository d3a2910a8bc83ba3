#pragma once

#include <QCoreApplication>
#include <QString>

namespace kelvane::designfile {

// The words of this folder, all in one translation context.
inline QString tr(const char* text)
{
    return QCoreApplication::translate("kelvane::designfile", text);
}

} // namespace kelvane::designfile
