#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Offers one entry field class in Qt Designer's widget box.
class FieldWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    using Factory = QWidget* (*)(QWidget* parent);

    struct Description {
        const QMetaObject* type;   // the field's class
        QString includeFile;       // the header uic puts in generated code
        QString toolTip;
        QString domXml;            // how a new field starts on a form
        Factory create;
    };

    FieldWidgetPlugin(Description description, QString group, QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    Description FDescription;
    QString FGroup;
    bool FInitialized = false;
};
