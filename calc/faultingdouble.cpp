#include "calc/faultingdouble.h"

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
FaultingDouble overflowChecked(double result)
{
    if (std::isinf(result))
        throw FloatingPointError(Kind::Overflow);
    return result;
}

} // namespace

FaultingDouble operator+(FaultingDouble a, FaultingDouble b)
{
    const double result = a.m_value + b.m_value;
    return allFinite(a.m_value, b.m_value) ? overflowChecked(result) : result;
}

FaultingDouble operator-(FaultingDouble a, FaultingDouble b)
{
    const double result = a.m_value - b.m_value;
    return allFinite(a.m_value, b.m_value) ? overflowChecked(result) : result;
}

FaultingDouble operator*(FaultingDouble a, FaultingDouble b)
{
    const double result = a.m_value * b.m_value;
    return allFinite(a.m_value, b.m_value) ? overflowChecked(result) : result;
}

FaultingDouble operator/(FaultingDouble a, FaultingDouble b)
{
    if (!allFinite(a.m_value, b.m_value))
        return a.m_value / b.m_value;
    if (b.m_value == 0)
        throw FloatingPointError(a.m_value == 0 ? Kind::InvalidOperation : Kind::DivisionByZero);
    return overflowChecked(a.m_value / b.m_value);
}

FaultingDouble log10(FaultingDouble x)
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

FaultingDouble sqrt(FaultingDouble x)
{
    const double v = x.value();
    if (std::isfinite(v) && v < 0)
        throw FloatingPointError(Kind::InvalidOperation);
    return std::sqrt(v);
}

FaultingDouble abs(FaultingDouble x)
{
    return std::fabs(x.value());
}

FaultingDouble tangent(FaultingDouble radians)
{
    const double v = radians.value();
    return std::sin(v) / std::cos(v);
}

} // namespace kelvane::calc
