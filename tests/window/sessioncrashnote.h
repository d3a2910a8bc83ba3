#pragma once

#include <QByteArray>

// Says on standard error which step of a session was running when the process
// dies part-way, by a signal or by a sanitizer's report, where no failed
// check is left to say it. One at a time; it puts back the handlers it found.
class SessionCrashNote {
public:
    SessionCrashNote();
    ~SessionCrashNote();
    SessionCrashNote(const SessionCrashNote&) = delete;
    SessionCrashNote& operator=(const SessionCrashNote&) = delete;

    // The line written if the process dies from now on.
    void set(const QByteArray& note);
};
