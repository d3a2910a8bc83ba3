#pragma once

#include <QList>

#include <optional>

namespace kelvane::nec {

// The few small linear systems the trim and the fit solve: one unknown per
// section (or trap), one equation per band, six at most.
using Matrix = QList<QList<double>>;  // [row][column]

// x with a x = b, by elimination with partial pivoting; none when a is not
// square, does not match b, or is singular to working precision.
std::optional<QList<double>> solveLinear(const Matrix& a, const QList<double>& b);

// The inverse of a square matrix; none when it has none.
std::optional<Matrix> inverse(const Matrix& a);

// The condition number of a in the max-row-sum norm: how many times a relative
// error in what was measured can grow in what is solved for. Infinite when a
// is singular.
double conditionNumber(const Matrix& a);

} // namespace kelvane::nec
