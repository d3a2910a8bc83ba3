#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Processes this test started that have not been reaped: once a study has
// ended, none of its engines may be left running.
inline int childProcesses()
{
    int n = 0;
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        // pid (name) state ppid ...
        const QList<QByteArray> rest = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1] == self)
            ++n;
    }
    return n;
}
