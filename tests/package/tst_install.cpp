// Installs the application into staging folders, as a package build or a user
// with another prefix would, and checks the result with the tools a desktop
// and a Debian system use on it.
#include "app/neccheck/plugindirectories.h"
#include "tests/package/externaltool.h"
#include "tests/package/installedfiles.h"
#include "tests/package/pluginlookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

using kelvane::test::runTool;
using kelvane::test::ToolRun;

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installsEveryPartAndNothingElse();
    void installedBinariesHaveNoRunPathIntoTheBuildTree();
    void programInTheBuildTreeFindsItsPlugin();
    void installedProgramFindsItsPlugin_data();
    void installedProgramFindsItsPlugin();
    void installedProgramPrintsItsVersion();
    void installedProgramPrintsTheResultsOfADesignFile();
    void desktopEntryPassesTheValidator();
    void desktopEntryOpensDesignFilesInKelvane_data();
    void desktopEntryOpensDesignFilesInKelvane();
    void metainfoPassesTheValidator();
    void metainfoNamesTheVersionAndTheScreenshots();
    void mimeEntryIsAcceptedByTheMimeDatabase();
    void designFilesAreRecognised_data();
    void designFilesAreRecognised();
    void manualPageRendersWithoutWarnings();
    void manualPageDescribesEveryOptionOfHelp();

private:
    // The prefix folder inside a DESTDIR staging that holds an install with
    // that prefix; installs on first use.
    QString installedPrefix(const QString& prefix);
    QString installed(const QString& relativePath) { return installedPrefix(m_usr) + QLatin1Char('/') + relativePath; }
    QString program() { return installed(QStringLiteral(KELVANE_INSTALL_BINDIR "/" KELVANE_PROGRAM_FILE)); }
    QString manualPage() { return installed(QStringLiteral(KELVANE_INSTALL_MANDIR "/man1/kelvane.1.gz")); }
    QString dataFile(const QString& relativePath)
    {
        return installed(QStringLiteral(KELVANE_INSTALL_DATADIR "/") + relativePath);
    }
    ToolRun renderedManualPage(const QString& man);

    const QString m_usr = QStringLiteral("/usr");
    std::map<QString, std::unique_ptr<QTemporaryDir>> m_stagings;
    QString m_installError;
    QTemporaryDir m_scratch;
};

QString TestInstall::installedPrefix(const QString& prefix)
{
    auto& staging = m_stagings[prefix];
    if (!staging) {
        staging = std::make_unique<QTemporaryDir>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), staging->path());
        const ToolRun run = runTool(QStringLiteral(KELVANE_CMAKE),
                                    {QStringLiteral("--install"), QStringLiteral(KELVANE_BUILD_DIR),
                                     QStringLiteral("--component"), QStringLiteral("kelvane"),
                                     QStringLiteral("--prefix"), prefix},
                                    environment);
        if (!run.succeeded())
            m_installError = run.report(QStringLiteral("cmake --install --prefix ") + prefix);
    }
    return staging->path() + prefix;
}

void TestInstall::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    installedPrefix(m_usr);
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));
    // Whatever asks for the file types from here on sees the installed ones.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(installed(QStringLiteral(KELVANE_INSTALL_DATADIR))) + ":/usr/local/share:/usr/share");
}

