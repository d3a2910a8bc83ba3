#pragma once

#include <QList>

namespace kelvane::nec {

// Evenly spaced frequencies, as the engine takes them on one frequency card.
struct FrequencySweep {
    double startMhz = 0;
    double stepMhz = 0;
    int count = 0;

    static FrequencySweep single(double mhz) { return {mhz, 0, 1}; }
    // count frequencies from centre*(1-span) to centre*(1+span); an odd count puts
    // the centre itself in the middle.
    static FrequencySweep around(double centreMhz, double span, int count);

    double at(int i) const { return startMhz + i * stepMhz; }
    double lastMhz() const { return at(count - 1); }
};

QList<double> frequenciesOf(const QList<FrequencySweep>& sweeps);

} // namespace kelvane::nec
