#include "nec/output/averagegain.h"

#include <QByteArray>

#include <cmath>

namespace kelvane::nec {

Outcome<double> readAverageGain(QByteArrayView output)
{
    static constexpr QByteArrayView label("AVERAGE POWER GAIN:");
    const qsizetype at = output.indexOf(label);
    if (at < 0)
        return Outcome<double>::failure(because(ReasonCode::NoAverageGain));
    QByteArrayView rest = output.sliced(at + label.size()).trimmed();
    const qsizetype end = rest.indexOf(' ');
    const QByteArray token = (end < 0 ? rest : rest.first(end)).toByteArray();
    bool ok = false;
    const double gain = token.toDouble(&ok);
    if (!ok || !std::isfinite(gain) || gain <= 0)
        return Outcome<double>::failure(because(ReasonCode::GarbledAverageGain, {}, {QString::fromLatin1(token.left(40))}));
    return gain;
}

} // namespace kelvane::nec
