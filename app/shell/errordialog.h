#pragma once

#include <QString>

namespace kelvane {

// The application's error dialog for an error that leaves an event handler:
// the message, then how to go on; OK (the default) carries on, Abort ends the
// program. Every dialog goes through Services::errorDialog so tests record it.
enum class ErrorChoice { Ok, Abort };

struct ErrorReport {
    QString caption;  // the application's display name, as the window says it
    QString text;     // the full dialog text
};

// The dialog text for an error message.
QString errorDialogText(const QString& message);

// Shows the dialog for the message; on Abort the program ends.
void reportError(const QString& message);

} // namespace kelvane
