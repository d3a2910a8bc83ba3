#include "controls/designer/kvspackplugin.h"

#include "controls/decimalnumberedit.h"
#include "controls/designer/fieldwidgetplugin.h"
#include "controls/numberedit.h"
#include "controls/packagekvspack.h"
#include "controls/packageregistry.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace {

// What a field placed on a form starts with: the size of the window's fields,
// right-justified with Enter moving on and the warning beep on, as the
// constructor leaves it; writing them out here keeps them in the saved form.
QString defaultDomXml(const QString& className, const QString& objectName)
{
    return QStringLiteral(R"(<ui language="c++" displayname="%1">
 <widget class="%1" name="%2">
  <property name="geometry"><rect><x>0</x><y>0</y><width>100</width><height>28</height></rect></property>
  <property name="alignment"><set>Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter</set></property>
  <property name="EnterKey"><bool>true</bool></property>
  <property name="WarningTone"><bool>true</bool></property>
 </widget>
</ui>
)").arg(className, objectName);
}

// How the designer makes each class the package may put on a page.
QList<FieldWidgetPlugin::Description> knownFields()
{
    return {
        {&TDecimalNumberEdit::staticMetaObject, QStringLiteral("controls/decimalnumberedit.h"),
         QStringLiteral("Entry field for one decimal number, checked against a digit pattern (Matrix)"),
         defaultDomXml(QStringLiteral("TDecimalNumberEdit"), QStringLiteral("decimalNumberEdit")),
         [](QWidget* parent) -> QWidget* { return new TDecimalNumberEdit(parent); }},
        {&TNumberEdit::staticMetaObject, QStringLiteral("controls/numberedit.h"),
         QStringLiteral("Entry field that holds digits only"),
         defaultDomXml(QStringLiteral("TNumberEdit"), QStringLiteral("numberEdit")),
         [](QWidget* parent) -> QWidget* { return new TNumberEdit(parent); }},
    };
}

// Plays the designer's part of the package registry: runs the package's
// procedure, then each unit procedure it was handed, in the order handed.
void runPackage(const QString& packageName)
{
    QList<kelvane::RegisterProc> unitProcedures;
    const kelvane::UnitHook previous = kelvane::setUnitHook(
        [&unitProcedures](const QString&, kelvane::RegisterProc procedure) { unitProcedures.append(procedure); });
    for (const kelvane::RegisteredPackage& package : kelvane::registeredPackages()) {
        if (package.name == packageName && package.procedure)
            package.procedure();
    }
    kelvane::setUnitHook(previous);
    for (kelvane::RegisterProc procedure : std::as_const(unitProcedures))
        procedure();
}

} // namespace

KvsPackPlugin::KvsPackPlugin(QObject* parent) : QObject(parent)
{
    // The package's start-up, then what a designer does with it.
    kelvane::registerKvsPack();
    runPackage(QStringLiteral("kvspack"));

    const QList<FieldWidgetPlugin::Description> fields = knownFields();
    for (const kelvane::PalettePage& page : kelvane::palettePages()) {
        for (const QMetaObject* type : page.classes) {
            auto known = std::find_if(fields.cbegin(), fields.cend(),
                                      [type](const FieldWidgetPlugin::Description& d) { return d.type == type; });
            if (known == fields.cend()) {
                qWarning("kvspack: no designer support for %s", type->className());
                continue;
            }
            FWidgets.append(new FieldWidgetPlugin(*known, page.name, this));
        }
    }
}

QList<QDesignerCustomWidgetInterface*> KvsPackPlugin::customWidgets() const
{
    return FWidgets;
}
