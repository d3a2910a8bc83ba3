#include "app/multiband/multibandplugin.h"
#include "app/neccheck/plugindirectories.h"
#include "app/shell/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QStringList>

namespace kelvane::multiband {

MultibandPlugin* loadMultibandPlugin(QString* error)
{
    const QString& instead = services().necPluginDirectory;
    const QStringList directories = instead.isEmpty() ? kelvane::neccheck::pluginDirectories(QCoreApplication::applicationDirPath())
                                                      : QStringList{instead};
    QStringList errors;
    for (const QString& directory : directories) {
        // The loader adds the platform's prefix and suffix to the name.
        QPluginLoader loader(QDir(directory).filePath(QStringLiteral("kelvane_multibandplugin")));
        if (auto* plugin = qobject_cast<MultibandPlugin*>(loader.instance()))
            return plugin;
        errors << loader.errorString();
    }
    if (error)
        *error = errors.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace kelvane::multiband
