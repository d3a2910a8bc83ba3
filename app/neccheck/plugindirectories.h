#pragma once

#include <QString>
#include <QStringList>

namespace kelvane::neccheck {

// The folders the program's plugins are looked for in, best first: the
// program's own folder (a build tree keeps them there) and the plugin folder
// of an install, found relative to the program so that any prefix works.
QStringList pluginDirectories(const QString& applicationDirectory);

} // namespace kelvane::neccheck
