#include "calc/displayed.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kelvane::calc {

namespace {

// The largest double has 309 digits before the point.
constexpr int maxDecimals = 40;
using Buffer = std::array<char, 309 + 1 + maxDecimals + 2>;

std::size_t format(Buffer& buffer, double x, int decimals)
{
    const int n = decimals < 0 ? 0 : decimals > maxDecimals ? maxDecimals : decimals;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::fixed, n);
    return std::size_t(result.ptr - buffer.data());
}

} // namespace

double asDisplayed(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    Buffer buffer;
    const std::size_t length = format(buffer, x, decimals);
    double shown = 0;
    std::from_chars(buffer.data(), buffer.data() + length, shown);
    return shown;
}

std::string fixedText(double x, int decimals)
{
    Buffer buffer;
    return std::string(buffer.data(), format(buffer, x, decimals));
}

} // namespace kelvane::calc
