#include "controls/decimalnumberedit.h"
#include "controls/decimalseparator.h"
#include "controls/numberedit.h"
#include "controls/packagekvspack.h"
#include "controls/packageregistry.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

using kelvane::RegisterProc;

namespace {

const kelvane::RegisteredPackage* findPackage(const QString& name)
{
    for (const kelvane::RegisteredPackage& p : kelvane::registeredPackages()) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

QStringList classNames(const QList<const QMetaObject*>& classes)
{
    QStringList names;
    for (const QMetaObject* m : classes)
        names << QString::fromLatin1(m->className());
    return names;
}

int procedureRuns = 0;
void countingProcedure()
{
    ++procedureRuns;
}

} // namespace

// The registry is process-wide and has no reset, as in the program; the slots
// run in this order, start-up first, as main() would.
class TestPackage : public QObject {
    Q_OBJECT

private slots:
    void startupRecordsOnlyThePackage();
    void fieldsWorkWithoutAnyRegistration();
    void designerRunsUnitsThenClassesInOrder();
    void unitWithoutDesignerHookIsNotRun();
    void paletteImages_data();
    void paletteImages();
};

void TestPackage::startupRecordsOnlyThePackage()
{
    kelvane::registerKvsPack();
    kelvane::registerKvsPack(); // a second start-up call records nothing more

    QCOMPARE(kelvane::registeredPackages().size(), 1);
    const kelvane::RegisteredPackage& package = kelvane::registeredPackages().first();
    QCOMPARE(package.name, QStringLiteral("kvspack"));
    QVERIFY(package.procedure != nullptr);

    QVERIFY(kelvane::palettePages().isEmpty());
    QCOMPARE(kelvane::palettePage(QStringLiteral("kv Tools")), nullptr);
}

void TestPackage::fieldsWorkWithoutAnyRegistration()
{
    kelvane::setDecimalSeparator(QLatin1Char('.'));
    TNumberEdit digits;
    QSignalSpy digitsChanged(&digits, &TNumberEdit::changed);
    digits.setText(QStringLiteral("42"));
    QCOMPARE(digits.text(), QStringLiteral("42"));
    QCOMPARE(digitsChanged.size(), 1);

    TDecimalNumberEdit decimal;
    QSignalSpy decimalChanged(&decimal, &TDecimalNumberEdit::changed);
    decimal.setText(QStringLiteral("1.5"));
    QCOMPARE(decimal.Value(), 1.5);
    QCOMPARE(decimalChanged.size(), 1);

    // Using the fields registered nothing.
    QVERIFY(kelvane::palettePages().isEmpty());
}

void TestPackage::designerRunsUnitsThenClassesInOrder()
{
    kelvane::registerKvsPack();
    const kelvane::RegisteredPackage* package = findPackage(QStringLiteral("kvspack"));
    QVERIFY(package);

    // What a designer does: run the package procedure with its unit hook in place...
    QStringList unitNames;
    QList<RegisterProc> unitProcedures;
    const kelvane::UnitHook oldUnitHook = kelvane::setUnitHook(
        [&](const QString& name, RegisterProc procedure) {
            unitNames << name;
            unitProcedures << procedure;
        });
    package->procedure();
    kelvane::setUnitHook(oldUnitHook);

    QCOMPARE(unitNames, QStringList({QStringLiteral("DecimalNumberEdit"), QStringLiteral("NumberEdit")}));
    QVERIFY(!unitProcedures.contains(nullptr));
    QVERIFY(kelvane::palettePages().isEmpty()); // handing over the units registers no class

    // ...then run the unit procedures in the order they were handed over.
    QStringList hookCalls;
    const kelvane::ComponentHook oldComponentHook = kelvane::setComponentHook(
        [&](const QString& page, const QList<const QMetaObject*>& classes) {
            hookCalls << page + QLatin1Char(':') + classNames(classes).join(QLatin1Char(','));
        });
    for (RegisterProc procedure : unitProcedures)
        procedure();
    kelvane::setComponentHook(oldComponentHook);

    QCOMPARE(hookCalls, QStringList({QStringLiteral("kv Tools:TDecimalNumberEdit"),
                                     QStringLiteral("kv Tools:TNumberEdit")}));
    QCOMPARE(kelvane::palettePages().size(), 1);
    const kelvane::PalettePage* page = kelvane::palettePage(QStringLiteral("kv Tools"));
    QVERIFY(page);
    QCOMPARE(page->classes,
             QList<const QMetaObject*>({&TDecimalNumberEdit::staticMetaObject, &TNumberEdit::staticMetaObject}));
}

void TestPackage::unitWithoutDesignerHookIsNotRun()
{
    procedureRuns = 0;
    const kelvane::UnitHook oldHook = kelvane::setUnitHook({});
    kelvane::RegisterUnit(QStringLiteral("Anything"), &countingProcedure);
    kelvane::setUnitHook(oldHook);
    QCOMPARE(procedureRuns, 0);
}

void TestPackage::paletteImages_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("pixels");

    for (const char* name : {"TDECIMALNUMBEREDIT", "TNUMBEREDIT"}) {
        const QString base = QString::fromLatin1(name);
        QTest::newRow(name) << base << 24;
        QTest::addRow("%s_150", name) << base + QStringLiteral("_150") << 36;
        QTest::addRow("%s_200", name) << base + QStringLiteral("_200") << 48;
    }
}

// Read straight from the PNG header: what a decoder would make of the file is
// not the point, the file itself must be 8-bit RGBA and not interlaced.
void TestPackage::paletteImages()
{
    QFETCH(QString, resource);
    QFETCH(int, pixels);

    QFile file(QStringLiteral(":/kvspack/") + resource);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray png = file.readAll();

    QVERIFY(png.size() > 33);
    QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    const auto* header = reinterpret_cast<const uchar*>(png.constData()) + 8;
    QCOMPARE(qFromBigEndian<quint32>(header), 13u); // IHDR comes first and is 13 bytes long
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(qFromBigEndian<quint32>(header + 8), quint32(pixels));  // width
    QCOMPARE(qFromBigEndian<quint32>(header + 12), quint32(pixels)); // height
    QCOMPARE(int(header[16]), 8);  // bits per channel
    QCOMPARE(int(header[17]), 6);  // colour type: RGB with alpha
    QCOMPARE(int(header[20]), 0);  // no interlacing

    QImage image;
    QVERIFY(image.loadFromData(png, "PNG"));
    QCOMPARE(image.size(), QSize(pixels, pixels));
    QVERIFY(image.hasAlphaChannel());
}

QTEST_MAIN(TestPackage)
#include "tst_package.moc"
