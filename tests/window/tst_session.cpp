#include "sessionchecks.h"
#include "sessioncrashnote.h"
#include "sessiondriver.h"
#include "windowfixture.h"

#include "app/trapbuilder/trapbuilderwindow.h"
#include "tests/settingsfolder.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The session CI runs: long enough to go through every window many times,
// short enough for a minute under the sanitizers.
constexpr quint32 defaultSeed = 20260311;
constexpr int defaultSteps = 400;

// A whole number from the environment, or the fallback when it is not set.
std::optional<quint32> numberFromEnvironment(const char* name, quint32 fallback)
{
    if (!qEnvironmentVariableIsSet(name))
        return fallback;
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool haveEngine()
{
    return !QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty();
}

} // namespace

// A user who goes through every window the program has, at random, with the
// checks of every open window after each step.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_plugins.reset(); }
    void theChecksSeeAWrongWindow_data();
    void theChecksSeeAWrongWindow();
    void randomSessionOverEveryWindow();

private:
    std::optional<kelvane::ScopedServices> m_plugins;
    QTemporaryDir m_settings;
};

void TestSession::initTestCase()
{
    m_plugins.emplace([](kelvane::Services& s) { s.necPluginDirectory = QStringLiteral(KELVANE_NECPLUGIN_DIR); });
    // The band plan and the sheet's settings go to a folder of the test's, never the user's.
    QVERIFY(m_settings.isValid());
    keepSettingsIn(m_settings.path());
}

// The checks are only as good as what they catch: each window, right as it
// opens, and then with one thing on it that no calculation gave. The design
// has no f1, so that nothing is simulated and the views start no study.
void TestSession::theChecksSeeAWrongWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("spoiled");
    QTest::addColumn<QString>("said");
    QTest::newRow("a result of the main window") << "main" << "dneZ0" << "600.0" << "main window: dneZ0 shows \"600.0\"";
    QTest::newRow("angles of no search") << "main" << "lblAngles" << "A = 60.000000°, B = 40.000000°." << "main window: the note says";
    QTest::newRow("a result of the trap builder") << "builder" << "turns" << "7" << "trap builder: turns shows \"7\"";
    QTest::newRow("the trap builder's design") << "builder" << "design" << "The design: f0 1 MHz" << "trap builder: design shows";
    QTest::newRow("the check's design") << "check" << "designLabel" << "f1 7.000 MHz" << "NEC-2 check: designLabel";
    QTest::newRow("a figure of no check") << "check" << "resonance1Label" << "14.150 MHz" << "NEC-2 check: resonance1Label";
    QTest::newRow("refined lengths of no refinement") << "check" << "s1RefinedLabel" << "2.500 m" << "refined S1 and S2 of no refinement";
    QTest::newRow("Choose C's design") << "chooseC" << "chooseCDesignLabel" << "7 and 14 MHz" << "Choose C: chooseCDesignLabel";
    QTest::newRow("Choose C's row of no sweep") << "chooseC" << "chooseCTable" << "50" << "of no sweep it started";
    QTest::newRow("the trim assistant's design") << "trim" << "trimDesignLabel" << "7 and 14 MHz" << "trim assistant: trimDesignLabel";
    QTest::newRow("advice its button never gave") << "trim" << "trimAdvice" << "On both legs, take 1.0 cm off S1" << "that its button did not give";
    QTest::newRow("a trim table never measured") << "trim" << "trimTable" << "12.5 kHz" << "a table it never measured";
}

