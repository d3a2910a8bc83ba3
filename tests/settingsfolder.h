#pragma once

#include <QSettings>
#include <QString>

// What the program keeps between sessions (the band plan, where the windows
// stood) goes, under a test, to a folder of the test's own, never the user's.
inline void keepSettingsIn(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
