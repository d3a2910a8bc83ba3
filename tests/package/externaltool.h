#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kelvane::test {

// A program the test runs, as it ended.
struct ToolRun {
    bool finished = false; // false: did not start, crashed or ran out of time
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool succeeded() const { return finished && exitCode == 0; }
    // What to show when an expectation about the run fails.
    QString report(const QString& what) const;
};

ToolRun runTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                int timeoutMs = 120000);

// The environment of a user who starts the installed program: nothing that
// points into the build tree or at other Qt plugins.
QProcessEnvironment cleanEnvironment();

bool underCi();

} // namespace kelvane::test

// Finds a tool on PATH into `path`; a missing one fails the test under CI,
// where scripts/kelvane.sh has installed every tool, and skips it elsewhere.
#define KELVANE_REQUIRE_TOOL(path, name, package)                                                  \
    const QString path = QStandardPaths::findExecutable(QStringLiteral(name));                      \
    do {                                                                                            \
        if (path.isEmpty()) {                                                                       \
            if (kelvane::test::underCi())                                                           \
                QFAIL(name " is missing: scripts/kelvane.sh installs it with the package " package);   \
            QSKIP(name " is missing (Debian package " package ")");                                 \
        }                                                                                           \
    } while (false)
