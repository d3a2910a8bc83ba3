#pragma once

#include <QCoreApplication>
#include <QString>

namespace kelvane::trapbuilder {

// The words of this folder, all in one translation context.
inline QString tr(const char* text)
{
    return QCoreApplication::translate("kelvane::trapbuilder", text);
}

} // namespace kelvane::trapbuilder
