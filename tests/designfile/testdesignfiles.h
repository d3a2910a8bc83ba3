#pragma once

// Design files as the tests write and read them.

#include "app/designfile/designfile.h"
#include "calc/quantity.h"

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