void TestInstall::installsEveryPartAndNothingElse()
{
    const QString prefix = installedPrefix(m_usr);
    QStringList found;
    QDirIterator it(QFileInfo(prefix).path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(prefix).relativeFilePath(it.next());
    found.sort();
    QStringList expected = kelvane::test::installedFiles();
    expected.sort();
    for (const QString& file : expected)
        QVERIFY2(found.contains(file), qPrintable(file + QStringLiteral(" is not installed; installed: ") + found.join(QLatin1Char(' '))));
    for (const QString& file : found)
        QVERIFY2(expected.contains(file), qPrintable(file + QStringLiteral(" is installed but is no part of the application")));
    QVERIFY(QFileInfo(program()).isExecutable());
}

void TestInstall::installedBinariesHaveNoRunPathIntoTheBuildTree()
{
    KELVANE_REQUIRE_TOOL(readelf, "readelf", "binutils");
    for (const QString& binary : {program(), installed(QStringLiteral(KELVANE_INSTALL_PLUGINDIR "/" KELVANE_NECPLUGIN_FILE)),
                                  installed(QStringLiteral(KELVANE_INSTALL_PLUGINDIR "/" KELVANE_MULTIBANDPLUGIN_FILE))}) {
        const ToolRun run = runTool(readelf, {QStringLiteral("--dynamic"), binary});
        QVERIFY2(run.succeeded(), qPrintable(run.report(QStringLiteral("readelf"))));
        QVERIFY2(!run.out.contains(KELVANE_BUILD_DIR), qPrintable(run.report(binary)));
        // The program and its plugins need only system libraries.
        QVERIFY2(!run.out.contains("(RPATH)") && !run.out.contains("(RUNPATH)"), qPrintable(run.report(binary)));
    }
}

void TestInstall::programInTheBuildTreeFindsItsPlugin()
{
    QCOMPARE(kelvane::test::necPluginLoadedFrom(QStringLiteral(KELVANE_BUILT_PROGRAM_DIR)),
             QFileInfo(QStringLiteral(KELVANE_BUILT_NECPLUGIN)).canonicalFilePath());
}

void TestInstall::installedProgramFindsItsPlugin_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("system") << m_usr;
    QTest::newRow("own folder") << QStringLiteral("/opt/kelvane");
    QTest::newRow("user's home") << QStringLiteral("/home/user/.local");
}

// The program asks pluginDirectories() with its own folder; so does this test,
// with the installed program's folder, under several prefixes.
void TestInstall::installedProgramFindsItsPlugin()
{
    QFETCH(QString, prefix);
    const QString installedAt = installedPrefix(prefix);
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));
    const QString programFolder = QFileInfo(installedAt + QStringLiteral("/" KELVANE_INSTALL_BINDIR "/" KELVANE_PROGRAM_FILE)).path();

    const QString loadedFrom = kelvane::test::necPluginLoadedFrom(programFolder);
    QVERIFY2(!loadedFrom.isEmpty(), qPrintable(kelvane::neccheck::pluginDirectories(programFolder).join(QLatin1Char(' '))));
    QCOMPARE(loadedFrom,
             QFileInfo(installedAt + QStringLiteral("/" KELVANE_INSTALL_PLUGINDIR "/" KELVANE_NECPLUGIN_FILE)).canonicalFilePath());
}

void TestInstall::installedProgramPrintsItsVersion()
{
    const ToolRun run = runTool(program(), {QStringLiteral("--version")}, kelvane::test::cleanEnvironment(), 30000);
    QVERIFY2(run.succeeded(), qPrintable(run.report(QStringLiteral("kelvane --version"))));
    const QString printed = QString::fromUtf8(run.out).trimmed();
    QVERIFY2(printed.split(QRegularExpression(QStringLiteral("\\s+"))).contains(QStringLiteral(KELVANE_VERSION)),
             qPrintable(printed));
    QVERIFY2(run.err.isEmpty(), run.err.constData());
}

void TestInstall::installedProgramPrintsTheResultsOfADesignFile()
{
    const ToolRun run = runTool(program(), {QStringLiteral("--results"), QStringLiteral(KELVANE_DESIGN_FIXTURE)},
                                kelvane::test::cleanEnvironment(), 30000);
    QVERIFY2(run.succeeded(), qPrintable(run.report(QStringLiteral("kelvane --results"))));
    QJsonParseError error;
    const QJsonObject printed = QJsonDocument::fromJson(run.out, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(run.report(error.errorString())));
    // The file's design at 10 m, not the window's default of 6 m.
    QCOMPARE(printed[QLatin1String("inputs")][QLatin1String("height_m")].toDouble(), 10.0);
    const QJsonValue results = printed[QLatin1String("results")];
    QCOMPARE(results[QLatin1String("Z0")][QLatin1String("text")].toString(), QStringLiteral("593.5"));
    QCOMPARE(results[QLatin1String("L")][QLatin1String("text")].toString(), QStringLiteral("1.69"));
    QCOMPARE(results[QLatin1String("f0")][QLatin1String("text")].toString(), QStringLiteral("17.320"));
}

