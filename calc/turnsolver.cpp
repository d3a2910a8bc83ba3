#include "calc/turnsolver.h"

#include <cmath>

namespace kelvane::calc {

TurnSolution solveTurns(const std::function<double(double)>& ratio, double low, double high)
{
    // A ratio that is not a number counts as too much: the search then ends
    // on the side of fewer turns, never on a number it could not evaluate.
    const auto above = [&](double N) {
        const double r = ratio(N);
        return !(r < 1);
    };
    if (above(low))
        return {ratio(low) == 1 ? TurnOutcome::Found : TurnOutcome::BelowRange, low};
    if (!above(high))
        return {TurnOutcome::AboveRange, high};
    // Bisection to the last bit: the ratio is smooth but its slope changes
    // by orders of magnitude over the range.
    for (int step = 0; step < 200 && high - low > 1e-12 * high; ++step) {
        const double middle = low + (high - low) / 2;
        if (above(middle))
            high = middle;
        else
            low = middle;
    }
    return {TurnOutcome::Found, low + (high - low) / 2};
}

TrapRefusal refusalOf(TurnOutcome outcome)
{
    switch (outcome) {
    case TurnOutcome::Found:
        return TrapRefusal::None;
    case TurnOutcome::BelowRange:
        return TrapRefusal::TooFewTurns;
    case TurnOutcome::AboveRange:
        return TrapRefusal::TooManyTurns;
    }
    return TrapRefusal::None;
}

} // namespace kelvane::calc
