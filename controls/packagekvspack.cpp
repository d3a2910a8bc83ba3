#include "controls/packagekvspack.h"

#include "controls/decimalnumberedit.h"
#include "controls/numberedit.h"
#include "controls/packageregistry.h"

namespace kelvane {

namespace {

// Each unit names its palette page itself; both name the same one.
void registerDecimalNumberEditUnit()
{
    const QString page = QStringLiteral("kv Tools");
    RegisterComponents(page, {&TDecimalNumberEdit::staticMetaObject});
}

void registerNumberEditUnit()
{
    const QString page = QStringLiteral("kv Tools");
    RegisterComponents(page, {&TNumberEdit::staticMetaObject});
}

void registerKvsPackUnits()
{
    RegisterUnit(QStringLiteral("DecimalNumberEdit"), &registerDecimalNumberEditUnit);
    RegisterUnit(QStringLiteral("NumberEdit"), &registerNumberEditUnit);
}

} // namespace

void registerKvsPack()
{
    static bool recorded = false;
    if (recorded)
        return;
    recorded = true;
    RegisterPackage(QStringLiteral("kvspack"), &registerKvsPackUnits);
}

} // namespace kelvane