void TestInstall::desktopEntryPassesTheValidator()
{
    KELVANE_REQUIRE_TOOL(validator, "desktop-file-validate", "desktop-file-utils");
    const ToolRun run = runTool(validator, {dataFile(QStringLiteral("applications/" KELVANE_APP_ID ".desktop"))});
    QVERIFY2(run.succeeded(), qPrintable(run.report(QStringLiteral("desktop-file-validate"))));
    // No warning either. Its one hint, that HamRadio usually comes with Network
    // or Audio, is let stand: neither describes a calculator.
    QVERIFY2(!run.out.contains("error:") && !run.out.contains("warning:") && run.err.trimmed().isEmpty(),
             qPrintable(run.report(QStringLiteral("desktop-file-validate"))));
}

void TestInstall::desktopEntryOpensDesignFilesInKelvane_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("started as") << "Exec" << "kelvane %f";
    QTest::newRow("file type") << "MimeType" << KELVANE_DESIGN_MIME_TYPE ";";
    QTest::newRow("menu") << "Categories" << "Science;Engineering;HamRadio;";
    QTest::newRow("icon") << "Icon" << KELVANE_APP_ID;
    QTest::newRow("name") << "Name" << "Kelvane";
    QTest::newRow("no terminal") << "Terminal" << "false";
}

void TestInstall::desktopEntryOpensDesignFilesInKelvane()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFile entry(dataFile(QStringLiteral("applications/" KELVANE_APP_ID ".desktop")));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.filter(QRegularExpression(QLatin1Char('^') + key + QLatin1Char('='))),
             QStringList{key + QLatin1Char('=') + value});
}

void TestInstall::metainfoPassesTheValidator()
{
    KELVANE_REQUIRE_TOOL(appstreamcli, "appstreamcli", "appstream");
    const ToolRun run = runTool(appstreamcli, {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
                                               dataFile(QStringLiteral("metainfo/" KELVANE_APP_ID ".metainfo.xml"))});
    QVERIFY2(run.succeeded(), qPrintable(run.report(QStringLiteral("appstreamcli validate"))));
}

