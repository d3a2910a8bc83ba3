#include "nec/segmentation.h"

#include <algorithm>
#include <cmath>

namespace kelvane::nec {

namespace {

constexpr double speedOfLightMMhz = 299.792458;  // metres times MHz

QString metres(double m)
{
    return QString::number(m, 'g', 4);
}

} // namespace

double wavelengthM(double mhz)
{
    return speedOfLightMMhz / mhz;
}

Outcome<SegmentPlan> planSegments(const Design& d)
{
    if (const QStringList problems = validate(d); !problems.isEmpty())
        return Outcome<SegmentPlan>::failure(problems.join(QLatin1Char(' ')));
    const double lambda = wavelengthM(d.f2Mhz);
    const double radius = d.wireRadiusM();
    // Two segments per section at the least, each no longer than 1/80 wavelength...
    double target = std::min({lambda / segmentsPerWavelength, d.s1M / 2, d.s2M / 2});
    // ...unless that breaks the thin-wire limit. The shortest segment the ceilings
    // below can give is 0.6 of the target, hence the margin.
    const double thinWireFloor = shortestInRadii * radius / 0.6;
    if (target < thinWireFloor) {
        target = thinWireFloor;
        if (target > lambda / coarsestPerWavelength)
            return Outcome<SegmentPlan>::failure(
                QStringLiteral("The wire (%1 mm) is too thick to be modelled as a thin wire at %2 MHz.")
                    .arg(QString::number(d.wireDiameterMm, 'g', 4), QString::number(d.f2Mhz, 'g', 6)));
        if (target > d.s1M / 2 || target > d.s2M / 2)
            return Outcome<SegmentPlan>::failure(
                QStringLiteral("S1 (%1 m) and S2 (%2 m) must each be at least %3 m for a wire this thick "
                               "to be modelled as a thin wire.")
                    .arg(metres(d.s1M), metres(d.s2M), metres(2 * target)));
    }

    const double n = std::ceil(d.s1M / target);
    const double inner = d.s1M / n;
    const double m = std::ceil((d.s2M - inner / 2) / target);
    const double total = 2 * n + 1 + 2 * m;
    if (!(total <= maxSegments))
        return Outcome<SegmentPlan>::failure(
            QStringLiteral("The antenna is too long against the wavelength at f2 to simulate quickly "
                           "(it would need %1 segments, at most %2 are allowed).")
                .arg(QString::number(total, 'g', 12))
                .arg(maxSegments));

    SegmentPlan plan{int(n), int(m)};
    const auto lengths = segmentLengths(d, plan);
    if (!lengths.ok())
        return Outcome<SegmentPlan>::failure(lengths.error());
    return plan;
}

Outcome<SegmentLengths> segmentLengths(const Design& d, const SegmentPlan& plan)
{
    if (plan.innerPerSide < 1 || plan.outerPerLeg < 1 || plan.totalSegments() > maxSegments)
        return Outcome<SegmentLengths>::failure(QStringLiteral("The wire's segment counts are out of range."));
    SegmentLengths l;
    l.innerM = d.s1M / plan.innerPerSide;
    l.outerM = (d.s2M - l.innerM / 2) / plan.outerPerLeg;
    const double radius = d.wireRadiusM();
    if (!(l.outerM > 0))
        return Outcome<SegmentLengths>::failure(
            QStringLiteral("S2 (%1 m) is shorter than half the trap's segment (%2 m).")
                .arg(metres(d.s2M), metres(l.innerM / 2)));
    const double shortest = std::min(l.innerM, l.outerM);
    if (shortest < shortestInRadii * radius)
        return Outcome<SegmentLengths>::failure(
            QStringLiteral("Segments of %1 m are too short for a wire of %2 mm: a thin-wire model needs "
                           "at least %3 m.")
                .arg(metres(shortest), QString::number(d.wireDiameterMm, 'g', 4),
                     metres(shortestInRadii * radius)));
    if (std::max(l.innerM, l.outerM) > largestNeighbourRatio * shortest)
        return Outcome<SegmentLengths>::failure(
            QStringLiteral("The segments beside the traps (%1 m and %2 m) differ by more than a factor of %3.")
                .arg(metres(l.innerM), metres(l.outerM))
                .arg(largestNeighbourRatio));
    if (std::max(l.innerM, l.outerM) > wavelengthM(d.f2Mhz) / coarsestPerWavelength)
        return Outcome<SegmentLengths>::failure(
            QStringLiteral("Segments of %1 m are too long for %2 MHz.")
                .arg(metres(std::max(l.innerM, l.outerM)), QString::number(d.f2Mhz, 'g', 6)));
    return l;
}

} // namespace kelvane::nec
