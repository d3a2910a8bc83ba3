/*
 * Checks the wording of the report lines with two data-driven tests. Qt Test calls each _data
 * function first, then runs the matching test once per row. lines() compares the whole report,
 * while capacitor() varies only the capacitor value and looks at the one line that shows it.
 */
#include "app/report/reportlines.h"
#include "reportfixture.h"

#include <QTest>

// QTest tables store cells by metatype, so the struct needs one to serve as a column.
Q_DECLARE_METATYPE(kelvane::report::ReportFields)

class TestReportLines : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void capacitor_data();
    void capacitor();
};

void TestReportLines::lines_data()
{
    QTest::addColumn<kelvane::report::ReportFields>("fields");
    QTest::addColumn<double>("capacitor");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("start-up") << startupFields() << 50.0 << QChar(u'.') << startupReport();

    kelvane::report::ReportFields fields = startupFields();
    // An emptied field leaves its label and unit standing with nothing between them.
    fields.f1.clear();
    QStringList expected = startupReport();
    expected[3] = "Lowest frequency:Mhz and the highest frequency: 21.20MHz";
    QTest::newRow("emptied f1") << fields << 50.0 << QChar(u'.') << expected;

    fields = startupFields();
    fields.s1 = QStringLiteral("3");
    // Field texts must come through as typed: "3" is not padded to 3.00 and a lone "-" is kept.
    fields.f2 = QStringLiteral("-");
    expected = startupReport();
    expected[3] = "Lowest frequency:14.150Mhz and the highest frequency: -MHz";
    expected[9] = "Distance from feedpoint to the trap: 3m and the distance from the trap to the end: 1.37m";
    QTest::newRow("typed S1, partial f2") << fields << 50.0 << QChar(u'.') << expected;

    fields = startupFields();
    // The fields are ready-made text, so the row swaps their points itself. The capacitor is a
    // number, and the separator argument has to turn 50.0 into "50,0".
    for (QString* text : {&fields.f1, &fields.f2, &fields.wireDiameter, &fields.height, &fields.inductance, &fields.q,
                          &fields.s1, &fields.s2, &fields.s1Reduced, &fields.s2Reduced})
        text->replace(u'.', u',');
    expected = startupReport();
    expected[3] = "Lowest frequency:14,150Mhz and the highest frequency: 21,20MHz";
    expected[5] = "Antenna wire diameter: 2,00 mm at the heigth of: 6,00m";
    expected[7] = "Trap capacitor: 50,0pF and trap inductor: 1,69uH with an estimated Q of:200,00";
    expected[9] = "Distance from feedpoint to the trap: 2,55m and the distance from the trap to the end: 1,37m";
    expected[11] = "Distances reduced by 3% due to end effect: 2,47m and 1,33m";
    QTest::newRow("comma separator") << fields << 50.0 << QChar(u',') << expected;
}

void TestReportLines::lines()
{
    QFETCH(kelvane::report::ReportFields, fields);
    QFETCH(double, capacitor);
    QFETCH(QChar, separator);
    QFETCH(QStringList, expected);

    const QStringList lines = kelvane::report::reportLines(fields, capacitor, separator);
    // QCOMPARE leaves the function on a mismatch, so the loop below cannot index past the 12
    // expected lines.
    QCOMPARE(lines.size(), 12);
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], expected[i]);
    QCOMPARE(lines.first(), kelvane::report::reportTitle());
}

void TestReportLines::capacitor_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");

    QTest::newRow("smallest") << 1.0 << QChar(u'.') << "1.0";
    QTest::newRow("largest") << 200.0 << QChar(u'.') << "200.0";
    QTest::newRow("tenths") << 47.3 << QChar(u'.') << "47.3";
    QTest::newRow("tenths, comma") << 47.3 << QChar(u',') << "47,3";
    // A value above 999 shows that no thousands separator is inserted.
    QTest::newRow("no grouping") << 1234.5 << QChar(u',') << "1234,5";
}

void TestReportLines::capacitor()
{
    QFETCH(double, value);
    QFETCH(QChar, separator);
    QFETCH(QString, text);

    const QStringList lines = kelvane::report::reportLines(startupFields(), value, separator);
    QCOMPARE(lines[7].section(u':', 1, 1), QStringLiteral(" ") + text + QStringLiteral("pF and trap inductor"));
}

QTEST_MAIN(TestReportLines)
#include "tst_reportlines.moc"
