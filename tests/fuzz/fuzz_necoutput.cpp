// The NEC-2 engine's printed output, as the reader gets it from the engine's
// output file: any bytes give either feed-point values that are all finite and
// answer exactly the frequencies asked for, or a failure with a message.

#include "nec/outputreader.h"

#include <QByteArrayView>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using kelvane::nec::OutputExpectation;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "NEC-2 output: %s\n", what);
    std::abort();
}

void check(QByteArrayView text, const OutputExpectation& expected)
{
    const auto points = kelvane::nec::readOutput(text, expected);
    if (!points.ok()) {
        const QString& message = points.error();
        if (message.isEmpty())
            fail("a failure without a message");
        for (const QChar c : message)
            if (c.unicode() < 32 || c.unicode() == 127)
                fail("a message with a control character");
        return;
    }
    if (points->size() != expected.frequenciesMhz.size())
        fail("values for another number of frequencies than asked for");
    for (qsizetype i = 0; i < points->size(); ++i) {
        const kelvane::nec::FeedPoint& p = points->at(i);
        if (p.frequencyMhz != expected.frequenciesMhz[i])
            fail("a value for another frequency than asked for");
        if (!std::isfinite(p.impedanceOhm.real()) || !std::isfinite(p.impedanceOhm.imag()))
            fail("an impedance that is not finite reported as good");
        if (p.efficiencyPercent && !std::isfinite(*p.efficiencyPercent))
            fail("an efficiency that is not finite reported as good");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The decks behind the seeds: a sweep of three frequencies, and two single
    // frequencies over ground, both fed on segment 14 of wire 1.
    check(text, OutputExpectation{1, 14, {13.0, 13.5, 14.0}});
    check(text, OutputExpectation{1, 14, {14.15, 21.2}});
    return 0;
}
