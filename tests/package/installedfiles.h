#pragma once

#include <QString>
#include <QStringList>

namespace kelvane::test {

// Every file an install of the application puts under its prefix, relative
// to the prefix; the .deb holds the same under /usr.
inline QStringList installedFiles()
{
    const QString id = QStringLiteral(KELVANE_APP_ID);
    const QString data = QStringLiteral(KELVANE_INSTALL_DATADIR);
    QStringList files{
        QStringLiteral(KELVANE_INSTALL_BINDIR "/" KELVANE_PROGRAM_FILE),
        QStringLiteral(KELVANE_INSTALL_PLUGINDIR "/" KELVANE_NECPLUGIN_FILE),
        QStringLiteral(KELVANE_INSTALL_PLUGINDIR "/" KELVANE_MULTIBANDPLUGIN_FILE),
        data + QStringLiteral("/applications/") + id + QStringLiteral(".desktop"),
        data + QStringLiteral("/metainfo/") + id + QStringLiteral(".metainfo.xml"),
        data + QStringLiteral("/mime/packages/") + id + QStringLiteral(".xml"),
        data + QStringLiteral("/icons/hicolor/scalable/apps/") + id + QStringLiteral(".svg"),
        QStringLiteral(KELVANE_INSTALL_MANDIR "/man1/kelvane.1.gz"),
    };
    for (const QString& size : QStringLiteral(KELVANE_ICON_PNG_SIZES).split(QLatin1Char(','), Qt::SkipEmptyParts))
        files << data + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size) + id + QStringLiteral(".png");
    return files;
}

} // namespace kelvane::test
