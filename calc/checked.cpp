#include "calc/checked.h"

#include "calc/floatingpointerror.h"

#include <cmath>

namespace kelvane::calc {

namespace {

using Kind = FloatingPointError::Kind;

bool allFinite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// Finite operands that gave an infinite result have overflowed.
Checked overflowChecked(double result)
{
    if (std::isinf(result))
        throw FloatingPointError(Kind::Overflow);
    return result;
}

} // namespace

Checked operator+(Checked a, Checked b)
{
    const double result = a.m_value + b.m_value;
    return allFinite(a.m_value, b.m_value) ? overflowChecked(result) : result;
}

Checked operator-(Checked a, Checked b)
{
    const double result = a.m_value - b.m_value;
    return allFinite(a.m_value, b.m_value) ? overflowChecked(result) : result;
}

Checked operator*(Checked a, Checked b)
{
    const double result = a.m_value * b.m_value;
    return allFinite(a.m_value, b.m_value) ? overflowChecked(result) : result;
}

Checked operator/(Checked a, Checked b)
{
    if (!allFinite(a.m_value, b.m_value))
        return a.m_value / b.m_value;
    if (b.m_value == 0)
        throw FloatingPointError(a.m_value == 0 ? Kind::InvalidOperation : Kind::DivisionByZero);
    return overflowChecked(a.m_value / b.m_value);
}

Checked log10(Checked x)
{
    const double v = x.value();
    if (std::isfinite(v)) {
        if (v == 0)
            throw FloatingPointError(Kind::DivisionByZero);
        if (v < 0)
            throw FloatingPointError(Kind::InvalidOperation);
    }
    return std::log10(v);
}

Checked sqrt(Checked x)
{
    const double v = x.value();
    if (std::isfinite(v) && v < 0)
        throw FloatingPointError(Kind::InvalidOperation);
    return std::sqrt(v);
}

Checked abs(Checked x)
{
    return std::fabs(x.value());
}

Checked tangent(Checked radians)
{
    const double v = radians.value();
    return std::sin(v) / std::cos(v);
}

} // namespace kelvane::calc
