// The NEC-2 engine's printed output, as the reader gets it from the engine's
// output file: any bytes give either feed-point values that are all finite and
// answer exactly the frequencies asked for, or a failure with a reason.
//
// An input that starts with byte 1 is no output itself but the numbers of one:
// newline-separated tokens that take the place, in order, of the numbers of a
// well-formed output of three frequencies (an empty token keeps the engine's
// own). So a single odd number where the reader looks is one step away.

#include "nec/output/outputreader.h"
#include "reasoncheck.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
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
        if (const char* fault = reasonFault(points.error()))
            fail(fault);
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

// A well-formed output of three frequencies, its numbers replaced by the tokens.
QByteArray outputOf(QByteArrayView tokens)
{
    const QList<QByteArray> given = QByteArray(tokens.data(), tokens.size()).split('\n');
    qsizetype next = 0;
    auto slot = [&](const char* own) {
        const QByteArray token = next < given.size() ? given[next] : QByteArray();
        ++next;
        return token.isEmpty() ? QByteArray(own) : token;
    };
    struct Run {
        const char* frequency;
        const char* row[11];
        const char* efficiency;
    };
    static const Run runs[] = {
        {"1.3000E+01",
         {"1", "14", "1.0000E+00", "0.0000E+00", "3.7912E-03", "7.9290E-03", "4.9082E+01", "-1.0265E+02",
          "3.7912E-03", "7.9290E-03", "1.8956E-03"},
         "92.25"},
        {"1.3500E+01",
         {"1", "14", "1.0000E+00", "0.0000E+00", "1.4214E-02", "-5.7272E-03", "6.0527E+01", "2.4388E+01",
          "1.4214E-02", "-5.7272E-03", "7.1070E-03"},
         "90.39"},
        {"1.4000E+01",
         {"1", "14", "1.0000E+00", "0.0000E+00", "1.7524E-03", "-4.3678E-03", "7.9118E+01", "1.9720E+02",
          "1.7524E-03", "-4.3678E-03", "8.7619E-04"},
         "87.44"},
    };
    QByteArray out;
    for (const Run& run : runs) {
        out += "                               --------- FREQUENCY --------\n"
               "                                FREQUENCY : " + slot(run.frequency) + " MHz\n\n"
               "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
               "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)\n"
               "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY\n";
        for (const char* own : run.row)
            out += "  " + slot(own);
        out += "\n\n                               ---------- POWER BUDGET ---------\n"
               "                               EFFICIENCY    =   " + slot(run.efficiency) + " Percent\n\n";
    }
    out += "  TOTAL RUN TIME: " + slot("0") + " msec\n";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray made;
    if (size > 0 && data[0] == 1) {
        made = outputOf(text.sliced(1));
        text = made;
    }
    // The decks behind the seeds: a sweep of three frequencies, and two single
    // frequencies over ground, both fed on segment 14 of wire 1.
    check(text, OutputExpectation{1, 14, {13.0, 13.5, 14.0}, {}});
    check(text, OutputExpectation{1, 14, {14.15, 21.2}, {}});
    return 0;
}
