#include "calc/floatingpointerror.h"

namespace kelvane::calc {

namespace {

const char* messageOf(FloatingPointError::Kind kind)
{
    switch (kind) {
    case FloatingPointError::Kind::DivisionByZero:
        return "Floating point division by zero";
    case FloatingPointError::Kind::InvalidOperation:
        return "Invalid floating point operation";
    case FloatingPointError::Kind::Overflow:
        return "Floating point overflow";
    }
    return "Floating point error";
}

} // namespace

FloatingPointError::FloatingPointError(Kind kind)
    : std::runtime_error(messageOf(kind)), m_kind(kind)
{
}

} // namespace kelvane::calc
