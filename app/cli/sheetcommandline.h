#pragma once

namespace kelvane::cli {

// The command line when it writes a build sheet: drawing text needs a
// QGuiApplication, made here on the offscreen platform, so that it still
// needs no display. Returns the exit status.
int runSheetCommandLine(int argc, char** argv);

} // namespace kelvane::cli
