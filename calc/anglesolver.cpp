#include "calc/anglesolver.h"

#include "calc/constants.h"
#include "calc/displayed.h"
#include "calc/legs.h"
#include "calc/matching.h"
#include "calc/quantity.h"

#include <cmath>
#include <optional>

namespace kelvane::calc {

namespace {

constexpr double smallestAngle = 1;
constexpr double largestAngle = 180;

bool positive(double x)
{
    return std::isfinite(x) && x > 0;
}

// The residual over B, for fixed A, rises strictly between its poles, from
// minus to plus infinity. `lo` and `hi` are poles or points where the residual
// is known to be below respectively above zero; only points strictly between
// them are evaluated. Bisects down to neighbouring doubles.
double bisect(const AngleProblem& p, double A, double lo, double hi)
{
    double best = lo;
    double bestResidual = INFINITY;
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi))
            break;
        const double r = matchResidual(A, mid, p.f1, p.f2);
        if (std::fabs(r) < bestResidual) {
            best = mid;
            bestResidual = std::fabs(r);
        }
        if (r == 0)
            break;
        (r < 0 ? lo : hi) = mid;
    }
    return best;
}

// The smallest root of the residual over B in 1..180, if any. The residual's
// poles lie where B f1/f2 or B is a multiple of 180: for f1 < f2 only at 0 and
// 180, so there is exactly one root; for f1 > f2 there is one between each
// pair of neighbouring poles.
std::optional<double> smallestB(const AngleProblem& p, double A)
{
    const double ratio = p.f1 / p.f2;
    double pole = 0;
    for (int n = 1; pole < largestAngle; ++n) {
        const double next = std::fmin((180.0 * n) / ratio, largestAngle);
        double lo = pole;
        pole = next;
        if (next <= smallestAngle)
            continue;
        if (lo < smallestAngle) {
            // The range cuts this stretch: a root below 1 degree is out of it.
            lo = smallestAngle;
            const double r = matchResidual(A, lo, p.f1, p.f2);
            if (r == 0)
                return lo;
            if (r > 0)
                continue;
        }
        return bisect(p, A, lo, next);
    }
    return std::nullopt;
}

} // namespace

AngleSolution solveAngles(const AngleProblem& p)
{
    AngleSolution s;
    if (!positive(p.f1) || !positive(p.f2)) {
        s.reason = NoAngles::FrequencyMissing;
        return s;
    }
    if (p.f1 == p.f2) {
        s.reason = NoAngles::SameFrequencies;
        return s;
    }
    const double trapReactance = std::fabs(p.trapReactance);
    if (!positive(trapReactance)) {
        s.reason = NoAngles::TrapReactanceMissing;
        return s;
    }
    if (!positive(p.wireZ0)) {
        s.reason = NoAngles::WireImpedanceMissing;
        return s;
    }

    // |Z0 tan(theta1)| = |Xs(f1)| first holds at theta1 = atan(|Xs(f1)| / Z0),
    // and theta1 is S1 at f1, that is A f1 / f2.
    const double theta1 = std::atan(trapReactance / p.wireZ0) / constants::degreesToRadians;
    const double A = (theta1 * p.f2) / p.f1;
    if (!(A >= smallestAngle && A <= largestAngle)) {
        s.reason = NoAngles::AOutOfRange;
        return s;
    }
    const std::optional<double> B = smallestB(p, A);
    if (!B) {
        s.reason = NoAngles::BOutOfRange;
        return s;
    }
    s.found = true;
    s.A = A;
    s.B = *B;
    return s;
}

RoundedAngles afterRounding(const AngleProblem& p, double A, double B)
{
    RoundedAngles r;
    r.A = asDisplayed(A, info(Quantity::AngleA).decimals);
    r.B = asDisplayed(B, info(Quantity::AngleB).decimals);
    r.residual = matchResidual(r.A, r.B, p.f1, p.f2);
    const double s1Feet = legFeet(r.A, wavelengthFeet(p.f2));
    const double atTrap = reactanceAtTrap(s1Feet, p.wireZ0, p.f1);
    const auto shown = [](Quantity q, double x) { return std::fabs(asDisplayed(x, info(q).decimals)); };
    r.reactanceDifference = shown(Quantity::ReactanceAtTrap, atTrap)
                            - shown(Quantity::TrapReactance, p.trapReactance);
    return r;
}

} // namespace kelvane::calc
