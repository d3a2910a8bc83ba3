#include "tests/package/pluginlookup.h"

#include "app/neccheck/neccheckplugin.h"
#include "app/neccheck/plugindirectories.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

using kelvane::neccheck::NecCheckPlugin;

namespace kelvane::test {

QString necPluginLoadedFrom(const QString& programFolder)
{
    for (const QString& directory : kelvane::neccheck::pluginDirectories(programFolder)) {
        QPluginLoader loader(QDir(directory).filePath(QStringLiteral("kelvane_necplugin")));
        if (qobject_cast<NecCheckPlugin*>(loader.instance()))
            return QFileInfo(loader.fileName()).canonicalFilePath();
    }
    return QString();
}

} // namespace kelvane::test
