#include "app/design/designcalculation.h"
#include "app/design/necdesignof.h"
#include "app/designfile/designfile.h"
#include "app/designfile/designfileio.h"
#include "app/words/necwords.h"
#include "app/neccheck/neccheckwindow.h"
#include "tests/cli/terminalrun.h"
#include "tests/designfile/testdesignfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <future>

using kelvane::neccheck::NecCheckWindow;

using kelvane::calc::Quantity;

Q_DECLARE_METATYPE(kelvane::nec::Ground)

// "Refine lengths" is one refinement wherever it is asked for: the check
// window's button and the command line's --results --refine, given the same
// design, find the same lengths or give the same reason.
class TestSameRefinement : public QObject {
    Q_OBJECT

private slots:
    void windowAndCommandLineAgree_data();
    void windowAndCommandLineAgree();
};

void TestSameRefinement::windowAndCommandLineAgree_data()
{
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<double>("capacitorPf");
    QTest::addColumn<kelvane::nec::Ground>("ground");
    QTest::addColumn<bool>("converges");

    const auto average = kelvane::nec::Ground::AverageReal;
    // Pairs where Newton from the method's lengths leaves the bounds or stalls,
    // so that only the search finds the lengths.
    QTest::newRow("80/40 m, 50 pF") << 3.6 << 7.1 << 50.0 << average << true;
    QTest::newRow("160/80 m, 50 pF") << 1.85 << 3.6 << 50.0 << average << true;
    QTest::newRow("40/20 m, 75 pF") << 7.05 << 14.2 << 75.0 << average << true;
    // A trap too large for these bands: no pair of lengths exists.
    QTest::newRow("no pair of lengths") << 7.05 << 14.2 << 100.0 << kelvane::nec::Ground::FreeSpace << false;
}

void TestSameRefinement::windowAndCommandLineAgree()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(double, capacitorPf);
    QFETCH(kelvane::nec::Ground, ground);
    QFETCH(bool, converges);
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("nec2c is not installed (scripts/kelvane.sh installs it)");
        QSKIP("nec2c is not installed: install the Debian package nec2c to run this test.");
    }

    // The design as a user makes it: the inputs, then "Find A and B".
    kelvane::designfile::DesignFile file = kelvane::testdesignfiles::fortyTwenty();
    file.inputs[Quantity::F1] = f1;
    file.inputs[Quantity::F2] = f2;
    file.inputs[Quantity::Capacitor] = capacitorPf;
    file.inputs[Quantity::Height] = 6;
    kelvane::design::FoundAngles angles;
    const auto calculated = kelvane::design::calculateWithFoundAngles(
        *kelvane::design::calculateDesign(file.inputs).design, angles);
    QVERIFY2(calculated.ok(), qPrintable(calculated.error));
    file.inputs = calculated.design->inputs;
    file.necCheck = kelvane::designfile::NecCheckSettings{ground, 50.0};

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    kelvane::testdesignfiles::writeFile(dir.filePath(QStringLiteral("pair.kelvane")),
                                        kelvane::designfile::writeDesignFile(file));

    // Both at once: the command line in its own process, the window here.
    auto commandLine = std::async(std::launch::async, [&dir] {
        return kelvane::test::runInTerminal(QStringLiteral(KELVANE_PROGRAM),
                                            {QStringLiteral("--results"), QStringLiteral("--refine"),
                                             QStringLiteral("pair.kelvane")},
                                            dir.path());
    });

    NecCheckWindow window;
    QSignalSpy refined(&window, &NecCheckWindow::lengthsRefined);
    QSignalSpy finished(&window, &NecCheckWindow::refineFinished);
    window.setDesign(kelvane::design::necDesignOf(*calculated.design, ground));
    QVERIFY(QTest::qWaitFor([&window] { return !window.isBusy(); }, 120000));
    window.findChild<QPushButton*>(QStringLiteral("refineButton"))->click();
    QVERIFY(finished.size() == 1 || finished.wait(180000));
    const kelvane::test::TerminalRun run = commandLine.get();

    if (converges) {
        QCOMPARE(run.status, 0);
        QCOMPARE(refined.size(), 1);
        const QJsonObject refine =
            QJsonDocument::fromJson(run.out).object().value(QStringLiteral("refine")).toObject();
        QCOMPARE(refine.value(QStringLiteral("S1_m")).toDouble(), refined.first().at(0).toDouble());
        QCOMPARE(refine.value(QStringLiteral("S2_m")).toDouble(), refined.first().at(1).toDouble());
        const QJsonArray resonances = refine.value(QStringLiteral("resonances_MHz")).toArray();
        QVERIFY(std::abs(resonances[0].toDouble() / f1 - 1) <= 0.001);
        QVERIFY(std::abs(resonances[1].toDouble() / f2 - 1) <= 0.001);
    } else {
        QCOMPARE(refined.size(), 0);
        QVERIFY(run.status != 0);
        QVERIFY(run.out.isEmpty());
        const QString status = window.findChild<QLabel*>(QStringLiteral("statusLabel"))->text();
        QVERIFY(!status.isEmpty());
        QCOMPARE(QString::fromUtf8(run.err).trimmed(), status);
    }
}

QTEST_MAIN(TestSameRefinement)
#include "tst_samerefinement.moc"
