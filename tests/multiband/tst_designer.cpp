#include "designerdriving.h"

#include "app/design/multibanddesignervalue.h"
#include "app/multiband/multibandwindow.h"
#include "app/trapbuilder/trapbuilderwindow.h"
#include "calc/multiband.h"
#include "controls/unittext.h"
#include "tests/nec/needengine.h"
#include "tests/settingsfolder.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using kelvane::trapbuilder::TrapBuilderWindow;

using designerdriving::enter;
using designerdriving::Leg;
using designerdriving::press;
using designerdriving::shown;
using designerdriving::type;
using kelvane::multiband::MultibandWindow;

namespace {

const QString missingEngine = QStringLiteral("/nonexistent/bin/nec2c");

bool waitIdle(const MultibandWindow& w, int ms = 120000)
{
    return QTest::qWaitFor([&w] { return !w.isBusy(); }, ms);
}

// 40/20/15 m with the capacitors of the refinement's own table.
Leg fortyTwentyFifteen()
{
    return {{7.1, 14.2, 21.2}, {47, 100}, {21.2, 14.2}};
}

// Refines the design entered, in free space, to its end.
void refine(MultibandWindow& w)
{
    QSignalSpy finished(&w, &MultibandWindow::refineFinished);
    press(w, QStringLiteral("refineButton"));
    QVERIFY(finished.wait(120000));
    QVERIFY(waitIdle(w));
    QVERIFY2(w.session().report(), qPrintable(shown(w, QStringLiteral("statusLabel"))));
}

} // namespace

class TestDesigner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void addingBandsGivesTheLineModelLengths_data();
    void addingBandsGivesTheLineModelLengths();
    void removingABandTakesItsTrap_data();
    void removingABandTakesItsTrap();
    void anUnreachableDesignSaysWhy_data();
    void anUnreachableDesignSaysWhy();
    void refinesThreeBandsInFreeSpace();
    void staleResultsAreNeverShownAsCurrent_data();
    void staleResultsAreNeverShownAsCurrent();
    void aChangeWhileRefiningDropsTheRun();
    void withoutTheEngineItSaysWhatToInstall();
    void theTrapBuilderBuildsThePickedTrap();

private:
    QTemporaryDir m_settings;
};

void TestDesigner::initTestCase()
{
    // The band plan setting goes to a folder of the test's, never the user's.
    QVERIFY(m_settings.isValid());
    keepSettingsIn(m_settings.path());
}

void TestDesigner::addingBandsGivesTheLineModelLengths_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QList<double>>("bands");

    // The designer opens on the main window's 14.15/21.2 MHz, its trap between them.
    QTest::newRow("none added") << QStringList{} << QList<double>{14.15, 21.2};
    QTest::newRow("one above") << QStringList{"addAboveButton"} << QList<double>{14.15, 21.2, 28.5};
    QTest::newRow("one below") << QStringList{"addBelowButton"} << QList<double>{7.1, 14.15, 21.2};
    QTest::newRow("two below, one above") << QStringList{"addBelowButton", "addBelowButton", "addAboveButton"}
                                          << QList<double>{3.6, 7.1, 14.15, 21.2, 28.5};
    QTest::newRow("up to six") << QStringList{"addBelowButton", "addBelowButton", "addBelowButton", "addAboveButton"}
                               << QList<double>{1.85, 3.6, 7.1, 14.15, 21.2, 28.5};
}

