#include "app/neccheck/neccheckwindow.h"
#include "app/neccheckviews/workingbandspanel.h"
#include "tests/nec/necdesigns.h"
#include "tests/nec/needengine.h"
#include "tests/settingsfolder.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using kelvane::neccheck::NecCheckWindow;
using kelvane::neccheckviews::WorkingBandsPanel;

using namespace kelvane::nec;

// The list under the band cards of the check window: every band the antenna
// on show works on, found when asked, dropped when it no longer belongs to it.
class TestWorkingBandsPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        keepSettingsIn(m_settings.path());
    }

    void listsTheBandsOfTheAntennaOnShow()
    {
        KELVANE_REQUIRE_NEC2C();
        NecCheckWindow w;
        auto* panel = w.findChild<WorkingBandsPanel*>(QStringLiteral("workingBandsPanel"));
        QVERIFY(panel);
        // Nothing on show, nothing to look for.
        QVERIFY(!panel->isVisibleTo(&w));

        QSignalSpy checked(&w, &NecCheckWindow::checkFinished);
        w.setDesign(necdesigns::twentyFifteen());
        QVERIFY(checked.wait(120000));
        QVERIFY(w.report());
        QVERIFY(panel->isVisibleTo(&w));
        QVERIFY(panel->text().startsWith(QStringLiteral("Not looked for yet")));

        QSignalSpy found(panel, &WorkingBandsPanel::finished);
        w.findChild<QPushButton*>(QStringLiteral("workingBandsButton"))->click();
        QVERIFY(panel->isRunning());
        QVERIFY(found.wait(120000));
        // The bands the study finds for the antenna on show, one line each.
        WorkingBandsOptions options;
        options.region = kelvane::savedIaruRegion();
        const Outcome<WorkingBandsReport> expected = findWorkingBands(multibandOf(w.report()->design), options);
        QVERIFY(expected.ok());
        QVERIFY(!expected->bands.isEmpty());
        const QStringList lines = panel->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), expected->bands.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith(expected->bands[i].band.name + QStringLiteral(": SWR down to ")), qPrintable(lines[i]));

        // Another band plan is another list.
        auto* region = w.findChild<QComboBox*>(QStringLiteral("regionCombo"));
        const int another = region->currentIndex() == 0 ? 1 : 0;
        region->setCurrentIndex(another);
        emit region->activated(another);  // as the user's choice signals it
        QVERIFY2(panel->text().startsWith(QStringLiteral("Not looked for yet")), qPrintable(panel->text()));

        // A design of its own: the list of the old one goes while it runs.
        w.findChild<QPushButton*>(QStringLiteral("workingBandsButton"))->click();
        QVERIFY(panel->isRunning());
        Design other = necdesigns::twentyFifteen();
        other.s1M *= 0.98;
        w.setDesign(other);
        QVERIFY(!panel->isVisibleTo(&w) || panel->text().startsWith(QStringLiteral("Not looked for yet")));
        QVERIFY(checked.wait(120000));
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isRunning(), 10000);
        QVERIFY2(panel->text().startsWith(QStringLiteral("Not looked for yet")), qPrintable(panel->text()));
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestWorkingBandsPanel)
#include "tst_workingbandspanel.moc"
