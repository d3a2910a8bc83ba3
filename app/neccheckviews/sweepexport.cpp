#include "app/neccheckviews/sweepexport.h"

#include "controls/numberformatting.h"
#include "nec/swr.h"

#include <algorithm>
#include <cmath>

namespace kelvane::neccheckviews {

namespace {

QByteArray plain(double v, int decimals)
{
    return formatFixed(v, decimals, QLatin1Char('.')).toLatin1();
}

// Enough digits for a reflection coefficient to give back the impedance.
QByteArray coefficient(double v)
{
    return QByteArray::number(v, 'e', 9);
}

} // namespace

QList<nec::FeedPoint> joinedSweep(const QList<QList<nec::FeedPoint>>& sweeps)
{
    QList<nec::FeedPoint> all;
    for (const auto& s : sweeps)
        all << s;
    std::stable_sort(all.begin(), all.end(),
                     [](const nec::FeedPoint& a, const nec::FeedPoint& b) { return a.frequencyMhz < b.frequencyMhz; });
    // A frequency run twice (bands whose sweeps overlap) is written once.
    auto same = [](const nec::FeedPoint& a, const nec::FeedPoint& b) {
        return std::abs(a.frequencyMhz - b.frequencyMhz) < 5e-7;
    };
    all.erase(std::unique(all.begin(), all.end(), same), all.end());
    return all;
}

QByteArray touchstoneS1p(const QList<nec::FeedPoint>& points, double referenceOhm, const QStringList& comments)
{
    QByteArray out;
    for (const QString& c : comments) {
        // A comment is one line: a line break inside would start a data line.
        QString line = c;
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        out += "! " + line.toUtf8() + '\n';
    }
    out += "# MHz S RI R " + formatFixed(referenceOhm, 6, QLatin1Char('.')).toLatin1() + '\n';
    for (const nec::FeedPoint& p : points) {
        const std::complex<double> z = p.impedanceOhm;
        const std::complex<double> s11 = (z - referenceOhm) / (z + referenceOhm);
        out += plain(p.frequencyMhz, 6) + ' ' + coefficient(s11.real()) + ' ' + coefficient(s11.imag()) + '\n';
    }
    return out;
}

QByteArray sweepCsv(const QList<nec::FeedPoint>& points, double referenceOhm)
{
    QByteArray out = "frequency_MHz,R_ohm,X_ohm,SWR\n";
    for (const nec::FeedPoint& p : points) {
        const double swr = nec::standingWaveRatio(p.impedanceOhm, referenceOhm);
        out += plain(p.frequencyMhz, 6) + ',' + plain(p.impedanceOhm.real(), 3) + ',' + plain(p.impedanceOhm.imag(), 3)
               + ',' + (std::isfinite(swr) ? plain(swr, 4) : QByteArray()) + '\n';
    }
    return out;
}

} // namespace kelvane::neccheckviews
