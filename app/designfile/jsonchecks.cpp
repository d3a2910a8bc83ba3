#include "app/designfile/jsonchecks.h"

#include "app/designfile/translation.h"

#include <QCoreApplication>

namespace kelvane::designfile {

QString quoted(const QString& text)
{
    // A file's own keys and names are quoted back to the user: a line break, a
    // control or a direction override among them must not break the one-line
    // message or disguise it, and a key of a thousand characters need not be
    // read in full to be found.
    constexpr int longest = 60;
    QString shown;
    int count = 0;
    for (const char32_t c : text.toUcs4()) {
        if (++count > longest) {
            shown += QChar(0x2026);
            break;
        }
        if (QChar::isPrint(c))
            shown += QString::fromUcs4(&c, 1);
        else
            shown += QStringLiteral("\\u") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return QStringLiteral("“%1”").arg(shown);
}

QString typeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return tr("null");
    case QJsonValue::Bool: return tr("true or false");
    case QJsonValue::Double: return tr("a number");
    case QJsonValue::String: return tr("text");
    case QJsonValue::Array: return tr("a list");
    case QJsonValue::Object: return tr("a group of keys");
    case QJsonValue::Undefined: break;
    }
    return tr("nothing");
}

QString pathOf(const QString& where, const QString& key)
{
    return where.isEmpty() ? key : where + QLatin1Char('.') + key;
}

QString unknownKey(const QJsonObject& object, const QStringList& known, const QString& where)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            return tr("the key %1 is not part of a design file").arg(quoted(pathOf(where, it.key())));
    }
    return QString();
}

} // namespace kelvane::designfile
