#pragma once

#include <QApplication>

// The application object. Handlers report their own errors; this is the last
// line: nothing may unwind through Qt's event loop, so whatever escapes an
// event is reported with the application's error dialog.
class KelvaneApplication : public QApplication {
    Q_OBJECT

public:
    KelvaneApplication(int& argc, char** argv);
    // The name windows and dialogs carry; the program file is "kelvane".
    static QString displayName() { return QStringLiteral("Kelvane"); }
    bool notify(QObject* receiver, QEvent* event) override;
};
