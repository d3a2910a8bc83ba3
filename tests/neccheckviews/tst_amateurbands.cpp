#include "app/neccheckviews/amateurbands.h"
#include "tests/settingsfolder.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using kelvane::IaruRegion;

class TestAmateurBands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The user's own settings stay untouched: everything goes to a folder of the test's.
        QVERIFY(m_settings.isValid());
        keepSettingsIn(m_settings.path());
    }

    void bandAtFrequency_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");

        QTest::newRow("20 m, lower edge counts") << 14.0 << 1 << "20 m" << 14.0 << 14.35;
        QTest::newRow("20 m, upper edge counts") << 14.35 << 3 << "20 m" << 14.0 << 14.35;
        QTest::newRow("40 m in region 1") << 7.1 << 1 << "40 m" << 7.0 << 7.2;
        QTest::newRow("40 m in region 2") << 7.25 << 2 << "40 m" << 7.0 << 7.3;
        QTest::newRow("7.25 outside region 1") << 7.25 << 1 << "" << 0.0 << 0.0;
        QTest::newRow("80 m in region 2") << 3.9 << 2 << "80 m" << 3.5 << 4.0;
        QTest::newRow("80 m in region 3") << 3.85 << 3 << "80 m" << 3.5 << 3.9;
        QTest::newRow("160 m starts higher in region 1") << 1.805 << 1 << "" << 0.0 << 0.0;
        QTest::newRow("160 m in region 2") << 1.805 << 2 << "160 m" << 1.8 << 2.0;
        QTest::newRow("between bands") << 16.0 << 1 << "" << 0.0 << 0.0;
        QTest::newRow("10 m") << 28.5 << 2 << "10 m" << 28.0 << 29.7;
    }

    void bandAtFrequency()
    {
        QFETCH(double, mhz);
        QFETCH(int, region);
        QFETCH(QString, name);
        QFETCH(double, low);
        QFETCH(double, high);
        const auto band = kelvane::amateurBandAt(mhz, IaruRegion(region));
        QCOMPARE(band.has_value(), !name.isEmpty());
        if (!band)
            return;
        QCOMPARE(band->name, name);
        QCOMPARE(band->lowMhz, low);
        QCOMPARE(band->highMhz, high);
    }

    void bandsInASweep()
    {
        const auto bands = kelvane::amateurBandsBetween(18.02, 24.38, IaruRegion::One);
        QCOMPARE(bands.size(), 2);
        QCOMPARE(bands[0].name, QStringLiteral("17 m"));
        QCOMPARE(bands[1].name, QStringLiteral("15 m"));
        QVERIFY(kelvane::amateurBandsBetween(15.0, 17.0, IaruRegion::Two).isEmpty());
    }

    void regionIsRememberedBetweenRuns()
    {
        QCOMPARE(kelvane::savedIaruRegion(), IaruRegion::One);  // nothing saved yet
        kelvane::saveIaruRegion(IaruRegion::Two);
        QCOMPARE(kelvane::savedIaruRegion(), IaruRegion::Two);
        {
            QSettings settings(QStringLiteral("Kelvane"), QStringLiteral("kelvane"));
            QVERIFY(settings.fileName().startsWith(m_settings.path()));
            QCOMPARE(settings.value(QStringLiteral("necCheck/iaruRegion")).toInt(), 2);
            settings.setValue(QStringLiteral("necCheck/iaruRegion"), 7);  // edited by hand
        }
        QCOMPARE(kelvane::savedIaruRegion(), IaruRegion::One);
        kelvane::saveIaruRegion(IaruRegion::Three);
        QCOMPARE(kelvane::savedIaruRegion(), IaruRegion::Three);
    }

private:
    QTemporaryDir m_settings;
};

QTEST_GUILESS_MAIN(TestAmateurBands)
#include "tst_amateurbands.moc"
