#include "windowfixture.h"

#include "app/neccheckwindow.h"
#include "nec/design.h"

#include <QPushButton>
#include <QTest>

// The main window hands its design to the NEC-2 check; the check itself is
// tested with the simulation.
class TestNecButton : public QObject {
    Q_OBJECT

private slots:
    void opensTheCheckOnTheDesignShown();
    void aSecondClickReusesTheWindowAndKeepsTheGround();
    void aDesignWithoutBandsIsHandedOnForTheCheckToRefuse();

private:
    static void click(WindowFixture& fixture)
    {
        QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnNecCheck"), Qt::LeftButton);
    }
};

void TestNecButton::opensTheCheckOnTheDesignShown()
{
    WindowFixture fixture;
    click(fixture);
    NecCheckWindow* check = fixture.window().necCheckWindow();
    QVERIFY(check);
    QVERIFY(check->isVisible());
    QVERIFY(check->isWindow());
    const kelvane::nec::Design& design = check->design();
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
    NecCheckWindow* first = fixture.window().necCheckWindow();
    kelvane::nec::Design design = first->design();
    design.ground = kelvane::nec::Ground::Perfect;
    first->setDesign(design);
    fixture.typeInto(fixture.spin("fseA"), "58.02");
    click(fixture);
    QCOMPARE(fixture.window().necCheckWindow(), first);
    QCOMPARE(first->design().ground, kelvane::nec::Ground::Perfect);
    QVERIFY(qAbs(first->design().s1M - 2.279) < 0.001);
}

void TestNecButton::aDesignWithoutBandsIsHandedOnForTheCheckToRefuse()
{
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF1"), QString());
    QTest::keyClick(fixture.field("dneF1"), Qt::Key_Backspace);
    click(fixture);
    const kelvane::nec::Design& design = fixture.window().necCheckWindow()->design();
    QCOMPARE(design.f1Mhz, 0.0);
    QVERIFY(!kelvane::nec::validate(design).isEmpty());
    QVERIFY(fixture.errors.isEmpty()); // no calculation error dialog for it
}

QTEST_MAIN(TestNecButton)
#include "tst_necbutton.moc"
