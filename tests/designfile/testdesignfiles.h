#pragma once

// Design files as the tests write and read them.

#include "app/designfile/designfile.h"
#include "calc/quantity.h"
#include "calc/trapbuilder.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kelvane::testdesignfiles {

// The 7.05/14.2 MHz design with a 75 pF trap, the angles found for it.
inline designfile::DesignFile fortyTwenty()
{
    using calc::Quantity;
    designfile::DesignFile file;
    file.inputs[Quantity::F1] = 7.05;
    file.inputs[Quantity::F2] = 14.2;
    file.inputs[Quantity::Height] = 10;
    file.inputs[Quantity::Capacitor] = 75;
    file.inputs[Quantity::AngleA] = 53.51;
    file.inputs[Quantity::AngleB] = 69.01;
    return file;
}

// A design file of the eight inputs, in the order the window lists them.
inline designfile::DesignFile designOf(double f1, double f2, double d, double h, double C, double Q, double A, double B)
{
    designfile::DesignFile file;
    const double values[] = {f1, f2, d, h, C, Q, A, B};
    for (int i = 0; i < calc::inputCount; ++i)
        file.inputs[calc::Quantity(i)] = values[i];
    return file;
}

// The trap builder's settings of the fixture 40-20-coax-trap.kelvane: a coax
// trap on the page shown, a custom cable, and a close-wound aluminium coil of a
// preset wire on air.
inline calc::TrapBuilderSettings coaxTrapSettings()
{
    calc::TrapBuilderSettings s;
    s.kind = calc::TrapKind::Coax;
    s.coil.formDiameterMm = 25.4;
    s.coil.wirePreset = "AWG 12";
    s.coil.wireBareMm = 2.053;
    s.coil.wireOuterMm = 2.124;
    s.coil.closeWound = true;
    s.coil.pitchMm = 3.5;
    s.coil.form = calc::FormMaterial::Air;
    s.coil.conductor = calc::Conductor::Aluminium;
    s.coil.leadLengthMm = 30;
    s.coax.cablePreset.clear();
    s.coax.picofaradsPerMetre = 100.5;
    s.coax.cableOuterMm = 5.05;
    s.coax.formDiameterMm = 40;
    s.coax.tailLengthMm = 120;
    return s;
}

// The 40/20/15 m dipole of two traps in each leg on the 40/20 m design's
// wire: 47 pF resonant on 15 m nearest the feed, 100 pF on 20 m beyond it.
inline designfile::DesignFile fortyTwentyFifteen()
{
    designfile::DesignFile file = fortyTwenty();
    file.multiband = design::MultibandValue{{7.1, 14.2, 21.2}, {{47, 21.2, 200}, {100, 14.2, 200}}, std::nullopt};
    return file;
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace kelvane::testdesignfiles