void TestSession::theChecksSeeAWrongWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, spoiled);
    QFETCH(QString, said);
    WindowFixture fixture;
    session::WindowChecks checks(fixture);
    session::SessionDriver user(fixture, checks, 1);
    fixture.typeInto(fixture.field("dneF1"), QString());
    QTest::keyClick(fixture.field("dneF1"), Qt::Key_Backspace);
    QWidget* shown = &fixture.window();
    if (window == QLatin1String("builder"))
        shown = user.openBuilder();
    else if (window == QLatin1String("check"))
        shown = user.openCheck();
    else if (window == QLatin1String("chooseC"))
        shown = user.openChooseC();
    else if (window == QLatin1String("trim"))
        shown = user.openTrim();
    QVERIFY(!user.anyStudyRunning());
    const QStringList before = checks.problems() + user.takeProblems();
    QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));

    QWidget* target = shown->findChild<QWidget*>(control);
    QVERIFY(target);
    if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(spoiled);
    } else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setText(spoiled);
    } else {
        auto* table = qobject_cast<QTableWidget*>(target);
        QVERIFY(table);
        table->setRowCount(std::max(1, table->rowCount()));
        table->setItem(0, 0, new QTableWidgetItem(spoiled));
    }
    const QStringList after = checks.problems();
    QVERIFY2(after.size() == 1 && after.first().contains(said), qPrintable(after.join(QLatin1Char('\n'))));
}

void TestSession::randomSessionOverEveryWindow()
{
    if (!haveEngine()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("nec2c is not installed (Debian package nec2c).");
        QSKIP("nec2c is not installed (Debian package nec2c).");
    }
    const std::optional<quint32> seed = numberFromEnvironment("KELVANE_SESSION_SEED", defaultSeed);
    const std::optional<quint32> steps = numberFromEnvironment("KELVANE_SESSION_STEPS", defaultSteps);
    QVERIFY2(seed && steps, "KELVANE_SESSION_SEED and KELVANE_SESSION_STEPS take whole numbers");
    qInfo("session seed %u, %u steps (KELVANE_SESSION_SEED and KELVANE_SESSION_STEPS repeat or change it)", *seed, *steps);
    const auto failure = [&](quint32 step, const QString& what, const QStringList& problems) {
        return QStringLiteral("seed %1, step %2 (%3):\n  %4\nRepeat it with KELVANE_SESSION_SEED=%1 KELVANE_SESSION_STEPS=%5")
            .arg(*seed).arg(step).arg(what, problems.join(QStringLiteral("\n  "))).arg(step + 1);
    };

    SessionCrashNote crashNote;
    WindowFixture fixture;
    session::WindowChecks checks(fixture);
    session::SessionDriver user(fixture, checks, *seed);
    // KELVANE_SESSION_VERBOSE=1 tells each step as it ends, with its time.
    const bool verbose = qEnvironmentVariableIntValue("KELVANE_SESSION_VERBOSE") != 0;
    QElapsedTimer clock;
    clock.start();
    for (quint32 step = 0; step < *steps; ++step) {
        const session::Step next = user.next();
        crashNote.set(QStringLiteral("session seed %1, step %2 (%3) was running").arg(*seed).arg(step).arg(next.what).toUtf8());
        const qint64 started = clock.elapsed();
        next.run();
        if (verbose)
            qInfo("step %u, %lld ms: %s", step, qlonglong(clock.elapsed() - started), qPrintable(next.what));
        // What the engines and timers have done meanwhile is on show before the checks.
        QCoreApplication::processEvents();
        const QStringList problems = user.takeProblems() + checks.problems();
        if (!problems.isEmpty()) {
            user.finish();
            QFAIL(qPrintable(failure(step, next.what, problems)));
        }
    }
    crashNote.set(QStringLiteral("session seed %1, the end after %2 steps was running").arg(*seed).arg(*steps).toUtf8());
    user.finish();
    QCoreApplication::processEvents();
    const QStringList problems = user.takeProblems() + checks.problems();
    QVERIFY2(problems.isEmpty(), qPrintable(failure(*steps, QStringLiteral("every study over"), problems)));
    QVERIFY(!user.anyStudyRunning());
    const session::Coverage& seen = checks.coverage();
    qInfo("%u steps in %lld ms; %s", *steps, qlonglong(clock.elapsed()), qPrintable(seen.summary()));
    // The session CI runs went through every window, and through errors.
    // How often a simulation's results were on show depends on the engine's
    // speed as well: said above, not required.
    if (!qEnvironmentVariableIsSet("KELVANE_SESSION_STEPS")) {
        QVERIFY(seen.builder > 0 && seen.checkWindow > 0 && seen.chooseC > 0 && seen.trim > 0);
        QVERIFY(seen.errorDialogs > 0);
    }
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
