#pragma once

#include <QCoreApplication>
#include <QString>

namespace kelvane::buildsheet {

// The words of this folder, all in one translation context.
inline QString tr(const char* text)
{
    return QCoreApplication::translate("kelvane::buildsheet", text);
}

} // namespace kelvane::buildsheet
