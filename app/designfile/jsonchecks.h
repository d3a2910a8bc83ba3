#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The pieces of the design file reader's messages that every section shares.
namespace kelvane::designfile {

// A key or value as messages quote it: “design.f1_MHz”.
QString quoted(const QString& text);

// What a JSON value is, in a user's words ("text", "a number", ...).
QString typeName(const QJsonValue& value);

// The first key of `object` that is not `known`, as a sentence naming it by its
// path below `where`; empty when there is none. A misspelt key is not passed
// over in silence.
QString unknownKey(const QJsonObject& object, const QStringList& known, const QString& where);

// The path of a key below a group: "trapBuilder" and "coil" give "trapBuilder.coil".
QString pathOf(const QString& where, const QString& key);

} // namespace kelvane::designfile
