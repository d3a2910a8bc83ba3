#pragma once

#include <optional>

namespace kelvane::nec {

// Regula falsi with the Illinois modification, for the searches that narrow a
// sign change down one engine run at a time. Plain regula falsi keeps one end
// for good on a curved function and crawls towards the root from the other
// side; halving the value kept at an end that stays twice in a row pulls the
// next point across the root, so the bracket shrinks from both sides. When to
// stop, and what else is known at the ends, is each search's own business.
class IllinoisBracket {
public:
    enum class End { A, B };

    // fa and fb of opposite sign; a value of zero counts with the positive ones.
    // a may lie above b.
    IllinoisBracket(double a, double fa, double b, double fb);

    // Where the straight line through both ends meets zero; the middle when
    // the values are equal.
    double next() const { return interpolate(m_a, m_b); }
    // Something known at both ends, taken the same fraction of the way as next():
    // a search along a curve moves more than one coordinate.
    double interpolate(double atA, double atB) const;
    // The value found at x (from within the bracket) replaces the end whose
    // value has the same sign; returns that end.
    End take(double x, double fx);

    double a() const { return m_a; }
    double b() const { return m_b; }
    // The values the next point is interpolated from, halved at a stale end.
    double fa() const { return m_fa; }
    double fb() const { return m_fb; }
    double width() const;

private:
    double m_a;
    double m_fa;
    double m_b;
    double m_fb;
    bool m_negativeAtA;  // fixed at the start, so a halved value that rounds to zero keeps its side
    std::optional<End> m_lastMoved;
};

} // namespace kelvane::nec
