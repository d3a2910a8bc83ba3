#include "nec/design.h"

#include "calc/trapmodel.h"

#include <cmath>
#include <numbers>

namespace kelvane::nec {

double Design::trapResonanceMhz() const
{
    return calc::trapResonanceMhz(f1Mhz, f2Mhz);
}

double Design::trapLossResistanceOhm() const
{
    return calc::coilLossOhm(q, inductanceUh, trapResonanceMhz());
}

namespace {

QString shown(double value)
{
    return QString::number(value, 'g', 10);
}

void requirePositive(QStringList& problems, double value, const QString& what, const QString& unit)
{
    if (!std::isfinite(value))
        problems << QStringLiteral("%1 is not a number.").arg(what);
    else if (value <= 0)
        problems << QStringLiteral("%1 must be above 0%2 (it is %3).").arg(what, unit, shown(value));
}

} // namespace

QStringList validate(const Design& d)
{
    QStringList problems;
    requirePositive(problems, d.f1Mhz, QStringLiteral("The lowest frequency f1"), QStringLiteral(" MHz"));
    requirePositive(problems, d.f2Mhz, QStringLiteral("The highest frequency f2"), QStringLiteral(" MHz"));
    if (std::isfinite(d.f1Mhz) && std::isfinite(d.f2Mhz) && d.f1Mhz > 0 && d.f2Mhz > 0 && d.f1Mhz >= d.f2Mhz)
        problems << QStringLiteral("The lowest frequency f1 (%1 MHz) must be below the highest frequency f2 (%2 MHz).")
                        .arg(shown(d.f1Mhz), shown(d.f2Mhz));
    requirePositive(problems, d.s1M, QStringLiteral("The length S1 from the feed point to the trap"), QStringLiteral(" m"));
    requirePositive(problems, d.s2M, QStringLiteral("The length S2 from the trap to the end"), QStringLiteral(" m"));
    requirePositive(problems, d.wireDiameterMm, QStringLiteral("The wire diameter"), QStringLiteral(" mm"));
    requirePositive(problems, d.inductanceUh, QStringLiteral("The trap inductance L"), QStringLiteral(" µH"));
    requirePositive(problems, d.capacitancePf, QStringLiteral("The trap capacitor C"), QStringLiteral(" pF"));
    requirePositive(problems, d.q, QStringLiteral("The trap's Q"), QString());
    if (d.wireConductivity)
        requirePositive(problems, *d.wireConductivity, QStringLiteral("The wire's conductivity"), QStringLiteral(" S/m"));

    // Over ground the height places the wire; in free space it is not used at all.
    if (d.ground == Ground::FreeSpace) {
        if (!std::isfinite(d.heightM))
            problems << QStringLiteral("The height is not a number.");
    } else {
        requirePositive(problems, d.heightM, QStringLiteral("The height above ground"), QStringLiteral(" m"));
        if (std::isfinite(d.heightM) && std::isfinite(d.wireDiameterMm) && d.heightM > 0
            && d.wireDiameterMm > 0 && d.heightM <= d.wireRadiusM())
            problems << QStringLiteral("The wire (%1 mm thick) must hang above the ground, not touch it (height %2 m).")
                            .arg(shown(d.wireDiameterMm), shown(d.heightM));
    }
    return problems;
}

bool sameDesign(const Design& a, const Design& b)
{
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return same(a.f1Mhz, b.f1Mhz) && same(a.f2Mhz, b.f2Mhz) && same(a.s1M, b.s1M) && same(a.s2M, b.s2M)
           && same(a.wireDiameterMm, b.wireDiameterMm) && same(a.heightM, b.heightM)
           && same(a.inductanceUh, b.inductanceUh) && same(a.capacitancePf, b.capacitancePf) && same(a.q, b.q)
           && a.ground == b.ground && a.wireConductivity == b.wireConductivity;
}

QString groundName(Ground ground)
{
    switch (ground) {
    case Ground::FreeSpace:
        return QStringLiteral("free space");
    case Ground::Perfect:
        return QStringLiteral("perfect ground");
    case Ground::AverageReal:
        return QStringLiteral("average ground (0.005 S/m, εr 13)");
    }
    return QString();
}

} // namespace kelvane::nec
