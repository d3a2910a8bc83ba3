#pragma once

#include <string>
#include <vector>

// Starts programs and reports their wall time and peak resident memory.
//
// A child's peak resident memory, as wait4() gives it, is never below the
// resident size of the process that started it: Linux carries the parent's
// figure over through fork and exec. So programs are started from a small
// process forked at the very beginning, before Qt is loaded, and not from the
// benchmark process itself.
namespace bench {

struct ChildRun {
    double seconds = 0;     // from spawn to reaped
    double cpuSeconds = 0;   // user and system time of the child
    long peakRssKiB = 0;     // ru_maxrss of the child
    int exitCode = -1;       // -1 when it did not exit normally
    long launcherRssKiB = 0; // the launcher's own peak: a child figure at or below it says nothing
};

// Forks the launcher; call before anything large is loaded or allocated.
void startLauncher();
// Ends the launcher and reaps it.
void stopLauncher();

// Runs the program with the arguments, with this process's environment and
// its output discarded, and waits for it.
ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments = {});

} // namespace bench
