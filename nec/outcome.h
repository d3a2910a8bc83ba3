#pragma once

#include "nec/reason.h"

#include <optional>
#include <utility>

namespace kelvane::nec {

// A value, or the reason why there is none.
template <class T>
class Outcome {
public:
    Outcome(T value) : m_value(std::move(value)) {}
    static Outcome failure(Reason reason)
    {
        Outcome o;
        o.m_error = std::move(reason);
        return o;
    }

    bool ok() const { return m_value.has_value(); }
    const T& value() const { return *m_value; }
    T& value() { return *m_value; }
    const T* operator->() const { return &*m_value; }
    const Reason& error() const { return m_error; }

private:
    Outcome() = default;
    std::optional<T> m_value;
    Reason m_error;
};

} // namespace kelvane::nec