// Each added band gets a trap that blocks it (or, below, the band above it),
// resonating there; the trap of the main window, between its two bands, then
// blocks its band too. The lengths are the line model's for exactly those
// inputs, on show per section.
void TestDesigner::addingBandsGivesTheLineModelLengths()
{
    QFETCH(QStringList, buttons);
    QFETCH(QList<double>, bands);
    MultibandWindow w;
    w.setEnginePath(missingEngine);
    for (const QString& button : buttons)
        press(w, button);

    const kelvane::design::MultibandDesignerValue& value = w.value();
    QCOMPARE(QList<double>(value.inputs.bandsMhz.begin(), value.inputs.bandsMhz.end()), bands);
    const int n = int(bands.size());
    QCOMPARE(int(value.inputs.traps.size()), n - 1);
    const double between = std::sqrt(14.15 * 21.2);
    for (int t = 0; t < n - 1; ++t) {
        const double f0 = value.inputs.traps[std::size_t(t)].resonanceMhz;
        const double blocks = bands[n - 1 - t];
        if (n == 2)
            QVERIFY(std::fabs(f0 - between) < 1e-12);
        else
            QCOMPARE(f0, blocks);
    }
    const kelvane::calc::MultibandResult expected = kelvane::calc::designMultiband(value.inputs);
    QVERIFY2(expected.ok(), qPrintable(shown(w, QStringLiteral("lineModelNoteLabel"))));
    QCOMPARE(int(value.firstLengths.sections.size()), n);
    for (int s = 0; s < n; ++s) {
        QCOMPARE(value.firstLengths.sections[std::size_t(s)].lengthM, expected.sections[std::size_t(s)].lengthM);
        QCOMPARE(shown(w, QStringLiteral("section%1LineModelLabel").arg(s + 1)),
                 kelvane::format::metres(expected.sections[std::size_t(s)].lengthM, 3));
        QCOMPARE(shown(w, QStringLiteral("section%1RefinedLabel").arg(s + 1)), QStringLiteral("—"));
    }
    for (int t = 0; t < n - 1; ++t)
        QVERIFY(shown(w, QStringLiteral("trap%1InductanceLabel").arg(t + 1))
                    .contains(kelvane::format::microhenries(expected.inductanceUh[std::size_t(t)], 2)));
    QCOMPARE(shown(w, QStringLiteral("lineModelNoteLabel")), QString());
    auto* above = w.findChild<QPushButton*>(QStringLiteral("addAboveButton"));
    QCOMPARE(above->isEnabled(), n < kelvane::calc::mostBands);
}

void TestDesigner::removingABandTakesItsTrap_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QList<double>>("bands");
    QTest::addColumn<QList<double>>("capacitors");

    // From 7.1/14.2/21.2 with 47 pF at the feed and 100 pF outside.
    QTest::newRow("the lowest, with the outermost trap") << 1 << QList<double>{14.2, 21.2} << QList<double>{47};
    QTest::newRow("the middle one, with its trap") << 2 << QList<double>{7.1, 21.2} << QList<double>{47};
    QTest::newRow("the highest, with the trap at the feed") << 3 << QList<double>{7.1, 14.2} << QList<double>{100};
}

void TestDesigner::removingABandTakesItsTrap()
{
    QFETCH(int, band);
    QFETCH(QList<double>, bands);
    QFETCH(QList<double>, capacitors);
    MultibandWindow w;
    w.setEnginePath(missingEngine);
    enter(w, fortyTwentyFifteen());
    press(w, QStringLiteral("removeBand%1Button").arg(band));
    const kelvane::design::MultibandDesignerValue& value = w.value();
    QCOMPARE(QList<double>(value.inputs.bandsMhz.begin(), value.inputs.bandsMhz.end()), bands);
    QCOMPARE(int(value.inputs.traps.size()), 1);
    QCOMPARE(value.inputs.traps[0].capacitancePf, capacitors[0]);
    QCOMPARE(value.firstLengths.sections.size(), kelvane::calc::designMultiband(value.inputs).sections.size());
    QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("removeBand1Button"))->isEnabled());
}

