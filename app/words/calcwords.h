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
// Why the line model gives a design of several bands no lengths, naming the
// band, section and trap it is about (counted from 1, sections and traps from
// the feed out). Nothing for MultibandFault::None.
QString sentence(const calc::MultibandProblem& problem);

} // namespace kelvane::words
