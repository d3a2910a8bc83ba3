#pragma once

#include "app/design/multibandvalue.h"
#include "nec/design.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The design file's group "multiband": a trap dipole of three to six bands,
// its traps and the section lengths refined for it.
namespace kelvane::designfile {

inline constexpr char multibandSectionName[] = "multiband";

// Reads a ground and a reference impedance under `where` as the NEC-2 check's
// settings take them; the problem, or empty. The design file hands its own.
using CheckSettingsReader = QString (*)(const QJsonObject& settings, const QString& where, nec::Ground& ground,
                                        double& referenceOhm);

// Reads the group into value; the problem, or empty.
QString readMultiband(const QJsonValue& section, design::MultibandValue& value, CheckSettingsReader readSettings);

// The group as a file keeps it.
QJsonObject multibandJson(const design::MultibandValue& value);

} // namespace kelvane::designfile
