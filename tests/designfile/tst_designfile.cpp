#include "app/designfile/designfile.h"
#include "app/designfile/designfileio.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using kelvane::calc::Quantity;
using kelvane::designfile::DesignFile;
using kelvane::designfile::NecCheckSettings;
using kelvane::designfile::readDesignFile;
using kelvane::designfile::writeDesignFile;

Q_DECLARE_METATYPE(kelvane::designfile::DesignFile)

namespace {

// A good file with one value of its design replaced (or removed with an
// undefined value), as JSON text.
QByteArray withDesignValue(const char* key, const QJsonValue& value)
{
    QJsonObject root = QJsonDocument::fromJson(writeDesignFile(DesignFile{})).object();
    QJsonObject design = root.value(QStringLiteral("design")).toObject();
    if (value.isUndefined())
        design.remove(QLatin1String(key));
    else
        design.insert(QLatin1String(key), value);
    root.insert(QStringLiteral("design"), design);
    return QJsonDocument(root).toJson();
}

QByteArray withRootValue(const char* key, const QJsonValue& value)
{
    QJsonObject root = QJsonDocument::fromJson(writeDesignFile(DesignFile{})).object();
    if (value.isUndefined())
        root.remove(QLatin1String(key));
    else
        root.insert(QLatin1String(key), value);
    return QJsonDocument(root).toJson();
}

DesignFile fortyTwenty()
{
    DesignFile file;
    file.inputs[Quantity::F1] = 7.05;
    file.inputs[Quantity::F2] = 14.2;
    file.inputs[Quantity::Height] = 10;
    file.inputs[Quantity::Capacitor] = 75;
    file.inputs[Quantity::AngleA] = 53.51;
    file.inputs[Quantity::AngleB] = 69.01;
    return file;
}

} // namespace

class TestDesignFile : public QObject {
    Q_OBJECT

private slots:
    void writesAndReadsBackExactly_data()
    {
        QTest::addColumn<DesignFile>("file");
        QTest::newRow("defaults") << DesignFile{};
        QTest::newRow("7.05/14.2 MHz, 75 pF") << fortyTwenty();
        DesignFile withCheck = fortyTwenty();
        withCheck.necCheck = NecCheckSettings{kelvane::nec::Ground::AverageReal, 75.0};
        QTest::newRow("with the check's ground and reference") << withCheck;
        DesignFile groundOnly;
        groundOnly.necCheck = NecCheckSettings{kelvane::nec::Ground::Perfect, std::nullopt};
        QTest::newRow("with the ground alone") << groundOnly;
        DesignFile smallest;
        for (Quantity q : {Quantity::F1, Quantity::F2, Quantity::WireDiameter, Quantity::Height, Quantity::Q})
            smallest.inputs[q] = 0;
        smallest.inputs[Quantity::Capacitor] = 1;
        smallest.inputs[Quantity::AngleA] = 1;
        smallest.inputs[Quantity::AngleB] = 180;
        QTest::newRow("every input at an end of its range") << smallest;
        DesignFile largest;
        largest.inputs[Quantity::F1] = 99.999;
        largest.inputs[Quantity::F2] = 99.999;
        largest.inputs[Quantity::WireDiameter] = 9.99;
        largest.inputs[Quantity::Height] = 99.9;
        largest.inputs[Quantity::Q] = 999;
        largest.inputs[Quantity::Capacitor] = 199.9;
        QTest::newRow("the largest values the fields take") << largest;
    }
    void writesAndReadsBackExactly()
    {
        QFETCH(DesignFile, file);
        const QByteArray bytes = writeDesignFile(file);
        const auto read = readDesignFile(bytes);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        QCOMPARE(*read.file, file);
        QCOMPARE(writeDesignFile(*read.file), bytes);
    }

