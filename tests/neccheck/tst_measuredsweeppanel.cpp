#include "app/measured/sweepanalysis.h"
#include "app/measured/sweepreader.h"
#include "app/neccheck/neccheckwindow.h"
#include "app/neccheck/trimview.h"
#include "app/neccheckviews/swrchart.h"
#include "app/shell/filedialogs.h"
#include "app/shell/services.h"
#include "controls/numberformatting.h"
#include "controls/unittext.h"
#include "tests/nec/necdesigns.h"
#include "tests/nec/needengine.h"

#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using kelvane::neccheck::NecCheckWindow;
using kelvane::neccheck::TrimView;
using kelvane::neccheckviews::LinePlot;
using kelvane::neccheckviews::SwrChart;

// "Measured sweep…" in the check window: the analyser's sweep of the built
// antenna opened through the file dialog or dropped on the window, drawn
// over the simulated curves, its resonance and SWR on the card beside the
// simulated ones, and its resonances handed to the trim assistant. A file
// that cannot be read is refused with its line, and the sweep before stays.

namespace {

const QString s1pFixture = QStringLiteral(MEASURED_FIXTURES "/built-20-15.s1p");
const QString csvFixture = QStringLiteral(MEASURED_FIXTURES "/built-20-15.csv");

// A missing label gives "(no <name>)" instead of a null dereference, so the comparison fails and
// the message can name the widget.
QString text(const QWidget& w, const char* name)
{
    auto* label = w.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// The band is given in MHz and searched in Hz: 14.1 becomes 14.1e6, and the result is divided
// back. Both optional results are dereferenced unchecked, so the path must be a readable sweep
// with a resonance for that band.
double resonanceMhz(const QString& path, double bandMhz)
{
    const kelvane::measured::SweepRead read = kelvane::measured::readSweepFile(path);
    return *kelvane::measured::measuredResonanceHz(*read.sweep, bandMhz * 1e6) / 1e6;
}

// Sends the enter and the drop straight to the window, at its centre. sendEvent returns only after
// the handler has run, so the mime data can live on this stack frame. A QVERIFY that fails here
// leaves this helper only: the test is marked failed, but its caller goes on.
void drop(QWidget& window, const QString& path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPointF at(window.width() / 2.0, window.height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &dropped);
    QVERIFY(dropped.isAccepted());
}

} // namespace

class TestMeasuredSweepPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { KELVANE_REQUIRE_NEC2C(); }
    void openedSweepIsDrawnCardedAndTrimmedFrom();
    void droppedSweepTakesThePlaceOfTheOpenOne();
    void unreadableFileKeepsTheSweepBefore();
};