void TestDesigner::anUnreachableDesignSaysWhy_data()
{
    QTest::addColumn<Leg>("leg");
    QTest::addColumn<QString>("reason");

    // The outer trap between 80 and 40 m with a large capacitor is a small
    // coil: at 3.6 MHz what lies inside it is too long already.
    QTest::newRow("80/40/20 m, a small coil outside")
        << Leg{{3.6, 7.1, 14.2}, {100, 1000}, {14.2, 5.0}}
        << "Band 1 (3.600 MHz) cannot be reached: section 2 would need a length of zero or less there; trap 2 "
           "limits it. Move the resonance of trap 2 or give it another capacitor.";
    QTest::newRow("a trap beyond its band")
        << Leg{{7.1, 14.2, 21.2}, {47, 100}, {21.2, 18.0}}
        << "Trap 2 must resonate above band 1 (7.100 MHz) and at most on band 2 (14.200 MHz): the trap nearest the "
           "feed blocks the highest band, the next one the band below, and so on.";
    QTest::newRow("bands out of order")
        << Leg{{7.1, 21.2, 14.2}, {47, 100}, {14.2, 10.0}}
        << "Band 3 must be above band 2: list the bands from the lowest up, each once.";
}

void TestDesigner::anUnreachableDesignSaysWhy()
{
    QFETCH(Leg, leg);
    QFETCH(QString, reason);
    MultibandWindow w;
    w.setEnginePath(missingEngine);
    enter(w, leg);
    QCOMPARE(shown(w, QStringLiteral("lineModelNoteLabel")), reason);
    QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("refineButton"))->isEnabled());
    QCOMPARE(shown(w, QStringLiteral("section1LineModelLabel")), QStringLiteral("—"));
}

// Every section refined together: the refined antenna resonates within 0.1 %
// of every band, and the cards say where.
void TestDesigner::refinesThreeBandsInFreeSpace()
{
    KELVANE_REQUIRE_NEC2C();
    MultibandWindow w;
    enter(w, fortyTwentyFifteen());
    refine(w);
    const kelvane::nec::MultibandCheckReport& report = *w.session().report();
    QCOMPARE(report.bands.size(), 3);
    const QList<double> bands{7.1, 14.2, 21.2};
    for (int b = 0; b < 3; ++b) {
        const auto& band = report.bands[b];
        QVERIFY2(band.resonanceMhz, qPrintable(QString::number(b)));
        QVERIFY2(std::fabs(*band.resonanceMhz / bands[b] - 1) < 0.001, qPrintable(QString::number(*band.resonanceMhz)));
        QVERIFY2(shown(w, QStringLiteral("resonance%1Label").arg(b + 1)).startsWith(kelvane::format::mhz(*band.resonanceMhz, 3)),
                 qPrintable(shown(w, QStringLiteral("resonance%1Label").arg(b + 1))));
        QCOMPARE(shown(w, QStringLiteral("section%1RefinedLabel").arg(b + 1)),
                 kelvane::format::metres(w.session().refinement()->sectionsM[b], 3));
    }
    // The value handed on carries the refined lengths, as simulated.
    const auto& refined = w.value().refined;
    QVERIFY(refined);
    QCOMPARE(refined->sectionsM, w.session().refinement()->sectionsM);
    QCOMPARE(w.value().antennaToBuild().sectionsM, refined->sectionsM);
    QVERIFY(!w.findChild<QLabel*>(QStringLiteral("staleNoteLabel"))->isVisibleTo(&w));
}

void TestDesigner::staleResultsAreNeverShownAsCurrent_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("stale");

    QTest::newRow("a band") << "band" << true;
    QTest::newRow("a capacitor") << "capacitor" << true;
    QTest::newRow("the wire") << "wire" << true;
    QTest::newRow("the ground") << "ground" << true;
    QTest::newRow("another band") << "add" << true;
    QTest::newRow("the reference impedance") << "reference" << false;
}

