#include "designerdriving.h"
#include "../nec/needengine.h"

#include "app/neccheckviews/amateurbands.h"
#include "app/neccheckviews/workingbandspanel.h"
#include "nec/studies/workingbands.h"
#include "tests/settingsfolder.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace designerdriving;
using kelvane::neccheckviews::WorkingBandsPanel;

// "Find every band it works on" under the designer's cards: the bands the
// antenna to build works on, refined or as the line model cuts it, and the
// list gone as soon as the design is another.
class TestWorkingBands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        keepSettingsIn(m_settings.path());
    }

    void listsTheBandsOfTheAntennaToBuild_data()
    {
        QTest::addColumn<bool>("refined");
        QTest::newRow("the line model's lengths") << false;
        QTest::newRow("the refined lengths") << true;
    }

    void listsTheBandsOfTheAntennaToBuild()
    {
        KELVANE_REQUIRE_NEC2C();
        QFETCH(bool, refined);
        MultibandWindow w;
        w.show();
        enter(w, {{7.1, 14.2, 21.2}, {47, 100}, {21.2, 14.2}});
        if (refined) {
            QSignalSpy finished(&w, &MultibandWindow::refineFinished);
            press(w, QStringLiteral("refineButton"));
            QVERIFY(finished.wait(120000));
            QTRY_VERIFY_WITH_TIMEOUT(!w.isBusy(), 60000);
            QVERIFY(w.value().refined);
        }
        auto* panel = w.findChild<WorkingBandsPanel*>(QStringLiteral("workingBandsPanel"));
        QVERIFY(panel && panel->isVisible());
        QVERIFY2(panel->text().startsWith(QStringLiteral("Not looked for yet")), qPrintable(panel->text()));

        QSignalSpy found(panel, &WorkingBandsPanel::finished);
        press(w, QStringLiteral("workingBandsButton"));
        QVERIFY(found.wait(120000));
        kelvane::nec::WorkingBandsOptions options;
        options.region = kelvane::savedIaruRegion();
        const kelvane::nec::Outcome<kelvane::nec::WorkingBandsReport> expected =
            kelvane::nec::findWorkingBands(w.value().antennaToBuild(), options);
        QVERIFY(expected.ok());
        const QStringList lines = panel->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), expected->bands.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith(expected->bands[i].band.name + QStringLiteral(": SWR down to ")), qPrintable(lines[i]));
        // The refined antenna works on every band it was designed for.
        if (refined)
            for (const char* band : {"40 m", "20 m", "15 m"})
                QVERIFY2(panel->text().contains(QLatin1String(band) + QStringLiteral(": SWR down to ")),
                         qPrintable(panel->text()));

        type(w, QStringLiteral("band3Spin"), 21.3);
        QVERIFY2(panel->text().startsWith(QStringLiteral("Not looked for yet")), qPrintable(panel->text()));
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestWorkingBands)
#include "tst_workingbands.moc"
