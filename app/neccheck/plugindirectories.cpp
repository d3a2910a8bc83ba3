#include "app/neccheck/plugindirectories.h"

#include <QDir>

namespace kelvane::neccheck {

#ifndef KELVANE_PLUGINDIR_FROM_BINDIR
#define KELVANE_PLUGINDIR_FROM_BINDIR "."
#endif


QStringList pluginDirectories(const QString& applicationDirectory)
{
    const QDir programFolder(applicationDirectory);
    QStringList directories{
        QDir::cleanPath(programFolder.absolutePath()),
        QDir::cleanPath(programFolder.absoluteFilePath(QStringLiteral(KELVANE_PLUGINDIR_FROM_BINDIR))),
    };
    directories.removeDuplicates();
    return directories;
}

} // namespace kelvane::neccheck
