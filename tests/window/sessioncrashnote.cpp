/*
 * Keeps one line of text ready in a static buffer and writes it to standard error when the process
 * dies. set() copies the line in advance, so that the signal handler and the sanitizer's death
 * callback have nothing to do but write it. The constructor puts the handler in place and stores
 * the handlers it finds; the destructor puts those back and empties the note.
 */
#include "sessioncrashnote.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Written from a signal handler: a fixed buffer, filled before anything can
// go wrong, and write() alone.
std::array<char, 1024> note{};
std::size_t noteLength = 0;

void sayNote()
{
#ifdef Q_OS_UNIX
    if (noteLength > 0 && write(STDERR_FILENO, note.data(), noteLength) < 0)
        return;
#endif
}

#ifdef Q_OS_UNIX
constexpr std::array<int, 5> fatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, fatalSignals.size()> previous{};

void onFatalSignal(int signal)
{
    sayNote();
    // The handler that was there before (the test library's, the sanitizer's)
    // reports the signal as it would have.
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        if (fatalSignals[i] == signal)
            sigaction(signal, &previous[i], nullptr);
    // The former handler is back in place by now, so it gets the signal raised here.
    raise(signal);
}
#endif

} // namespace

SessionCrashNote::SessionCrashNote()
{
#ifdef Q_OS_UNIX
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &action, &previous[i]);
#endif
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(sayNote);
#endif
}

SessionCrashNote::~SessionCrashNote()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
#ifdef Q_OS_UNIX
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &previous[i], nullptr);
#endif
    noteLength = 0;
}

void SessionCrashNote::set(const QByteArray& text)
{
    const QByteArray line = text + '\n';
    noteLength = 0;
    // A line longer than 1024 bytes is cut, and loses the newline at its end.
    const std::size_t length = std::min(std::size_t(line.size()), note.size());
    std::memcpy(note.data(), line.constData(), length);
    noteLength = length;
}
