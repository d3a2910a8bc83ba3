#pragma once

#include <QList>
#include <QString>

#include <functional>

struct QMetaObject;

// The run-time record of component packages, units and palette pages.
//
// A package records itself at program start with its registration procedure and
// nothing else. Only a designer runs that procedure: it registers the package's
// units, and each unit procedure, once the designer runs it, puts the unit's
// classes on a palette page. The running program never gets past the first
// step, and its controls need none of it.
namespace kelvane {

using RegisterProc = void (*)();

struct RegisteredPackage {
    QString name;
    RegisterProc procedure = nullptr;
};

struct PalettePage {
    QString name;
    QList<const QMetaObject*> classes; // in the order they were registered
};

// Appends the package and its registration procedure to the package list.
void RegisterPackage(const QString& packageName, RegisterProc procedure);
const QList<RegisteredPackage>& registeredPackages();

// Hands a unit and its registration procedure to the designer's unit hook;
// without a hook (the running program) nothing happens.
using UnitHook = std::function<void(const QString& unitName, RegisterProc procedure)>;
void RegisterUnit(const QString& unitName, RegisterProc procedure);
UnitHook setUnitHook(UnitHook hook); // returns the hook that was in force

// Adds the classes to the named page, creating it on first use, then hands the
// call on to the designer's component hook when one is installed.
using ComponentHook = std::function<void(const QString& page, const QList<const QMetaObject*>& classes)>;
void RegisterComponents(const QString& page, const QList<const QMetaObject*>& classes);
ComponentHook setComponentHook(ComponentHook hook); // returns the hook that was in force

// The palette pages in the order they were first named. A page found by name
// stays valid until the next RegisterComponents(); nullptr when there is none.
const QList<PalettePage>& palettePages();
const PalettePage* palettePage(const QString& name);

} // namespace kelvane
