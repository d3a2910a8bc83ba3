#include <QIcon>
#include <QJsonObject>
#include <QLineEdit>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

// Loads the plugin file the build made, as Qt Designer does, and looks at it
// only through Designer's interfaces: this test links none of the fields, so
// everything it sees comes from the plugin.
class TestDesignerPlugin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void collectionOffersBothFieldsOnTheirPage();
    void widgetDescription_data();
    void widgetDescription();
    void iconSizes_data();
    void iconSizes();
    void createdFieldsWork_data();
    void createdFieldsWork();

private:
    QDesignerCustomWidgetInterface* widget(const QString& className) const;

    QPluginLoader FLoader;
    QList<QDesignerCustomWidgetInterface*> FWidgets;
};

void TestDesignerPlugin::initTestCase()
{
    FLoader.setFileName(QStringLiteral(KVSPACK_PLUGIN_FILE));
    QCOMPARE(FLoader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    QVERIFY2(FLoader.load(), qPrintable(FLoader.errorString()));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(FLoader.instance());
    QVERIFY(collection);
    FWidgets = collection->customWidgets();
}

QDesignerCustomWidgetInterface* TestDesignerPlugin::widget(const QString& className) const
{
    for (QDesignerCustomWidgetInterface* w : FWidgets) {
        if (w->name() == className)
            return w;
    }
    return nullptr;
}

void TestDesignerPlugin::collectionOffersBothFieldsOnTheirPage()
{
    QStringList names, groups;
    for (const QDesignerCustomWidgetInterface* w : std::as_const(FWidgets)) {
        names << w->name();
        groups << w->group();
    }
    QCOMPARE(names, QStringList({QStringLiteral("TDecimalNumberEdit"), QStringLiteral("TNumberEdit")}));
    QCOMPARE(groups, QStringList({QStringLiteral("kv Tools"), QStringLiteral("kv Tools")}));
}

void TestDesignerPlugin::widgetDescription_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("header");

    QTest::newRow("decimal") << "TDecimalNumberEdit" << "controls/decimalnumberedit.h";
    QTest::newRow("digits") << "TNumberEdit" << "controls/numberedit.h";
}

// Designer writes the header into the form for uic, and sets the properties
// of domXml on every new field: each must exist on the class, and the defaults
// must be there so a saved form keeps them.
void TestDesignerPlugin::widgetDescription()
{
    QFETCH(QString, className);
    QFETCH(QString, header);

    QDesignerCustomWidgetInterface* w = widget(className);
    QVERIFY(w);
    QCOMPARE(w->includeFile(), header);
    QVERIFY(!w->isContainer());
    QVERIFY(!w->toolTip().isEmpty());

    std::unique_ptr<QWidget> made(w->createWidget(nullptr));
    QXmlStreamReader xml(w->domXml());
    QString widgetClass;
    QMap<QString, QString> properties; // name -> text of its value
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget"))
            widgetClass = xml.attributes().value(QLatin1String("class")).toString();
        else if (xml.isStartElement() && xml.name() == QLatin1String("property"))
            property = xml.attributes().value(QLatin1String("name")).toString();
        else if (xml.isStartElement() && !property.isEmpty() && xml.name() != QLatin1String("rect"))
            properties[property] += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isEndElement() && xml.name() == QLatin1String("property"))
            property.clear();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(widgetClass, className);
    QCOMPARE(properties.value(QStringLiteral("EnterKey")), QStringLiteral("true"));
    QCOMPARE(properties.value(QStringLiteral("WarningTone")), QStringLiteral("true"));
    QVERIFY(properties.value(QStringLiteral("alignment")).contains(QLatin1String("Qt::AlignRight")));
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        QVERIFY2(made->metaObject()->indexOfProperty(qPrintable(it.key())) >= 0, qPrintable(it.key()));
}

void TestDesignerPlugin::iconSizes_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("pixels");

    for (const char* name : {"TDecimalNumberEdit", "TNumberEdit"}) {
        for (int pixels : {24, 36, 48})
            QTest::addRow("%s %d", name, pixels) << QString::fromLatin1(name) << pixels;
    }
}

void TestDesignerPlugin::iconSizes()
{
    QFETCH(QString, className);
    QFETCH(int, pixels);

    QDesignerCustomWidgetInterface* w = widget(className);
    QVERIFY(w);
    const QIcon icon = w->icon();
    QVERIFY(icon.availableSizes().contains(QSize(pixels, pixels)));
    // The image drawn at that size, not another one scaled.
    const QImage image = icon.pixmap(QSize(pixels, pixels)).toImage();
    QCOMPARE(image.size(), QSize(pixels, pixels));
    QImage file(QStringLiteral(":/kvspack/%1%2")
                    .arg(className.toUpper(), pixels == 24 ? QString() : QStringLiteral("_%1").arg(pixels * 100 / 24)));
    QVERIFY(!file.isNull());
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestDesignerPlugin::createdFieldsWork_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");

    // "x" is refused at the key by both fields; each digit is an accepted change.
    QTest::newRow("decimal") << "TDecimalNumberEdit" << "1x2" << "12" << 2;
    QTest::newRow("digits") << "TNumberEdit" << "1x2" << "12" << 2;
}

void TestDesignerPlugin::createdFieldsWork()
{
    QFETCH(QString, className);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, changes);

    QDesignerCustomWidgetInterface* w = widget(className);
    QVERIFY(w);
    QWidget form;
    QWidget* made = w->createWidget(&form);
    QVERIFY(made);
    QCOMPARE(made->parentWidget(), &form);
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), className);
    auto* edit = qobject_cast<QLineEdit*>(made);
    QVERIFY(edit);
    QVERIFY(edit->alignment() & Qt::AlignRight);
    QCOMPARE(made->property("EnterKey"), QVariant(true));
    QCOMPARE(made->property("WarningTone"), QVariant(true));

    made->setProperty("WarningTone", false); // the plugin's fields beep for real
    QSignalSpy changed(made, SIGNAL(changed()));
    QVERIFY(changed.isValid());
    form.show();
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(changed.size(), changes);
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
