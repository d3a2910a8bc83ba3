#include "windowfixture.h"

#include "app/neccheckplugin.h"
#include "nec/design.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The main window hands its design to the NEC-2 check; the check itself is
// tested with the simulation.
class TestNecButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kelvane::setNecCheckPluginDirectory(QStringLiteral(KELVANE_NECPLUGIN_DIR)); }
    void opensTheCheckOnTheDesignShown();
    void aSecondClickReusesTheWindowAndKeepsTheGround();
    void aDesignWithoutBandsIsHandedOnForTheCheckToRefuse();
    void aMissingPluginIsSaidBesideTheButtons();
    void aCapacitorChosenInTheCheckGoesIntoTheBox();

private:
    static void click(WindowFixture& fixture)
    {
        QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnNecCheck"), Qt::LeftButton);
    }
    static kelvane::nec::Design handedOn(WindowFixture& fixture)
    {
        return fixture.window().necCheckPlugin()->design(fixture.window().necCheckWindow());
    }
};

void TestNecButton::opensTheCheckOnTheDesignShown()
{
    WindowFixture fixture;
    click(fixture);
    QWidget* check = fixture.window().necCheckWindow();
    QVERIFY(check);
    QVERIFY(check->isVisible());
    QVERIFY(check->isWindow());
    QCOMPARE(check->windowTitle(), QStringLiteral("NEC-2 check"));
    const kelvane::nec::Design design = handedOn(fixture);
    QCOMPARE(design.f1Mhz, 14.15);
    QCOMPARE(design.f2Mhz, 21.2);
    QCOMPARE(design.wireDiameterMm, 2.0);
    QCOMPARE(design.heightM, 6.0);
    QCOMPARE(design.capacitancePf, 50.0);
    QCOMPARE(design.q, 200.0);
    // Unrounded, as calculated: S1 2.5533390 m, S2 1.37 m, L 1.6887990 µH.
    QVERIFY(qAbs(design.s1M - 2.5533390) < 5e-8);
    QVERIFY(qAbs(design.inductanceUh - 1.6887990) < 5e-8);
    QVERIFY(kelvane::nec::validate(design).isEmpty());
    QVERIFY(fixture.errors.isEmpty());
}

void TestNecButton::aSecondClickReusesTheWindowAndKeepsTheGround()
{
    WindowFixture fixture;
    click(fixture);
    QWidget* first = fixture.window().necCheckWindow();
    kelvane::nec::Design design = handedOn(fixture);
    design.ground = kelvane::nec::Ground::Perfect;
    fixture.window().necCheckPlugin()->checkDesign(first, design);
    fixture.typeInto(fixture.spin("fseA"), "58.02");
    click(fixture);
    QCOMPARE(fixture.window().necCheckWindow(), first);
    QCOMPARE(handedOn(fixture).ground, kelvane::nec::Ground::Perfect);
    QVERIFY(qAbs(handedOn(fixture).s1M - 2.279) < 0.001);
}

void TestNecButton::aDesignWithoutBandsIsHandedOnForTheCheckToRefuse()
{
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF1"), QString());
    QTest::keyClick(fixture.field("dneF1"), Qt::Key_Backspace);
    click(fixture);
    const kelvane::nec::Design design = handedOn(fixture);
    QCOMPARE(design.f1Mhz, 0.0);
    QVERIFY(!kelvane::nec::validate(design).isEmpty());
    QVERIFY(fixture.errors.isEmpty()); // no calculation error dialog for it
}

void TestNecButton::aMissingPluginIsSaidBesideTheButtons()
{
    kelvane::setNecCheckPluginDirectory(QStringLiteral("/nonexistent"));
    WindowFixture fixture;
    click(fixture);
    kelvane::setNecCheckPluginDirectory(QStringLiteral(KELVANE_NECPLUGIN_DIR));
    QVERIFY(!fixture.window().necCheckWindow());
    QVERIFY(fixture.window().findChild<QLabel*>("lblAngles")->text().startsWith("The NEC-2 check could not be loaded"));
    QVERIFY(fixture.errors.isEmpty());
}

void TestNecButton::aCapacitorChosenInTheCheckGoesIntoTheBox()
{
    WindowFixture fixture;
    click(fixture);
    QWidget* check = fixture.window().necCheckWindow();
    // What "Choose C" emits when the user clicks 82 pF.
    QVERIFY(QMetaObject::invokeMethod(check, "capacitorChosen", Q_ARG(double, 82.0)));
    QCOMPARE(fixture.spin("fseC")->value(), 82.0);
    // The window's own change handling ran: the coil follows the capacitor
    // (1 / (4 pi^2 f0^2 C) with f0 17.3199 MHz).
    QCOMPARE(fixture.field("dneL")->text(), QStringLiteral("1.03"));
    QVERIFY(fixture.errors.isEmpty());
}

QTEST_MAIN(TestNecButton)
#include "tst_necbutton.moc"
