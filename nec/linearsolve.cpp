#include "nec/linearsolve.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kelvane::nec {

namespace {

bool isSquare(const Matrix& a)
{
    for (const QList<double>& row : a)
        if (row.size() != a.size())
            return false;
    return !a.isEmpty();
}

double rowSumNorm(const Matrix& a)
{
    double norm = 0;
    for (const QList<double>& row : a) {
        double sum = 0;
        for (double v : row)
            sum += std::abs(v);
        norm = std::max(norm, sum);
    }
    return norm;
}

} // namespace

std::optional<QList<double>> solveLinear(const Matrix& a, const QList<double>& b)
{
    if (!isSquare(a) || b.size() != a.size())
        return std::nullopt;
    const qsizetype n = a.size();
    Matrix m = a;
    QList<double> x = b;
    const double scale = rowSumNorm(a);
    if (!(scale > 0) || !std::isfinite(scale))
        return std::nullopt;
    for (qsizetype col = 0; col < n; ++col) {
        qsizetype pivot = col;
        for (qsizetype r = col + 1; r < n; ++r)
            if (std::abs(m[r][col]) > std::abs(m[pivot][col]))
                pivot = r;
        // A pivot lost in the rounding of the others: the columns are not independent.
        if (!(std::abs(m[pivot][col]) > 1e-12 * scale))
            return std::nullopt;
        std::swap(m[pivot], m[col]);
        std::swap(x[pivot], x[col]);
        for (qsizetype r = col + 1; r < n; ++r) {
            const double f = m[r][col] / m[col][col];
            for (qsizetype c = col; c < n; ++c)
                m[r][c] -= f * m[col][c];
            x[r] -= f * x[col];
        }
    }
    for (qsizetype r = n - 1; r >= 0; --r) {
        double sum = x[r];
        for (qsizetype c = r + 1; c < n; ++c)
            sum -= m[r][c] * x[c];
        x[r] = sum / m[r][r];
    }
    for (double v : x)
        if (!std::isfinite(v))
            return std::nullopt;
    return x;
}

std::optional<Matrix> inverse(const Matrix& a)
{
    if (!isSquare(a))
        return std::nullopt;
    const qsizetype n = a.size();
    Matrix inv(n, QList<double>(n, 0.0));
    for (qsizetype c = 0; c < n; ++c) {
        QList<double> unit(n, 0.0);
        unit[c] = 1;
        const std::optional<QList<double>> column = solveLinear(a, unit);
        if (!column)
            return std::nullopt;
        for (qsizetype r = 0; r < n; ++r)
            inv[r][c] = (*column)[r];
    }
    return inv;
}

double conditionNumber(const Matrix& a)
{
    const std::optional<Matrix> inv = inverse(a);
    if (!inv)
        return std::numeric_limits<double>::infinity();
    return rowSumNorm(a) * rowSumNorm(*inv);
}

} // namespace kelvane::nec
