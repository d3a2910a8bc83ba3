#include "app/neccheck/checksession.h"
#include "tests/nec/necdesigns.h"
#include "tests/nec/needengine.h"
#include "tests/neccheck/childprocesses.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kelvane::neccheck::CheckSession;

using namespace kelvane::nec;

// The check session's transitions, each from a session that follows a design
// to where it comes to rest: what it said on the way (in order), what it holds
// at the end, and that no engine of it is left running. The runs that succeed
// use the real nec2c; a fake engine stands in only where the engine must fail.

namespace {

enum class Step {
    Check,               // a check runs to its report
    Cancel,              // a check is cancelled at once
    NewDesignAndCheck,   // another design and a check of it while a check runs
    FollowedDesign,      // the main window's design changes while a check runs
    Close,               // the session goes while a check runs
    MissingEngine,       // the engine named is not there
};

enum class Expected { NoReport, ReportOfFirst, ReportOfSecond };

const QString fakeEngine = QStringLiteral(NEC_ENGINES "/fake_nec2c.sh");
const QString missingEngine = QStringLiteral("/nonexistent/kelvane-test/nec2c");

Design firstDesign()
{
    return necdesigns::twentyFifteen();
}

Design secondDesign()
{
    Design d = necdesigns::twentyFifteen();
    d.s1M += 0.05;
    return d;
}

// What the session says about its jobs, in the order it says it. Lives apart
// from the session, so that it also hears whatever a session says on its way out.
class SessionLog : public QObject {
public:
    explicit SessionLog(CheckSession& session)
    {
        connect(&session, &CheckSession::jobStarted, this, [this](CheckSession::Job job) {
            m_lines << QStringLiteral("started %1").arg(jobName(job));
        });
        connect(&session, &CheckSession::busyChanged, this,
                [this](bool busy) { m_lines << (busy ? QStringLiteral("busy") : QStringLiteral("idle")); });
        connect(&session, &CheckSession::checkFinished, this, [this] { m_lines << QStringLiteral("checkFinished"); });
        connect(&session, &CheckSession::refineFinished, this, [this] { m_lines << QStringLiteral("refineFinished"); });
        connect(&session, &CheckSession::engineMissing, this, [this] { m_lines << QStringLiteral("engineMissing"); });
        connect(&session, &CheckSession::runningJobDropped, this, [this] { m_lines << QStringLiteral("dropped"); });
        connect(&session, &CheckSession::designRefused, this, [this] { m_lines << QStringLiteral("refused"); });
        connect(&session, &CheckSession::noDesign, this, [this] { m_lines << QStringLiteral("noDesign"); });
        connect(&session, &CheckSession::stateChanged, this, [this] { ++m_stateChanges; });
    }

    const QStringList& lines() const { return m_lines; }
    int stateChanges() const { return m_stateChanges; }

private:
    static QString jobName(CheckSession::Job job)
    {
        switch (job) {
        case CheckSession::Job::Check:
            return QStringLiteral("Check");
        case CheckSession::Job::Refine:
            return QStringLiteral("Refine");
        case CheckSession::Job::RefinedCheck:
            return QStringLiteral("RefinedCheck");
        case CheckSession::Job::None:
            break;
        }
        return QStringLiteral("None");
    }

    QStringList m_lines;
    int m_stateChanges = 0;
};

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Expected)

class TestCheckSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_NEC2C();
    }

    void cleanup()
    {
        qunsetenv("FAKE_NEC2C_MODE");
    }

    // The wire set in the check (an inverted V of PVC-insulated wire) is what
    // every job from then on simulates; the check of the bare flat top goes.
    void theWireSetIsWhatTheJobsSimulate()
    {
        CheckSession session;
        QSignalSpy finished(&session, &CheckSession::checkFinished);
        session.adoptDesign(firstDesign());
        session.runCheck();
        QVERIFY(finished.wait(120000));
        QVERIFY(session.report());
        const std::optional<double> bareF2 = session.report()->bands[1].resonanceMhz;
        QVERIFY(bareF2);

        const Shape vee = Shape::apexAngle(120);
        const Insulation pvc{InsulationMaterial::Pvc, 3, 0};
        QVERIFY(session.setWire(vee, pvc));
        QVERIFY(!session.report());
        QVERIFY(!session.setWire(vee, pvc));
        // The main window's design, followed, keeps what the check set once the
        // window has taken it over.
        Design followed = firstDesign();
        followed.shape = vee;
        followed.insulation = pvc;
        session.followDesign(followed);
        QVERIFY(!session.report() && !session.isBusy());

        session.runCheck();
        QVERIFY(finished.wait(120000));
        QVERIFY(session.report());
        QCOMPARE(session.report()->design.shape, vee);
        QCOMPARE(session.report()->design.insulation, std::optional(pvc));
        const std::optional<double> insulatedF2 = session.report()->bands[1].resonanceMhz;
        QVERIFY(insulatedF2);
        QVERIFY2(*insulatedF2 < *bareF2 * 0.995, qPrintable(QStringLiteral("%1 against %2").arg(*insulatedF2).arg(*bareF2)));
    }

    void transition_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("engine");         // empty: nec2c on the search path
        QTest::addColumn<QByteArray>("fakeMode");    // what the fake engine does
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<Expected>("outcome");
        QTest::addColumn<bool>("cancelled");         // the check says it was cancelled
        QTest::addColumn<bool>("failed");            // the check says why it failed

        const QStringList oneCheck{"started Check", "busy", "idle", "checkFinished"};
        QTest::newRow("check") << Step::Check << QString() << QByteArray() << oneCheck << Expected::ReportOfFirst
                               << false << false;
        QTest::newRow("cancel") << Step::Cancel << QString() << QByteArray() << oneCheck << Expected::NoReport
                                << true << false;
        // The check of the first design ends unheard; the one asked for while
        // it ran starts then, and it alone is reported.
        QTest::newRow("new design while running")
            << Step::NewDesignAndCheck << QString() << QByteArray()
            << QStringList{"started Check", "busy", "idle", "started Check", "busy", "idle", "checkFinished"}
            << Expected::ReportOfSecond << false << false;
        // Nothing was asked for the followed design: the check stops and is not reported.
        QTest::newRow("design followed while running")
            << Step::FollowedDesign << QString() << QByteArray() << QStringList{"started Check", "busy", "dropped", "idle"}
            << Expected::NoReport << true << false;
        QTest::newRow("closed while running") << Step::Close << QString() << QByteArray()
                                              << QStringList{"started Check", "busy"} << Expected::NoReport << false
                                              << false;
        // Once when the engine is named, once when a check is asked for; no job starts.
        QTest::newRow("engine missing") << Step::MissingEngine << missingEngine << QByteArray()
                                        << QStringList{"engineMissing", "engineMissing"} << Expected::NoReport << false
                                        << false;
        QTest::newRow("engine failed") << Step::Check << fakeEngine << QByteArrayLiteral("fail") << oneCheck
                                       << Expected::NoReport << false << true;
    }

    void transition()
    {
        QFETCH(Step, step);
        QFETCH(QString, engine);
        QFETCH(QByteArray, fakeMode);
        QFETCH(QStringList, said);
        QFETCH(Expected, outcome);
        QFETCH(bool, cancelled);
        QFETCH(bool, failed);

        if (!fakeMode.isEmpty())
            qputenv("FAKE_NEC2C_MODE", fakeMode);
        auto session = std::make_unique<CheckSession>();
        SessionLog log(*session);
        QSignalSpy finished(session.get(), &CheckSession::checkFinished);
        QSignalSpy busy(session.get(), &CheckSession::busyChanged);
        session->adoptDesign(firstDesign());
        session->setEnginePath(engine);
        session->runCheck();

        switch (step) {
        case Step::Check:
            QVERIFY(session->isBusy());
            QVERIFY(finished.wait(120000));
            break;
        case Step::Cancel:
            QVERIFY(session->isBusy());
            session->cancel();
            QVERIFY(finished.wait(120000));
            break;
        case Step::NewDesignAndCheck:
            QVERIFY(session->isBusy());
            session->adoptDesign(secondDesign());
            session->runCheck();
            QVERIFY(session->isBusy());
            QVERIFY(finished.wait(120000));
            break;
        case Step::FollowedDesign:
            QVERIFY(session->isBusy());
            session->followDesign(secondDesign());
            QVERIFY(sameDesign(session->design(), secondDesign()));
            QTRY_VERIFY_WITH_TIMEOUT(!session->isBusy(), 120000);
            break;
        case Step::Close: {
            QVERIFY(session->isBusy());
            QTRY_VERIFY_WITH_TIMEOUT(childProcesses() > 0, 10000);
            const QStringList before = log.lines();
            const int stateChanges = log.stateChanges();
            session.reset();
            // Gone with the session: its engines, and anything it might still say.
            QCOMPARE(childProcesses(), 0);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(log.lines(), before);
            QCOMPARE(log.stateChanges(), stateChanges);
            QCOMPARE(log.lines(), said);
            return;
        }
        case Step::MissingEngine:
            QVERIFY(!session->isBusy());
            QCOMPARE(session->enginePath(), engine);
            break;
        }

        QCOMPARE(log.lines(), said);
        QVERIFY(!session->isBusy());
        QCOMPARE(session->job(), CheckSession::Job::None);
        QCOMPARE(finished.count(), int(said.count(QStringLiteral("checkFinished"))));
        // Every busy the session said is followed by idle.
        QCOMPARE(busy.count() % 2, 0);
        switch (outcome) {
        case Expected::NoReport:
            QVERIFY(!session->report());
            break;
        case Expected::ReportOfFirst:
            QVERIFY(session->report());
            QVERIFY(sameDesign(session->report()->design, firstDesign()));
            break;
        case Expected::ReportOfSecond:
            QVERIFY(session->report());
            QVERIFY(sameDesign(session->report()->design, secondDesign()));
            QVERIFY(sameDesign(session->design(), secondDesign()));
            break;
        }
        if (step != Step::MissingEngine) {
            QCOMPARE(session->check().cancelled(), cancelled);
            QCOMPARE(session->check().error().isSet(), failed || cancelled);
        }
        QVERIFY(!session->isStale());
        QCOMPARE(childProcesses(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCheckSession)
#include "tst_checksession.moc"
