#pragma once

namespace kelvane::calc {

// A double whose arithmetic stops with FloatingPointError at the very step
// that goes wrong, the way the calculations have always failed: a non-zero
// number divided by zero and the logarithm of 0 are a division by zero, 0/0
// and the logarithm or root of a negative number are an invalid operation, a
// finite step whose result no longer fits is an overflow. Underflow and
// inexact results pass silently.
//
// A step that is handed a NaN or an infinity raises nothing and passes it on:
// the window marks a number it can no longer trust with NaN, and whatever is
// computed from it must come out as "unknown", not as a second error.
class FaultingDouble {
public:
    // Implicit, so that constants and plain doubles mix into an expression.
    constexpr FaultingDouble(double value) : m_value(value) {}
    constexpr double value() const { return m_value; }

    friend FaultingDouble operator+(FaultingDouble a, FaultingDouble b);
    friend FaultingDouble operator-(FaultingDouble a, FaultingDouble b);
    friend FaultingDouble operator*(FaultingDouble a, FaultingDouble b);
    friend FaultingDouble operator/(FaultingDouble a, FaultingDouble b);

private:
    double m_value;
};

FaultingDouble log10(FaultingDouble x);
FaultingDouble sqrt(FaultingDouble x);
FaultingDouble abs(FaultingDouble x);
// Sine over cosine of an angle in radians. Never raises: at an odd multiple of
// 90 degrees the cosine is tiny but not zero, and the result is merely huge.
FaultingDouble tangent(FaultingDouble radians);

} // namespace kelvane::calc
