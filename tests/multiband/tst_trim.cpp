#include "designerdriving.h"
#include "../nec/needengine.h"

#include "app/multiband/multibandtrimpanel.h"
#include "app/shell/filedialogs.h"
#include "app/shell/services.h"
#include "app/words/necwords.h"
#include "nec/studies/bandcheck.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace designerdriving;
using kelvane::multiband::MultibandTrimPanel;

using Numbers = QList<double>;

// "Trim…" in the designer: the resonances measured on an antenna built with
// every section a few centimetres off, typed or taken from its sweep, give
// the cuts that bring every band within 0.1 % when the antenna is cut so and
// simulated again.

namespace {

constexpr double withinShare = 0.001;

// The sweep an analyser would take at the feed of the antenna: the check's
// runs near every band, as a CSV of R and X.
QByteArray sweepCsv(const kelvane::nec::MultibandCheckReport& report)
{
    QByteArray csv = "Freq(MHz),R,X\n";
    for (const kelvane::nec::BandReport& band : report.bands)
        for (const kelvane::nec::FeedPoint& point : band.sweep)
            csv += QByteArray::number(point.frequencyMhz, 'f', 6) + ',' + QByteArray::number(point.impedanceOhm.real(), 'f', 4)
                   + ',' + QByteArray::number(point.impedanceOhm.imag(), 'f', 4) + '\n';
    return csv;
}

MultibandTrimPanel* panelOf(MultibandWindow& w)
{
    return w.findChild<MultibandTrimPanel*>(QStringLiteral("trimPanel"));
}

} // namespace

class TestTrim : public QObject {
    Q_OBJECT

private slots:
    void cutsBringEveryBandHome_data();
    void cutsBringEveryBandHome();
};

void TestTrim::cutsBringEveryBandHome_data()
{
    QTest::addColumn<Numbers>("errorM");  // per section, how the antenna was built off
    QTest::addColumn<bool>("fromSweep");
    QTest::newRow("typed: +4, -6, +5 cm") << Numbers{0.04, -0.06, 0.05} << false;
    QTest::newRow("from its sweep: -3, +3, -7 cm") << Numbers{-0.03, 0.03, -0.07} << true;
}

void TestTrim::cutsBringEveryBandHome()
{
    KELVANE_REQUIRE_NEC2C();
    QFETCH(Numbers, errorM);
    QFETCH(bool, fromSweep);
    QTemporaryDir folder;
    const QString sweepPath = folder.filePath(QStringLiteral("as-built.csv"));
    QStringList problems;
    int opened = 0;
    const kelvane::ScopedServices dialogs([&](kelvane::Services& s) {
        s.chooseOpenFile = [&](QWidget*, const kelvane::OpenFileRequest&) {
            ++opened;
            return sweepPath;
        };
        s.showFileProblem = [&](QWidget*, const QString& message) { problems << message; };
    });

    MultibandWindow w;
    w.show();
    enter(w, {{7.1, 14.2, 21.2}, {47, 100}, {21.2, 14.2}});
    QSignalSpy refined(&w, &MultibandWindow::refineFinished);
    press(w, QStringLiteral("refineButton"));
    QVERIFY(refined.wait(120000));
    QTRY_VERIFY_WITH_TIMEOUT(!w.isBusy(), 60000);
    QVERIFY2(w.value().refined, qPrintable(shown(w, QStringLiteral("statusLabel"))));

    QSignalSpy trimmed(&w, &MultibandWindow::trimFinished);
    press(w, QStringLiteral("trimButton"));
    MultibandTrimPanel* panel = panelOf(w);
    QVERIFY(panel && panel->isVisible());
    QVERIFY(trimmed.wait(120000));
    QVERIFY2(w.session().trimTable(), qPrintable(shown(w, QStringLiteral("statusLabel"))));
    QTRY_VERIFY(!w.isBusy());

    // The antenna as built, "measured" by the engine.
    const kelvane::nec::MultibandDesign toBuild = w.value().antennaToBuild();
    kelvane::nec::MultibandDesign built = toBuild;
    for (int k = 0; k < 3; ++k)
        built.sectionsM[k] += errorM[k];
    const kelvane::nec::Outcome<kelvane::nec::MultibandCheckReport> measured = kelvane::nec::runCheck(built);
    QVERIFY2(measured.ok(), qPrintable(kelvane::words::necSentence(measured.error())));
    if (fromSweep) {
        QFile file(sweepPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sweepCsv(measured.value()));
        file.close();
        press(w, QStringLiteral("trimSweepButton"));
        QCOMPARE(opened, 1);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY2(shown(w, QStringLiteral("trimSweepLabel")).contains(QStringLiteral("as-built.csv")),
                 qPrintable(shown(w, QStringLiteral("trimSweepLabel"))));
    } else {
        for (int b = 0; b < 3; ++b)
            type(w, QStringLiteral("measured%1Spin").arg(b + 1), std::round(*measured->bands[b].resonanceMhz * 1000) / 1000);
    }
    QVERIFY2(panel->advice(), qPrintable(shown(w, QStringLiteral("trimAdviceLabel"))));
    const QString advice = shown(w, QStringLiteral("trimAdviceLabel"));
    QVERIFY2(advice.contains(QStringLiteral("section 3")), qPrintable(advice));

    kelvane::nec::MultibandDesign cut = built;
    for (int k = 0; k < 3; ++k)
        cut.sectionsM[k] += panel->advice()->changeCm[k] / 100;
    const kelvane::nec::Outcome<kelvane::nec::MultibandCheckReport> again = kelvane::nec::runCheck(cut);
    QVERIFY2(again.ok(), qPrintable(kelvane::words::necSentence(again.error())));
    for (int b = 0; b < 3; ++b) {
        const std::optional<double>& resonance = again->bands[b].resonanceMhz;
        QVERIFY(resonance);
        QVERIFY2(std::abs(*resonance / toBuild.bandsMhz[b] - 1) <= withinShare,
                 qPrintable(QStringLiteral("band %1 at %2 MHz; %3").arg(b + 1).arg(*resonance, 0, 'f', 4).arg(advice)));
    }

    // Resonances no trim reaches: the reason, and no cuts.
    type(w, QStringLiteral("measured1Spin"), 12.5);
    QVERIFY(!panel->advice());
    QVERIFY(panelOf(w)->findChild<QLabel*>(QStringLiteral("trimAdviceLabel"))->property("problem").toBool());

    // The table belongs to the design it was measured for.
    type(w, QStringLiteral("band3Spin"), 21.3);
    QVERIFY(!w.session().trimTable());
    QVERIFY(!panel->advice());
    QVERIFY2(shown(w, QStringLiteral("trimAdviceLabel")).contains(QStringLiteral("Trim…")),
             qPrintable(shown(w, QStringLiteral("trimAdviceLabel"))));
}

QTEST_MAIN(TestTrim)
#include "tst_trim.moc"
