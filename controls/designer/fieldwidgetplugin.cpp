#include "controls/designer/fieldwidgetplugin.h"

#include <QIcon>
#include <QMetaObject>
#include <QSize>

#include <utility>

FieldWidgetPlugin::FieldWidgetPlugin(Description description, QString group, QObject* parent)
    : QObject(parent), FDescription(std::move(description)), FGroup(std::move(group))
{
}

QString FieldWidgetPlugin::name() const
{
    return QString::fromLatin1(FDescription.type->className());
}

QString FieldWidgetPlugin::group() const
{
    return FGroup;
}

QString FieldWidgetPlugin::toolTip() const
{
    return FDescription.toolTip;
}

QString FieldWidgetPlugin::whatsThis() const
{
    return FDescription.toolTip;
}

QString FieldWidgetPlugin::includeFile() const
{
    return FDescription.includeFile;
}

// The palette images are resources named after the class in upper case, with a
// suffix for 150 % and 200 %; the icon carries all three so the widget box can
// pick the one that fits the screen.
QIcon FieldWidgetPlugin::icon() const
{
    const QString base = QStringLiteral(":/kvspack/") + name().toUpper();
    QIcon icon;
    icon.addFile(base, QSize(24, 24));
    icon.addFile(base + QStringLiteral("_150"), QSize(36, 36));
    icon.addFile(base + QStringLiteral("_200"), QSize(48, 48));
    return icon;
}

bool FieldWidgetPlugin::isContainer() const
{
    return false;
}

QWidget* FieldWidgetPlugin::createWidget(QWidget* parent)
{
    return FDescription.create(parent);
}

bool FieldWidgetPlugin::isInitialized() const
{
    return FInitialized;
}

void FieldWidgetPlugin::initialize(QDesignerFormEditorInterface*)
{
    FInitialized = true;
}

QString FieldWidgetPlugin::domXml() const
{
    return FDescription.domXml;
}
