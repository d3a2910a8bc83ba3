#include "app/shell/errordialog.h"

#include "app/shell/services.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

namespace kelvane {
namespace {

ErrorChoice showMessageBox(const ErrorReport& report)
{
    // Over the window the error came from, which gets the focus back after it.
    QMessageBox box(QMessageBox::Critical, report.caption, report.text, QMessageBox::Ok | QMessageBox::Abort,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    // Esc and the title bar's close button mean OK: only Abort ends the program.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Abort) ? ErrorChoice::Abort : ErrorChoice::Ok;
}

} // namespace

QString errorDialogText(const QString& message)
{
    return message + QCoreApplication::translate("kelvane::ErrorDialog",
                                                 ".\n\nPress OK to ignore and risk data corruption.\n"
                                                 "Press Abort to kill the program.");
}

void reportError(const QString& message)
{
    const ErrorReport report{QApplication::applicationDisplayName(), errorDialogText(message)};
    const auto& replacement = services().errorDialog;
    const ErrorChoice choice = replacement ? replacement(report) : showMessageBox(report);
    if (choice == ErrorChoice::Abort)
        std::exit(EXIT_FAILURE); // "kill the program": nothing is saved, so nothing is lost
}

} // namespace kelvane
