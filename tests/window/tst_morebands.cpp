#include "windowfixture.h"

#include "app/design/designvalue.h"
#include "app/design/multibanddesignervalue.h"
#include "app/multiband/multibandplugin.h"
#include "calc/legs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <optional>

// "More bands…" hands the main window's design to the multiband designer,
// which follows it until the user changes the design there; the designer
// itself is tested in tests/multiband.
class TestMoreBands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_plugins.emplace([](kelvane::Services& s) { s.necPluginDirectory = QStringLiteral(KELVANE_NECPLUGIN_DIR); });
    }
    void cleanupTestCase() { m_plugins.reset(); }
    void opensOnTheDesignShown_data();
    void opensOnTheDesignShown();
    void followsTheMainWindowUntilChangedThere_data();
    void followsTheMainWindowUntilChangedThere();
    void startUpLoadsNoDesigner();

private:
    static void click(WindowFixture& fixture, const char* button)
    {
        QTest::mouseClick(fixture.window().findChild<QPushButton*>(button), Qt::LeftButton);
    }
    static kelvane::design::MultibandDesignerValue designer(WindowFixture& fixture)
    {
        return fixture.window().multibandPlugin()->design(fixture.window().multibandDesigner());
    }
    // The designer's two bands and trap against the window's own, and its
    // lengths against the window's S1 and S2.
    static void sameAsTheWindow(WindowFixture& fixture)
    {
        const kelvane::design::DesignValue shown = fixture.window().shownDesign();
        const kelvane::design::MultibandDesignerValue value = designer(fixture);
        using kelvane::calc::Quantity;
        QCOMPARE(value.inputs.bandsMhz, (std::vector<double>{shown.inputs[Quantity::F1], shown.inputs[Quantity::F2]}));
        QCOMPARE(value.inputs.wireDiameterMm, shown.inputs[Quantity::WireDiameter]);
        QCOMPARE(value.inputs.heightM, shown.inputs[Quantity::Height]);
        QCOMPARE(int(value.inputs.traps.size()), 1);
        QCOMPARE(value.inputs.traps[0].capacitancePf, shown.inputs[Quantity::Capacitor]);
        QCOMPARE(value.inputs.traps[0].q, shown.inputs[Quantity::Q]);
        QVERIFY(std::fabs(value.inputs.traps[0].resonanceMhz - shown.result(Quantity::F0).value) < 1e-9);
        QVERIFY2(value.firstLengths.ok(), qPrintable(QString::number(int(value.firstLengths.problem.fault))));
        QVERIFY(std::fabs(value.firstLengths.inductanceUh[0] - shown.result(Quantity::L).value) < 1e-9);
        // The window's lengths are those of the angles on show; the line model
        // solves them as "Find A and B" does, which rounds them to hundredths
        // of a degree for its spin edits.
        click(fixture, "btnFindAngles");
        const kelvane::design::DesignValue found = fixture.window().shownDesign();
        const kelvane::design::MultibandDesignerValue followed = designer(fixture);
        const double hundredthOfADegreeM =
            0.005 * kelvane::calc::feetToMetres(983.6 / found.inputs[Quantity::F2]) / 360;
        QVERIFY2(std::fabs(followed.firstLengths.sections[0].lengthM - kelvane::calc::feetToMetres(found.s1Feet))
                     <= hundredthOfADegreeM,
                 qPrintable(QString::number(followed.firstLengths.sections[0].lengthM)));
        QVERIFY2(std::fabs(followed.firstLengths.sections[1].lengthM - kelvane::calc::feetToMetres(found.s2Feet))
                     <= hundredthOfADegreeM,
                 qPrintable(QString::number(followed.firstLengths.sections[1].lengthM)));
    }

    std::optional<kelvane::ScopedServices> m_plugins;
};

void TestMoreBands::opensOnTheDesignShown_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("the defaults") << QStringList{};
    QTest::newRow("40/20 m") << QStringList{"dneF1=7.05", "dneF2=14.2", "dneWD=1.5", "dneH=10", "dneQ=150"};
    QTest::newRow("80/40 m") << QStringList{"dneF1=3.6", "dneF2=7.1", "dneH=12"};
}

void TestMoreBands::opensOnTheDesignShown()
{
    QFETCH(QStringList, inputs);
    WindowFixture fixture;
    for (const QString& input : inputs) {
        const QStringList parts = input.split(QLatin1Char('='));
        fixture.typeInto(fixture.field(qPrintable(parts[0])), parts[1]);
        fixture.leave(fixture.field(qPrintable(parts[0])));
    }
    click(fixture, "btnMoreBands");
    QWidget* window = fixture.window().multibandDesigner();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    sameAsTheWindow(fixture);
}

void TestMoreBands::followsTheMainWindowUntilChangedThere_data()
{
    QTest::addColumn<QString>("changeThere");
    QTest::newRow("a band added") << "addAboveButton";
    QTest::newRow("a band typed") << "band2Spin";
}

// While the user has changed nothing in the designer, it is the main window's
// design; once changed there it is the user's own, and says so, until "Start
// from the main window".
void TestMoreBands::followsTheMainWindowUntilChangedThere()
{
    QFETCH(QString, changeThere);
    WindowFixture fixture;
    click(fixture, "btnMoreBands");
    QWidget* window = fixture.window().multibandDesigner();
    QVERIFY(window);
    fixture.typeInto(fixture.field("dneF1"), QStringLiteral("13.9"));
    fixture.leave(fixture.field("dneF1"));
    QCOMPARE(designer(fixture).inputs.bandsMhz.front(), 13.9);
    sameAsTheWindow(fixture);
    auto* origin = window->findChild<QLabel*>(QStringLiteral("originLabel"));
    QVERIFY2(origin->text().contains(QStringLiteral("follows")), qPrintable(origin->text()));

    if (changeThere.endsWith(QLatin1String("Button"))) {
        QTest::mouseClick(window->findChild<QPushButton*>(changeThere), Qt::LeftButton);
    } else {
        auto* spin = window->findChild<QDoubleSpinBox*>(changeThere);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("21"));
    }
    const kelvane::design::MultibandDesignerValue own = designer(fixture);
    QVERIFY2(origin->text().contains(QStringLiteral("Your own design")), qPrintable(origin->text()));
    fixture.typeInto(fixture.field("dneF1"), QStringLiteral("14.1"));
    fixture.leave(fixture.field("dneF1"));
    QCOMPARE(designer(fixture).inputs.bandsMhz, own.inputs.bandsMhz);

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("fromMainButton")), Qt::LeftButton);
    QCOMPARE(designer(fixture).inputs.bandsMhz.front(), 14.1);
    sameAsTheWindow(fixture);
}

// The designer and everything it brings stay out of start-up.
void TestMoreBands::startUpLoadsNoDesigner()
{
    WindowFixture fixture;
    QVERIFY(!fixture.window().multibandPlugin());
    QVERIFY(!fixture.window().multibandDesigner());
}

QTEST_MAIN(TestMoreBands)
#include "tst_morebands.moc"
