#include "app/neccheckplugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace kelvane {
namespace {

QString& pluginDirectory()
{
    static QString directory;
    return directory;
}

} // namespace

void setNecCheckPluginDirectory(const QString& directory)
{
    pluginDirectory() = directory;
}

NecCheckPlugin* loadNecCheckPlugin(QString* error)
{
    const QString directory =
        pluginDirectory().isEmpty() ? QCoreApplication::applicationDirPath() : pluginDirectory();
    // The loader adds the platform's prefix and suffix to the name.
    QPluginLoader loader(QDir(directory).filePath(QStringLiteral("kelvane_necplugin")));
    auto* plugin = qobject_cast<NecCheckPlugin*>(loader.instance());
    if (!plugin && error)
        *error = loader.errorString();
    return plugin;
}

} // namespace kelvane
