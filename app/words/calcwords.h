#pragma once

#include "calc/anglesolver.h"
#include "calc/multiband.h"
#include "calc/trapnotes.h"

#include <QString>

#include <exception>

namespace kelvane::words {

// What calc/ reports as a code, as every part of the program words it: the
// trap builder, the build sheet and the command line. Nothing for
// TrapRefusal::None.
QString sentence(calc::TrapRefusal refusal);
QString sentence(calc::TrapWarning warning);
// One short sentence, short enough for the window's label.
QString sentence(calc::NoAngles reason);
// Why the line model of several bands gives no lengths, naming the band, the
// section and the trap as the user counts them; bandsMhz, the design's bands,
// puts the frequencies in where they help.
QString sentence(const calc::MultibandProblem& problem, const std::vector<double>& bandsMhz);
// What a failed calculation step threw, as the error dialog and the command
// line say it: calc/'s floating-point faults in the user's language, anything
// else as it says itself.
QString sentence(const std::exception& error);

} // namespace kelvane::words