    void writesNumbersWithEveryDigitAndNoLocale()
    {
        // A German locale must not turn the numbers into "14,15".
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray bytes = writeDesignFile(fortyTwenty());
        QLocale::setDefault(previous);
        QVERIFY2(bytes.contains("\"f1_MHz\": 7.05,"), bytes.constData());
        QVERIFY(bytes.contains("\"angleA_deg\": 53.51,"));
        QVERIFY(bytes.contains("\"format\": \"kelvane-design\""));
        QVERIFY(bytes.contains("\"version\": 1"));
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << QByteArray() << "it is not valid JSON";
        QTest::newRow("not JSON, with where")
            << QByteArray("{\n  \"format\": \"kelvane-design\",\n  \"version\": 1,,\n}") << "(unterminated object at line 3, column 16)";
        QTest::newRow("cut short") << QByteArray("{\n  \"format\": \"kelvane-design\",\n")
                                   << "(unterminated object at line 3, column 1)";
        QTest::newRow("a list") << QByteArray("[1, 2]") << "it is not a Kelvane design file";
        QTest::newRow("no format") << withRootValue("format", QJsonValue::Undefined)
                                   << "the key “format” is missing";
        QTest::newRow("another format") << withRootValue("format", QStringLiteral("qucs"))
                                        << "its format is “qucs”";
        QTest::newRow("newer version") << withRootValue("version", 2)
                                       << "written by a newer Kelvane (file version 2; this version reads version 1)";
        QTest::newRow("version 0") << withRootValue("version", 0) << "its version is missing";
        QTest::newRow("version as text") << withRootValue("version", QStringLiteral("1"))
                                         << "its version is missing";
        QTest::newRow("version 1.5") << withRootValue("version", 1.5) << "its version is missing";
        QTest::newRow("no design") << withRootValue("design", QJsonValue::Undefined) << "the key “design” is missing";
        QTest::newRow("design a number") << withRootValue("design", 3) << "“design” must be a group of keys";
        QTest::newRow("unknown key") << withRootValue("colour", QStringLiteral("red"))
                                     << "the key “colour” is not part of a design file";
        QTest::newRow("a section of a later version") << withRootValue("trapBuilder", QJsonObject{})
                                                      << "the key “trapBuilder” is not part of a design file";
        QTest::newRow("misspelt input") << withDesignValue("f1_Mhz", 14.0)
                                        << "the key “design.f1_Mhz” is not part of a design file";
        QTest::newRow("missing input") << withDesignValue("height_m", QJsonValue::Undefined)
                                       << "the key “design.height_m” (“Antenna heigth over ground”) is missing";
        QTest::newRow("text for a number") << withDesignValue("f2_MHz", QStringLiteral("21.2"))
                                           << "“design.f2_MHz” (“Enter highest frequency (f2)”) must be a number, not text";
        QTest::newRow("null for a number") << withDesignValue("Q", QJsonValue::Null) << "must be a number, not null";
        QTest::newRow("too large for the field") << withDesignValue("f1_MHz", 100.0)
                                                 << "“Enter lowest frequency (f1)” cannot be 100: the field takes 0.000 to 99.999";
        QTest::newRow("negative") << withDesignValue("wireDiameter_mm", -2.0)
                                  << "“Antenna wire diameter” cannot be -2: the field takes 0.00 to 9.99";
        QTest::newRow("more decimals than shown") << withDesignValue("f1_MHz", 14.1504)
                                                  << "“Enter lowest frequency (f1)” cannot be 14.1504: the field shows at most 3 decimals";
        QTest::newRow("Q is whole") << withDesignValue("Q", 150.5)
                                   << "“Assumed Q” cannot be 150.5: the field takes whole numbers only";
        QTest::newRow("capacitor below its spin edit") << withDesignValue("capacitor_pF", 0.5)
                                                       << "“Trap capcacitor” cannot be 0.5: the field takes 1.0 to 200.0";
        QTest::newRow("angle above its spin edit") << withDesignValue("angleB_deg", 180.01)
                                                   << "“B in degrees” cannot be 180.01: the field takes 1.00 to 180.00";
        QTest::newRow("angle with three decimals") << withDesignValue("angleA_deg", 65.001)
                                                   << "“A in degrees” cannot be 65.001: the field shows at most 2 decimals";
        QTest::newRow("a number too large for a double")
            << QByteArray(withDesignValue("f1_MHz", 14.0).replace("\"f1_MHz\": 14", "\"f1_MHz\": 1e999"))
            << "it is not valid JSON (illegal number at line 7";
        QTest::newRow("unknown ground") << withRootValue("necCheck", QJsonObject{{"ground", "mud"}})
                                        << "“necCheck.ground” must be \"free\", \"perfect\" or \"average\"";
        QTest::newRow("reference of 0 ohms") << withRootValue("necCheck", QJsonObject{{"referenceImpedance_ohm", 0}})
                                             << "“necCheck.referenceImpedance_ohm” must be a number of ohms from 1 to 1000";
        QTest::newRow("unknown key of the check") << withRootValue("necCheck", QJsonObject{{"frequency", 1}})
                                                  << "the key “necCheck.frequency” is not part of a design file";
    }
    void refusesBadFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const auto read = readDesignFile(bytes);
        QVERIFY(!read.ok());
        QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
    }

    void loadNamesTheFileAndRefusesAHugeOneUnparsed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.kelvane"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Valid JSON all the same: only its size refuses it.
        QByteArray bytes = writeDesignFile(DesignFile{});
        bytes.append(QByteArray(kelvane::designfile::largestFile, ' '));
        file.write(bytes);
        file.close();
        const auto read = kelvane::designfile::loadDesignFile(path);
        QVERIFY(!read.ok());
        QCOMPARE(read.problem, QStringLiteral("“huge.kelvane” cannot be opened: it is larger than 1 MiB, far more "
                                              "than any design file."));

        const auto missing = kelvane::designfile::loadDesignFile(dir.filePath(QStringLiteral("none.kelvane")));
        QCOMPARE(missing.problem, QStringLiteral("“none.kelvane” cannot be opened: there is no such file."));
        const auto folder = kelvane::designfile::loadDesignFile(dir.path());
        QVERIFY(folder.problem.endsWith(QStringLiteral("cannot be opened: it is not a file.")));
    }

    void saveReplacesTheFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dipole.kelvane"));
        QCOMPARE(kelvane::designfile::saveDesignFile(path, DesignFile{}), QString());
        QCOMPARE(kelvane::designfile::saveDesignFile(path, fortyTwenty()), QString());
        const auto read = kelvane::designfile::loadDesignFile(path);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        QCOMPARE(*read.file, fortyTwenty());
        // Nothing but the file is left behind in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dipole.kelvane")});
    }

    void aFailedSaveLeavesTheOldFile()
    {
        QTemporaryDir dir;
        // A folder where the file should be: the save cannot replace it.
        const QString path = dir.filePath(QStringLiteral("taken.kelvane"));
        QVERIFY(QDir().mkpath(path));
        const QString problem = kelvane::designfile::saveDesignFile(path, DesignFile{});
        QVERIFY2(problem.startsWith(QStringLiteral("“taken.kelvane” cannot be saved: ")), qPrintable(problem));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestDesignFile)
#include "tst_designfile.moc"
