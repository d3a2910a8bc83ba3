#pragma once

#include <QString>

namespace kelvane::test {

// The NEC-2 check plugin file that a program in programFolder loads, looked
// for the way the program looks (pluginDirectories()); empty when none loads.
// The file's canonical path.
QString necPluginLoadedFrom(const QString& programFolder);

} // namespace kelvane::test
