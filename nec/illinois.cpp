#include "nec/illinois.h"

#include <cmath>

namespace kelvane::nec {

IllinoisBracket::IllinoisBracket(double a, double fa, double b, double fb)
    : m_a(a), m_fa(fa), m_b(b), m_fb(fb), m_negativeAtA(fa < 0)
{
}

double IllinoisBracket::interpolate(double atA, double atB) const
{
    if (m_fb == m_fa)
        return (atA + atB) / 2;
    // Anchored at a: the end the line starts from changes the last bits of the
    // point, and with them what the engine runs.
    return atA + (atB - atA) * (-m_fa) / (m_fb - m_fa);
}

IllinoisBracket::End IllinoisBracket::take(double x, double fx)
{
    const End end = (fx < 0) == m_negativeAtA ? End::A : End::B;
    const bool stale = m_lastMoved == end;
    if (end == End::A) {
        m_a = x;
        m_fa = fx;
        if (stale)
            m_fb /= 2;
    } else {
        m_b = x;
        m_fb = fx;
        if (stale)
            m_fa /= 2;
    }
    m_lastMoved = end;
    return end;
}

double IllinoisBracket::width() const
{
    return std::abs(m_b - m_a);
}

} // namespace kelvane::nec