// After a refinement, a change of the antenna greys the results with a note
// and drops the refined lengths; the reference impedance is no change of it.
void TestDesigner::staleResultsAreNeverShownAsCurrent()
{
    QFETCH(QString, change);
    QFETCH(bool, stale);
    KELVANE_REQUIRE_NEC2C();
    MultibandWindow w;
    enter(w, fortyTwentyFifteen());
    refine(w);
    if (change == QLatin1String("band"))
        type(w, QStringLiteral("band1Spin"), 7.05);
    else if (change == QLatin1String("capacitor"))
        type(w, QStringLiteral("trap1CapacitorSpin"), 50);
    else if (change == QLatin1String("wire"))
        type(w, QStringLiteral("wireDiameterSpin"), 1.5);
    else if (change == QLatin1String("ground")) {
        auto* ground = w.findChild<QComboBox*>(QStringLiteral("groundCombo"));
        ground->setCurrentIndex(2);
        emit ground->activated(2);
    } else if (change == QLatin1String("add"))
        press(w, QStringLiteral("addAboveButton"));
    else
        type(w, QStringLiteral("referenceSpin"), 75);

    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("staleNoteLabel"))->isVisibleTo(&w), stale);
    QCOMPARE(w.findChild<QWidget*>(QStringLiteral("resultsArea"))->isEnabled(), !stale);
    QCOMPARE(w.value().refined.has_value(), !stale);
    QCOMPARE(shown(w, QStringLiteral("section1RefinedLabel")) == QStringLiteral("—"), stale);
    QVERIFY(w.findChild<QPushButton*>(QStringLiteral("refineButton"))->isEnabled());
}

void TestDesigner::aChangeWhileRefiningDropsTheRun()
{
    KELVANE_REQUIRE_NEC2C();
    MultibandWindow w;
    enter(w, fortyTwentyFifteen());
    press(w, QStringLiteral("refineButton"));
    QVERIFY(w.isBusy());
    type(w, QStringLiteral("band1Spin"), 7.05);
    QVERIFY(waitIdle(w));
    QVERIFY(!w.session().report());
    QVERIFY(!w.value().refined);
    QVERIFY2(shown(w, QStringLiteral("statusLabel")).contains(QStringLiteral("The design changed")),
             qPrintable(shown(w, QStringLiteral("statusLabel"))));
}

void TestDesigner::withoutTheEngineItSaysWhatToInstall()
{
    MultibandWindow w;
    w.setEnginePath(missingEngine);
    press(w, QStringLiteral("refineButton"));
    QVERIFY(!w.isBusy());
    const auto* status = w.findChild<QLabel*>(QStringLiteral("statusLabel"));
    QVERIFY2(status->text().contains(QStringLiteral("nec2c")), qPrintable(status->text()));
    QVERIFY(status->property("problem").toBool());
}

// The builder opens on the trap picked, and what it offers goes into that trap.
void TestDesigner::theTrapBuilderBuildsThePickedTrap()
{
    MultibandWindow w;
    w.setEnginePath(missingEngine);
    enter(w, fortyTwentyFifteen());
    press(w, QStringLiteral("trap2BuilderButton"));
    auto* builder = w.findChild<TrapBuilderWindow*>();
    QVERIFY(builder);
    QVERIFY(builder->isVisible());
    const kelvane::design::MultibandDesignerValue& value = w.value();
    QCOMPARE(builder->design().f0Mhz, 14.2);
    QCOMPARE(builder->design().capacitancePf, 100.0);
    QCOMPARE(builder->design().inductanceUh, value.firstLengths.inductanceUh[1]);
    QCOMPARE(builder->design().f1Mhz, 7.1);
    QCOMPARE(builder->design().f2Mhz, 14.2);

    emit builder->qChosen(150);
    emit builder->capacitanceChosen(82);
    QCOMPARE(w.value().inputs.traps[1].q, 150.0);
    QCOMPARE(w.value().inputs.traps[1].capacitancePf, 82.0);
    QCOMPARE(w.value().inputs.traps[0].capacitancePf, 47.0);
    QCOMPARE(w.findChild<QDoubleSpinBox*>(QStringLiteral("trap2CapacitorSpin"))->value(), 82.0);
    QCOMPARE(builder->design().capacitancePf, 82.0);
    QCOMPARE(w.value().firstLengths.sections[2].lengthM, kelvane::calc::designMultiband(w.value().inputs).sections[2].lengthM);
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
