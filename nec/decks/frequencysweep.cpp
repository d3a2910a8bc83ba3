#include "nec/decks/frequencysweep.h"

namespace kelvane::nec {

FrequencySweep FrequencySweep::around(double centreMhz, double span, int count)
{
    if (count <= 1)
        return single(centreMhz);
    const double start = centreMhz * (1.0 - span);
    return {start, (centreMhz * (1.0 + span) - start) / (count - 1), count};
}

QList<double> frequenciesOf(const QList<FrequencySweep>& sweeps)
{
    QList<double> all;
    for (const FrequencySweep& s : sweeps)
        for (int i = 0; i < s.count; ++i)
            all << s.at(i);
    return all;
}

} // namespace kelvane::nec