void TestMeasuredSweepPanel::openedSweepIsDrawnCardedAndTrimmedFrom()
{
    QStringList captions;
    // Declared after the list its lambda captures by reference, so it is destroyed first.
    const kelvane::ScopedServices answering([&](kelvane::Services& s) {
        s.chooseOpenFile = [&](QWidget*, const kelvane::OpenFileRequest& request) {
            captions << request.caption;
            return s1pFixture;
        };
    });
    NecCheckWindow w;
    QSignalSpy finished(&w, &NecCheckWindow::checkFinished);
    kelvane::nec::Design design = necdesigns::twentyFifteen();
    // Setting the design starts a check without a click, so the spy has to exist before this call.
    w.setDesign(design);
    QVERIFY(finished.wait(60000));
    QVERIFY(w.report());

    w.findChild<QPushButton*>(QStringLiteral("measuredSweepButton"))->click();
    // Comparing the whole list also shows that the dialog was asked for exactly once.
    QCOMPARE(captions, QStringList{QStringLiteral("Open a measured sweep")});
    QVERIFY2(text(w, "measuredSweepLabel").startsWith(QStringLiteral("Measured: built-20-15.s1p")),
             qPrintable(text(w, "measuredSweepLabel")));

    // Over each band's simulated curves, in colours and a dash of its own,
    // with their legend.
    for (const char* name : {"chart1", "chart2"}) {
        auto* chart = w.findChild<SwrChart*>(QLatin1String(name));
        QVERIFY(chart->measuredPointCount() > 100);
        // Measured curves are told apart by their dash alone. A simulated curve drawn in
        // Qt::DashDotLine would push the count past 3.
        int measuredLines = 0;
        for (const LinePlot::Series& series : chart->series())
            measuredLines += series.style == Qt::DashDotLine ? 1 : 0;
        QCOMPARE(measuredLines, 3);
        QStringList legend;
        for (const LinePlot::LegendEntry& entry : chart->legend())
            legend << entry.text;
        QVERIFY2(legend.contains(QStringLiteral("measured SWR")) && legend.contains(QStringLiteral("measured X")),
                 qPrintable(legend.join(QLatin1Char(','))));
    }

    // The card: the measured resonance beside the simulated one.
    const double f1 = resonanceMhz(s1pFixture, design.f1Mhz);
    QVERIFY2(text(w, "measuredResonance1Label").startsWith(kelvane::format::mhz(f1, 3)),
             qPrintable(text(w, "measuredResonance1Label")));
    QVERIFY(text(w, "measuredResonance1Label").contains(QStringLiteral("% from f1")));
    // The window is never shown in this test, so isVisible() would be false whatever the label's
    // state. isVisibleTo asks whether it would appear once the window does.
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("measuredSwr2Label"))->isVisibleTo(&w));
    QVERIFY(!text(w, "measuredSwr2Label").startsWith(QStringLiteral("—")));

    // The trim assistant starts from the measured resonances.
    w.openTrimAssistant();
    auto* trim = w.findChild<TrimView*>(QStringLiteral("trimView"));
    QVERIFY(trim);
    const double f2 = resonanceMhz(s1pFixture, design.f2Mhz);
    auto* measured1 = trim->findChild<QDoubleSpinBox*>(QStringLiteral("trimMeasuredF1"));
    auto* measured2 = trim->findChild<QDoubleSpinBox*>(QStringLiteral("trimMeasuredF2"));
    // The spin box rounds to its own decimals, so the tolerance is one unit of the last place:
    // with 3 decimals, 0.001, where rounding accounts for at most 0.0005.
    QVERIFY(std::abs(measured1->value() - f1) <= std::pow(10.0, -measured1->decimals()));
    QVERIFY(std::abs(measured2->value() - f2) <= std::pow(10.0, -measured2->decimals()));
    trim->cancel();
    w.close();
}

// No design is set here: a sweep can be dropped on a window that has no report yet.
void TestMeasuredSweepPanel::droppedSweepTakesThePlaceOfTheOpenOne()
{
    NecCheckWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    drop(w, s1pFixture);
    QVERIFY(text(w, "measuredSweepLabel").startsWith(QStringLiteral("Measured: built-20-15.s1p")));
    // The two fixtures differ in their extension, which is how the label shows which one is open.
    drop(w, csvFixture);
    QVERIFY2(text(w, "measuredSweepLabel").startsWith(QStringLiteral("Measured: built-20-15.csv")),
             qPrintable(text(w, "measuredSweepLabel")));
    w.close();
}

void TestMeasuredSweepPanel::unreadableFileKeepsTheSweepBefore()
{
    QTemporaryDir folder;
    const QString bad = folder.filePath(QStringLiteral("bad.s1p"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# MHz S RI R 50\n7.0 0.1 0.2\n7.1 nan 0.2\n");
    file.close();
    // One answer for each click, in order: a good file, the bad one, then a cancelled dialog.
    // takeFirst needs an entry left, so a further click needs a further answer.
    QStringList answers{s1pFixture, bad, QString()};
    QStringList problems;
    const kelvane::ScopedServices answering([&](kelvane::Services& s) {
        s.chooseOpenFile = [&](QWidget*, const kelvane::OpenFileRequest&) { return answers.takeFirst(); };
        s.showFileProblem = [&](QWidget*, const QString& message) { problems << message; };
    });
    NecCheckWindow w;
    auto* open = w.findChild<QPushButton*>(QStringLiteral("measuredSweepButton"));
    open->click();
    const QString before = text(w, "measuredSweepLabel");
    QVERIFY(before.startsWith(QStringLiteral("Measured: built-20-15.s1p")));
    open->click();
    // The exact list also proves that opening the good file reported no problem.
    QCOMPARE(problems, QStringList{QStringLiteral("“bad.s1p” is not a sweep Kelvane can read: Line 3: Expected a "
                                                  "measured value, found “nan”.")});
    QCOMPARE(text(w, "measuredSweepLabel"), before);
    // Cancelled: nothing changes, nothing is said.
    open->click();
    QCOMPARE(problems.size(), 1);
    QCOMPARE(text(w, "measuredSweepLabel"), before);
}

QTEST_MAIN(TestMeasuredSweepPanel)
#include "tst_measuredsweeppanel.moc"
