#pragma once

namespace kelvane::cli {

// Exit statuses of the command line.
inline constexpr int exitSuccess = 0;
inline constexpr int exitCalculationFailed = 1;
inline constexpr int exitBadInput = 2;  // a bad command line or a bad file

// Whether the arguments ask for the command line rather than the window: any
// option does; a single file name alone opens it in the window.
bool wantsCommandLine(int argc, char** argv);

// The file name to open in the window, when the arguments are just that.
const char* windowFileArgument(int argc, char** argv);

// Runs the command line with its own QCoreApplication: no window is created
// and no display is needed. Returns the exit status.
int runCommandLine(int argc, char** argv);

} // namespace kelvane::cli
