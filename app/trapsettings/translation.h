#pragma once

#include <QCoreApplication>
#include <QString>

namespace kelvane::trapsettings {

// The words of this folder, all in one translation context.
inline QString tr(const char* text)
{
    return QCoreApplication::translate("kelvane::trapsettings", text);
}

} // namespace kelvane::trapsettings
