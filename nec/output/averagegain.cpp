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
    const QByteArrayView rest = output.sliced(at + label.size()).trimmed();
    qsizetype end = 0;
    while (end < rest.size() && end < 40 && !QChar::isSpace(uchar(rest[end])))
        ++end;
    QByteArray token = rest.first(end).toByteArray();
    bool ok = false;
    const double gain = token.toDouble(&ok);
    if (!ok || !std::isfinite(gain) || gain <= 0) {
        // Quoted as printable text, whatever bytes stood there.
        for (char& c : token)
            if (c < 32 || c > 126)
                c = '?';
        return Outcome<double>::failure(because(ReasonCode::GarbledAverageGain, {}, {QString::fromLatin1(token)}));
    }
    return gain;
}

} // namespace kelvane::nec
