#pragma once

#include "calc/trapnotes.h"

#include <functional>

namespace kelvane::calc {

// Where the coil formulas hold well, by length over diameter.
inline constexpr double minimumLengthOverDiameter = 0.2;
inline constexpr double maximumLengthOverDiameter = 10;
inline constexpr double maximumTurns = 10000;

enum class TurnOutcome { Found, BelowRange, AboveRange };

struct TurnSolution {
    TurnOutcome outcome = TurnOutcome::Found;
    double turns = 0;
};

// The turns N in [low, high] at which ratio(N), rising with N, equals 1: for a
// trap, (w0^2 L C) at N turns, 1 exactly at resonance on f0. BelowRange when
// even `low` turns give more than 1, AboveRange when `high` turns give less.
TurnSolution solveTurns(const std::function<double(double)>& ratio, double low, double high);

// Why a trap cannot be wound when its turns are out of range; None when found.
TrapRefusal refusalOf(TurnOutcome outcome);

} // namespace kelvane::calc
