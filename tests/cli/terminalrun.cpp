#include "tests/cli/terminalrun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace kelvane::test {

TerminalRun runInTerminal(const QString& program, const QStringList& arguments, const QString& folder,
                          const QString& locale)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_NUMERIC",
                             "LC_MEASUREMENT", "LC_PAPER"})
        environment.remove(QLatin1String(name));
    if (!locale.isEmpty()) {
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(180000))
        qWarning("%s did not finish", qPrintable(program));
    TerminalRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace kelvane::test
