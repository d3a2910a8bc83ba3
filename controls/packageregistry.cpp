#include "controls/packageregistry.h"

#include <utility>

namespace kelvane {

namespace {

// Function-local statics: a package may record itself before main() runs its
// first line, so the lists must exist on first use, not at some later point of
// static initialisation.
QList<RegisteredPackage>& packages()
{
    static QList<RegisteredPackage> list;
    return list;
}

QList<PalettePage>& pages()
{
    static QList<PalettePage> list;
    return list;
}

UnitHook& unitHook()
{
    static UnitHook hook;
    return hook;
}

ComponentHook& componentHook()
{
    static ComponentHook hook;
    return hook;
}

} // namespace

void RegisterPackage(const QString& packageName, RegisterProc procedure)
{
    packages().append({packageName, procedure});
}

const QList<RegisteredPackage>& registeredPackages()
{
    return packages();
}

void RegisterUnit(const QString& unitName, RegisterProc procedure)
{
    // Copy first: the hook may replace itself while it runs.
    if (const UnitHook hook = unitHook())
        hook(unitName, procedure);
}

UnitHook setUnitHook(UnitHook hook)
{
    return std::exchange(unitHook(), std::move(hook));
}

void RegisterComponents(const QString& page, const QList<const QMetaObject*>& classes)
{
    PalettePage* target = nullptr;
    for (PalettePage& p : pages()) {
        if (p.name == page) {
            target = &p;
            break;
        }
    }
    if (!target) {
        pages().append({page, {}});
        target = &pages().last();
    }
    target->classes += classes;

    if (const ComponentHook hook = componentHook())
        hook(page, classes);
}

ComponentHook setComponentHook(ComponentHook hook)
{
    return std::exchange(componentHook(), std::move(hook));
}

const QList<PalettePage>& palettePages()
{
    return pages();
}

const PalettePage* palettePage(const QString& name)
{
    for (const PalettePage& p : pages()) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

} // namespace kelvane
