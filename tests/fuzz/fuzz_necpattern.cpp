// The readers of the engine's radiation patterns, segment currents, power
// budget and average gain: any bytes give finite numbers (a null gain kept as none), or a
// failure with a reason whose quoted words are printable; the cuts and the lowest lobe made from
// what was read stay within the angles read.

#include "nec/output/averagegain.h"
#include "nec/output/focusreader.h"
#include "nec/output/pattern.h"
#include "reasoncheck.h"

#include <QByteArrayView>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace kelvane::nec;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "NEC-2 pattern: %s\n", what);
    std::abort();
}

void checkReason(const Reason& why)
{
    if (const char* fault = reasonFault(why))
        fail(fault);
}

void checkCut(const PatternCut& cut)
{
    for (const PatternPoint& p : cut.points)
        if (!std::isfinite(p.angleDeg) || (p.gainDbi && !std::isfinite(*p.gainDbi)))
            fail("a cut with a number that is not finite");
    if (const auto top = cut.maximum())
        for (const PatternPoint& p : cut.points)
            if (p.gainDbi && *p.gainDbi > *top->gainDbi)
                fail("a maximum below another point");
    if (cut.kind == PatternCut::Kind::Elevation)
        if (const auto lobe = lowestLobe(cut)) {
            if (!std::isfinite(lobe->elevationDeg) || !std::isfinite(lobe->gainDbi))
                fail("a lobe that is not finite");
            if (lobe->elevationDeg < -1e-6 || lobe->elevationDeg > 90 + 1e-6)
                fail("a lobe below the horizon or beyond the zenith");
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto tables = readPatterns(text);
    if (!tables.ok()) {
        checkReason(tables.error());
    } else {
        for (const PatternTable& t : tables.value()) {
            if (t.isEmpty())
                fail("an empty table reported as good");
            for (const PatternSample& s : t)
                if (!std::isfinite(s.thetaDeg) || !std::isfinite(s.phiDeg) || (s.gainDbi && (!std::isfinite(*s.gainDbi) || *s.gainDbi <= -999)))
                    fail("a sample that is not finite, or a null read as a gain");
            checkCut(elevationCut(t, 0));
            checkCut(azimuthCut(t));
        }
    }
    const auto focus = readFocusOutput(text);
    if (!focus.ok()) {
        checkReason(focus.error());
    } else {
        for (const SegmentCurrent& c : focus->currents)
            if (!std::isfinite(c.yWavelengths) || !std::isfinite(c.amps.real()) || !std::isfinite(c.amps.imag()))
                fail("a current that is not finite");
        for (const auto& v : {focus->inputPowerW, focus->structureLossW, focus->efficiencyPercent})
            if (v && !std::isfinite(*v))
                fail("a power that is not finite");
    }
    const auto gain = readAverageGain(text);
    if (!gain.ok())
        checkReason(gain.error());
    else if (!std::isfinite(gain.value()) || gain.value() <= 0)
        fail("an average gain that is not a finite positive number");
    return 0;
}
