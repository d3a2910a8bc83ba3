#pragma once

#include <stdexcept>

namespace kelvane::calc {

// A floating-point fault of a calculation step. The three messages are the
// texts the error dialog shows.
class FloatingPointError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit FloatingPointError(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace kelvane::calc
