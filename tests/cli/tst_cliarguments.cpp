#include "app/cli/commandline.h"

#include <QTest>

#include <vector>

// Which arguments open the window and which run the command line.
class TestCliArguments : public QObject {
    Q_OBJECT

private slots:
    void windowOrCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<QString>("windowFile");
        QTest::newRow("nothing: the window as always") << QStringList{} << false << QString();
        QTest::newRow("a file: opened in the window") << QStringList{"dipole.kelvane"} << false << "dipole.kelvane";
        QTest::newRow("a file after --") << QStringList{"--", "-odd name.kelvane"} << false << "-odd name.kelvane";
        QTest::newRow("results") << QStringList{"--results", "dipole.kelvane"} << true << QString();
        QTest::newRow("an option after the file") << QStringList{"dipole.kelvane", "--results"} << true << QString();
        QTest::newRow("help") << QStringList{"-h"} << true << QString();
        QTest::newRow("version") << QStringList{"--version"} << true << QString();
        QTest::newRow("two files: an error there") << QStringList{"a.kelvane", "b.kelvane"} << true << QString();
        QTest::newRow("two files after --") << QStringList{"--", "a", "b"} << true << QString();
    }
    void windowOrCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, commandLine);
        QFETCH(QString, windowFile);
        std::vector<QByteArray> storage{QByteArray("kelvane")};
        for (const QString& argument : arguments)
            storage.push_back(argument.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& argument : storage)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int argc = int(storage.size());
        QCOMPARE(kelvane::cli::wantsCommandLine(argc, argv.data()), commandLine);
        if (!commandLine) {
            const char* file = kelvane::cli::windowFileArgument(argc, argv.data());
            QCOMPARE(file ? QString::fromUtf8(file) : QString(), windowFile);
        }
    }
};

QTEST_GUILESS_MAIN(TestCliArguments)
#include "tst_cliarguments.moc"
