// The design file reader: any bytes give either a design that passes every
// check the window and the builder make, or one message on one line; a design
// it takes saves and reads back to the same design and the same bytes.

#include "app/design/fieldtext.h"
#include "app/designfile/designfile.h"
#include "app/designfile/wiresection.h"
#include "app/trapsettings/settingfields.h"
#include "calc/wiregauge.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using kelvane::designfile::DesignFile;
using kelvane::trapsettings::Setting;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "design file: %s\n", what);
    std::abort();
}

void checkMessage(const QString& message)
{
    if (message.isEmpty())
        fail("a refusal without a message");
    for (const char32_t c : message.toUcs4())
        if (!QChar::isPrint(c))
            fail("a message with a control character, an invisible one or more than one line");
}

void checkSetting(Setting setting, double value)
{
    if (kelvane::trapsettings::settingRefusal(setting, value))
        fail("a builder setting its field refuses");
}

template <class Preset>
bool isPreset(const std::string& name, const std::vector<Preset>& presets)
{
    for (const Preset& preset : presets)
        if (preset.name == name)
            return true;
    return false;
}

void checkDesign(const DesignFile& file)
{
    for (int i = 0; i < kelvane::calc::inputCount; ++i) {
        const auto q = kelvane::design::quantityAt(i);
        if (kelvane::design::inputRefusal(q, file.inputs[q]))
            fail("an input its field refuses");
        if (std::signbit(file.inputs[q]))
            fail("a negative input (or -0)");
    }
    // How the wire hangs and what covers it: only what the reader's own checks take.
    using kelvane::nec::Shape;
    const Shape& shape = file.wire.shape;
    if ((shape.kind == Shape::Kind::ApexAngle && !kelvane::designfile::apexAngleRefusal(shape.value, {}).isEmpty())
        || (shape.kind == Shape::Kind::EndHeight && !kelvane::designfile::endHeightRefusal(shape.value, {}).isEmpty()))
        fail("a shape the reader refuses");
    if (const auto& insulation = file.wire.insulation) {
        if (!kelvane::designfile::outerDiameterRefusal(insulation->outerDiameterMm, {}).isEmpty())
            fail("an insulation diameter the reader refuses");
        if (!kelvane::designfile::permittivityRefusal(insulation->permittivity(), {}).isEmpty())
            fail("a permittivity the reader refuses");
    }
    if (file.necCheck && file.necCheck->referenceImpedanceOhm) {
        const double ohm = *file.necCheck->referenceImpedanceOhm;
        if (!(ohm >= 1 && ohm <= 1000))
            fail("a reference impedance out of range");
    }
    if (const auto& multiband = file.multiband) {
        // Three to six rising bands, a trap fewer, each value as its field takes it.
        const auto& bands = multiband->bandsMhz;
        if (bands.size() < 3 || bands.size() > 6 || multiband->traps.size() + 1 != bands.size())
            fail("a design of several bands with a count the reader refuses");
        for (std::size_t i = 0; i < bands.size(); ++i)
            if (!(bands[i] > 0) || kelvane::design::inputRefusal(kelvane::calc::Quantity::F1, bands[i])
                || (i > 0 && !(bands[i] > bands[i - 1])))
                fail("a band the reader refuses");
        for (const auto& trap : multiband->traps)
            if (kelvane::design::inputRefusal(kelvane::calc::Quantity::Capacitor, trap.capacitancePf)
                || kelvane::design::inputRefusal(kelvane::calc::Quantity::Q, trap.q) || !(trap.resonanceMhz > 0)
                || kelvane::design::inputRefusal(kelvane::calc::Quantity::F1, trap.resonanceMhz))
                fail("a trap the reader refuses");
        if (const auto& lengths = multiband->lengthsToBuild) {
            if (lengths->sectionsM.size() != bands.size() || lengths->resonanceMhz.size() != bands.size())
                fail("refined lengths that are not one per band");
            for (double x : lengths->sectionsM)
                if (!(x > 0 && x <= 10000))
                    fail("a refined section the reader refuses");
            if (!(lengths->referenceOhm >= 1 && lengths->referenceOhm <= 1000))
                fail("a reference impedance out of range");
        }
    }
    if (const auto& trap = file.trapBuilder) {
        checkSetting(Setting::CoilFormDiameter, trap->coil.formDiameterMm);
        checkSetting(Setting::WireBare, trap->coil.wireBareMm);
        checkSetting(Setting::WireOuter, trap->coil.wireOuterMm);
        checkSetting(Setting::Pitch, trap->coil.pitchMm);
        checkSetting(Setting::LeadLength, trap->coil.leadLengthMm);
        checkSetting(Setting::CableCapacitance, trap->coax.picofaradsPerMetre);
        checkSetting(Setting::CableDiameter, trap->coax.cableOuterMm);
        checkSetting(Setting::CoaxFormDiameter, trap->coax.formDiameterMm);
        checkSetting(Setting::TailLength, trap->coax.tailLengthMm);
        if (!trap->coil.wirePreset.empty() && !isPreset(trap->coil.wirePreset, kelvane::calc::wirePresets()))
            fail("a wire that is not in the list");
        if (!trap->coax.cablePreset.empty() && !isPreset(trap->coax.cablePreset, kelvane::calc::cablePresets()))
            fail("a cable that is not in the list");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = kelvane::designfile::readDesignFile(bytes);
    if (!read.ok()) {
        checkMessage(read.problem);
        return 0;
    }
    if (!read.problem.isEmpty())
        fail("a design taken with a problem");
    checkDesign(*read.file);

    const QByteArray saved = kelvane::designfile::writeDesignFile(*read.file);
    const auto again = kelvane::designfile::readDesignFile(saved);
    if (!again.ok()) {
        std::fprintf(stderr, "%s\n%s\n", saved.constData(), qPrintable(again.problem));
        fail("a saved design that does not read back");
    }
    if (!(*again.file == *read.file))
        fail("a saved design that reads back as another");
    if (kelvane::designfile::writeDesignFile(*again.file) != saved)
        fail("a design that saves as other bytes the second time");
    return 0;
}