void TestInstall::metainfoNamesTheVersionAndTheScreenshots()
{
    QFile metainfo(dataFile(QStringLiteral("metainfo/" KELVANE_APP_ID ".metainfo.xml")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray text = metainfo.readAll();
    QVERIFY2(text.contains("<release version=\"" KELVANE_VERSION "\""), text.constData());
    // Screenshots from the documentation, one of them the default.
    const QRegularExpression image(QStringLiteral("<image>[^<]*/([^/<]+)</image>"));
    QStringList shots;
    for (auto it = image.globalMatch(QString::fromUtf8(text)); it.hasNext();)
        shots << it.next().captured(1);
    QVERIFY2(shots.size() >= 2, text.constData());
    for (const QString& shot : std::as_const(shots))
        QVERIFY2(QFileInfo::exists(QStringLiteral(KELVANE_SOURCE_DIR "/docs/") + shot), qPrintable(shot));
    QCOMPARE(text.count("<screenshot type=\"default\">"), 1);
    QVERIFY(text.contains("<content_rating type=\"oars-1.1\""));
}

void TestInstall::mimeEntryIsAcceptedByTheMimeDatabase()
{
    KELVANE_REQUIRE_TOOL(updater, "update-mime-database", "shared-mime-info");
    // What the system does with it after the package is installed, here in a copy.
    const QString mime = m_scratch.filePath(QStringLiteral("mime"));
    QVERIFY(QDir().mkpath(mime + QStringLiteral("/packages")));
    QVERIFY(QFile::copy(dataFile(QStringLiteral("mime/packages/" KELVANE_APP_ID ".xml")),
                        mime + QStringLiteral("/packages/" KELVANE_APP_ID ".xml")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), m_scratch.path());
    const ToolRun run = runTool(updater, {mime}, environment);
    QVERIFY2(run.succeeded() && run.err.isEmpty(), qPrintable(run.report(QStringLiteral("update-mime-database"))));
    QFile globs(mime + QStringLiteral("/globs2"));
    QVERIFY(globs.open(QIODevice::ReadOnly));
    QVERIFY(globs.readAll().contains(":" KELVANE_DESIGN_MIME_TYPE ":*.kelvane"));
}

void TestInstall::designFilesAreRecognised_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    QFile fixture(QStringLiteral(KELVANE_DESIGN_FIXTURE));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray design = fixture.readAll();
    const QString designType = QStringLiteral(KELVANE_DESIGN_MIME_TYPE);
    QTest::newRow("a design file") << "dipole.kelvane" << design << designType;
    QTest::newRow("a design file in capitals") << "DIPOLE.KELVANE" << design << designType;
    QTest::newRow("a design file without extension") << "dipole" << design << designType;
    QTest::newRow("other JSON") << "other.json" << QByteArray(R"({"format": "something else"})") << "application/json";
}

void TestInstall::designFilesAreRecognised()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    QTemporaryDir folder;
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QMimeType found = QMimeDatabase().mimeTypeForFile(file.fileName());
    QCOMPARE(found.name(), type);
    if (type == QLatin1String(KELVANE_DESIGN_MIME_TYPE)) {
        QVERIFY(found.inherits(QStringLiteral("application/json")));
        QCOMPARE(found.iconName(), QStringLiteral(KELVANE_APP_ID));
    }
}

ToolRun TestInstall::renderedManualPage(const QString& man)
{
    QProcessEnvironment environment = kelvane::test::cleanEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    return runTool(man, {QStringLiteral("--warnings"), QStringLiteral("-l"), manualPage()}, environment);
}

void TestInstall::manualPageRendersWithoutWarnings()
{
    KELVANE_REQUIRE_TOOL(man, "man", "man-db");
    const ToolRun run = renderedManualPage(man);
    QVERIFY2(run.succeeded() && run.err.isEmpty(), qPrintable(run.report(QStringLiteral("man --warnings -l"))));
    const QString page = QString::fromUtf8(run.out);
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXAMPLES"})
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("^%1$").arg(QLatin1String(section)),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(QLatin1String(section)));
    QVERIFY2(page.contains(QStringLiteral("Kelvane " KELVANE_VERSION)), qPrintable(page));
}

void TestInstall::manualPageDescribesEveryOptionOfHelp()
{
    KELVANE_REQUIRE_TOOL(man, "man", "man-db");
    const ToolRun manual = renderedManualPage(man);
    QVERIFY2(manual.succeeded(), qPrintable(manual.report(QStringLiteral("man -l"))));
    const QString page = QString::fromUtf8(manual.out);
    const ToolRun help = runTool(program(), {QStringLiteral("--help")}, kelvane::test::cleanEnvironment(), 30000);
    QVERIFY2(help.succeeded(), qPrintable(help.report(QStringLiteral("kelvane --help"))));
    QStringList options;
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
    for (auto it = option.globalMatch(QString::fromUtf8(help.out)); it.hasNext();)
        options << it.next().captured();
    options.removeDuplicates();
    QVERIFY2(options.contains(QStringLiteral("--version")), help.out.constData());
    for (const QString& name : std::as_const(options))
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("(?<![\\w-])") + QRegularExpression::escape(name)
                                                  + QStringLiteral("(?![\\w-])"))),
                 qPrintable(name + QStringLiteral(" is printed by --help but missing from the manual page")));
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
