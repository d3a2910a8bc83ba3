#pragma once

#include "calc/trapbuilder.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The trap builder's group of a design file: every setting of both pages and
// the page shown.
namespace kelvane::designfile {

QJsonObject trapBuilderJson(const calc::TrapBuilderSettings& settings);

// Reads the group found under the key `where`, checking every key and value as
// the builder's fields and lists would take them. Empty when all is well (and
// `settings` then holds the file's); otherwise one sentence that says what is
// wrong, and `settings` is left alone.
QString readTrapBuilder(const QJsonValue& section, const QString& where, calc::TrapBuilderSettings& settings);

// The names the file uses for the builder's choices; the command line uses them too.
QString trapKindKey(calc::TrapKind kind);
QString formMaterialKey(calc::FormMaterial material);
QString conductorKey(calc::Conductor conductor);

} // namespace kelvane::designfile
