/*
 * Presses Button1 in a real main window and checks the report that the program then hands to the
 * clipboard. A replaced clipboard service collects each copy in a list instead, so the tests read
 * the newest entry as plain text lines or as HTML. Each test builds its own window after the
 * services are replaced, clicks, and then compares.
 */
#include "windowfixture.h"

#include "app/shell/clipboardhook.h"
#include "controls/decimalseparator.h"
#include "tests/report/reportfixture.h"

#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

class TestReportButton : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so no copy
    // carries over from one to the next.
    void init();
    void cleanup();

    void reportAfterStartup();
    void reportTakesTheTextsAsShown_data();
    void reportTakesTheTextsAsShown();
    void twoClicksGiveOneReport();
    void commaSeparator();
    void titleIsTheOnlyFormattedLine();

private:
    QStringList copiedLines() const;
    void click(WindowFixture& fixture);

    // Shared pointers because QList needs elements it can copy, which the unique_ptr handed over
    // by the service is not.
    QList<std::shared_ptr<QMimeData>> m_copies;
    std::optional<kelvane::ScopedServices> m_services;
};

void TestReportButton::init()
{
    m_copies.clear();
    m_services.emplace([this](kelvane::Services& s) {
        s.putOnClipboard = [this](std::unique_ptr<QMimeData> data) { m_copies.append(std::move(data)); };
        // A fixed separator keeps the expected texts independent of the machine's locale.
        s.decimalSeparator = QLatin1Char('.');
    });
}

void TestReportButton::cleanup()
{
    m_services.reset();
}

QStringList TestReportButton::copiedLines() const
{
    // With no copy yet the result is an empty list, so a comparison fails instead of last()
    // reading from an empty list.
    return m_copies.isEmpty() ? QStringList() : m_copies.last()->text().split(QLatin1Char('\n'));
}

void TestReportButton::click(WindowFixture& fixture)
{
    QTest::mouseClick(fixture.window().findChild<QPushButton*>("Button1"), Qt::LeftButton);
}

void TestReportButton::reportAfterStartup()
{
    WindowFixture fixture;
    click(fixture);
    QCOMPARE(m_copies.size(), 1);
    QCOMPARE(copiedLines(), startupReport());
    const QMimeData& copy = *m_copies.last();
    QVERIFY(copy.hasHtml());
    QVERIFY(copy.hasFormat("text/rtf"));
    // Reading the HTML back into a document drops the markup, so its text can be held against the
    // same lines as the plain copy.
    QTextDocument html;
    html.setHtml(copy.html());
    QCOMPARE(html.toPlainText().split(QChar::ParagraphSeparator).join('\n').split('\n'), startupReport());
    QVERIFY(fixture.errors.isEmpty());
}

void TestReportButton::reportTakesTheTextsAsShown_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    // Counted from 0: 3 is the report's fourth line.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("emptied f1") << "dneF1" << "" << 3
                                << "Lowest frequency:Mhz and the highest frequency: 21.20MHz";
    QTest::newRow("typed S1 length") << "dneS1m" << "7.5" << 9
                                     << "Distance from feedpoint to the trap: 7.50m and the distance from the trap to the end: 1.37m";
}

void TestReportButton::reportTakesTheTextsAsShown()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, line);
    QFETCH(QString, expected);
    WindowFixture fixture;
    TDecimalNumberEdit* field = fixture.field(control.toLatin1().constData());
    fixture.typeInto(field, typed);
    // An empty text has no characters to type, so a key press does the emptying.
    if (typed.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    click(fixture);
    QCOMPARE(copiedLines().value(line), expected);
}

void TestReportButton::twoClicksGiveOneReport()
{
    WindowFixture fixture;
    click(fixture);
    click(fixture);
    QCOMPARE(m_copies.size(), 2);
    // The newest copy equals one whole report, so the second click has not appended to the first.
    QCOMPARE(copiedLines(), startupReport());
}

void TestReportButton::commaSeparator()
{
    // Declared before the window, so the comma is in force while the window is built and until it
    // is gone.
    const kelvane::ScopedServices comma(withSeparator(QLatin1Char(',')));
    WindowFixture fixture;
    click(fixture);
    const QStringList lines = copiedLines();
    QCOMPARE(lines.value(3), QStringLiteral("Lowest frequency:14,150Mhz and the highest frequency: 21,20MHz"));
    QCOMPARE(lines.value(7), QStringLiteral("Trap capacitor: 50,0pF and trap inductor: 1,69uH with an estimated Q of:200,00"));
    QCOMPARE(lines.value(11), QStringLiteral("Distances reduced by 3% due to end effect: 2,47m and 1,33m"));
}

void TestReportButton::titleIsTheOnlyFormattedLine()
{
    WindowFixture fixture;
    click(fixture);
    QTextDocument html;
    html.setHtml(m_copies.last()->html());
    for (QTextBlock block = html.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const bool title = block.blockNumber() == 0;
            // Compared both ways: a bold run in block 2 gives true against false and fails, as
            // does a title run that is not bold.
            QVERIFY2((format.fontWeight() >= QFont::Bold) == title, qPrintable(block.text()));
            QCOMPARE(format.fontUnderline(), title);
            if (title)
                QCOMPARE(format.fontPointSize(), 20.0);
        }
    }
}

QTEST_MAIN(TestReportButton)
#include "tst_reportbutton.moc"
