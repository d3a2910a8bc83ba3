#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelvane::test {

// A program as it ended: its exit code (-1 when it crashed) and what it wrote.
struct TerminalRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program in `folder` as a user starts it from a terminal without any
// display: no X server, no Wayland, no platform chosen for Qt, and no locale
// setting of its own beyond `locale` (LC_ALL and LANG) when one is given.
TerminalRun runInTerminal(const QString& program, const QStringList& arguments, const QString& folder,
                          const QString& locale = {});

} // namespace kelvane::test
