/*
 * Presses the button that solves for the angles A and B and checks what it leaves in the two
 * boxes, the result fields and the note label. The note has two sources that these tests keep
 * apart: the solver's answer, which a change of input clears, and the sentence about the order of
 * the bands, which comes and goes with f1 and f2. When there is no solution the reason appears in
 * the note, and no dialog opens.
 */
#include "windowfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestFindAngles : public QObject {
    Q_OBJECT

private slots:
    void defaultsGiveTheBestResultOfTheHelpText();
    void otherDesigns_data();
    void otherDesigns();
    void noSolutionChangesNothing_data();
    void noSolutionChangesNothing();
    void noteIsForgottenWhenAnInputChanges();
    void fOneMustBeTheLowerBand_data();
    void fOneMustBeTheLowerBand();
    void buttonComesAfterTheCopyButtonInTabOrder();

private:
    static void click(WindowFixture& fixture)
    {
        QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnFindAngles"), Qt::LeftButton);
    }
    // Reads the label anew at each call, so a test sees the text as it stands after its latest
    // step.
    static QString note(WindowFixture& fixture) { return fixture.window().findChild<QLabel*>("lblAngles")->text(); }
};

void TestFindAngles::defaultsGiveTheBestResultOfTheHelpText()
{
    WindowFixture fixture;
    click(fixture);
    QCOMPARE(fixture.spin("fseA")->value(), 58.02);
    QCOMPARE(fixture.spin("fseB")->value(), 49.33);
    QCOMPARE(fixture.field("dneT")->text(), QStringLiteral("-0.00002184"));
    QCOMPARE(fixture.field("dneXsDiff")->text(), QStringLiteral("-0.032"));
    QCOMPARE(fixture.field("dneS1m")->text(), QStringLiteral("2.28"));
    QCOMPARE(fixture.field("dneS2m")->text(), QStringLiteral("1.94"));
    // The note gives more decimals than the boxes: 58.023 stands as 58.02 in A, and a B that
    // begins with 49.32 stands as 49.33, so its next digit rounds up.
    QVERIFY2(note(fixture).contains(QStringLiteral("A = 58.023")), qPrintable(note(fixture)));
    QVERIFY2(note(fixture).contains(QStringLiteral("B = 49.32")), qPrintable(note(fixture)));
    QVERIFY(note(fixture).contains(QStringLiteral("-0.00002184")));
    QVERIFY(note(fixture).contains(QStringLiteral("-0.032")));
    QCOMPARE(fixture.window().findChild<QPushButton*>("btnFindAngles")->toolTip().isEmpty(), false);
    QVERIFY(fixture.errors.isEmpty());
}

void TestFindAngles::otherDesigns_data()
{
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("f2");
    QTest::newRow("7.05 / 14.2") << "7.05" << "14.2";
    QTest::newRow("3.6 / 7.1") << "3.6" << "7.1";
    QTest::newRow("10.1 / 18.1") << "10.1" << "18.1";
}

// Has no fixed angles to compare with. It checks that a solution was reported, that both
// conditions are nearly met, and that the fields agree with results worked out separately for the
// inputs now in the window.
void TestFindAngles::otherDesigns()
{
    QFETCH(QString, f1);
    QFETCH(QString, f2);
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF1"), f1);
    fixture.typeInto(fixture.field("dneF2"), f2);
    click(fixture);
    QVERIFY2(note(fixture).startsWith(QStringLiteral("A = ")), qPrintable(note(fixture)));
    // Rounded to two decimals, both conditions are met to what the fields show.
    QVERIFY(qAbs(fixture.field("dneT")->Value()) < 0.01);
    QVERIFY(qAbs(fixture.field("dneXsDiff")->Value()) < 1.0);
    const auto expected = expectedResultTexts(fixture);
    // A result without a value must leave its field blank, which is what value_or(QString())
    // stands for.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(fixture.field(it.key().toLatin1().constData())->text(), it.value().value_or(QString()));
}

void TestFindAngles::noSolutionChangesNothing_data()
{
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("f2");
    QTest::addColumn<QString>("why");
    QTest::newRow("same frequencies") << "21.2" << "21.2" << "";
    QTest::newRow("f1 emptied") << "" << "21.2" << "";
}

void TestFindAngles::noSolutionChangesNothing()
{
    QFETCH(QString, f1);
    QFETCH(QString, f2);
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF2"), f2);
    fixture.typeInto(fixture.field("dneF1"), f1);
    // An empty string has no characters to type, so emptying the field takes a key press of its
    // own.
    if (f1.isEmpty())
        QTest::keyClick(fixture.field("dneF1"), Qt::Key_Backspace);
    // Taken after the typing, which changes the results itself, so that only the click can make a
    // difference.
    const double a = fixture.spin("fseA")->value();
    const double b = fixture.spin("fseB")->value();
    const auto before = fixture.resultTexts();
    // Typing such inputs may already have reported errors; clearing them leaves only those the
    // click would cause.
    fixture.errors.clear();
    click(fixture);
    QCOMPARE(fixture.spin("fseA")->value(), a);
    QCOMPARE(fixture.spin("fseB")->value(), b);
    QCOMPARE(fixture.resultTexts(), before);
    QVERIFY(!note(fixture).isEmpty());
    // A note that begins with "A = " announces a solution, so here it must say something else.
    QVERIFY(!note(fixture).startsWith(QStringLiteral("A = ")));
    QVERIFY(fixture.errors.isEmpty()); // no dialog
}

void TestFindAngles::noteIsForgottenWhenAnInputChanges()
{
    WindowFixture fixture;
    click(fixture);
    QVERIFY(!note(fixture).isEmpty());
    fixture.typeInto(fixture.field("dneQ"), "150");
    QCOMPARE(note(fixture), QString());
}

// The fields keep the bands as typed; beside the solver's note the window says
// that f1 must be the lower one, for as long as it is not.
void TestFindAngles::fOneMustBeTheLowerBand_data()
{
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("f2");
    QTest::addColumn<bool>("said");
    QTest::newRow("f1 below f2") << "14.15" << "21.2" << false;
    // Together with the next row this marks the limit: 21.199 against 21.2 is in order, while
    // equal bands already count as wrong.
    QTest::newRow("f1 just below f2") << "21.199" << "21.2" << false;
    QTest::newRow("f1 equal to f2") << "21.2" << "21.2" << true;
    QTest::newRow("f1 above f2") << "21.2" << "14.15" << true;
    QTest::newRow("f1 far above f2") << "28.5" << "3.6" << true;
}

// Follows the sentence about the bands through typing, solving, putting the bands in order by
// either field, and an f2 that is emptied.
void TestFindAngles::fOneMustBeTheLowerBand()
{
    QFETCH(QString, f1);
    QFETCH(QString, f2);
    QFETCH(bool, said);
    const QString lowerBand = QStringLiteral("f1 must be the lower band, below f2.");
    WindowFixture fixture;
    fixture.typeInto(fixture.field("dneF2"), f2);
    fixture.typeInto(fixture.field("dneF1"), f1);
    QCOMPARE(note(fixture).contains(lowerBand), said);
    click(fixture);
    // Beside whatever the solver found.
    QCOMPARE(note(fixture).contains(lowerBand), said);
    // The solver's own line comes first; the sentence about the bands may only follow it.
    QVERIFY2(note(fixture).split(QLatin1Char('\n')).first() != lowerBand, qPrintable(note(fixture)));
    const auto* label = fixture.window().findChild<QLabel*>("lblAngles");
    // The label has a fixed space, so the wrapped note, with both parts in it, must not need more
    // height than there is.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(note(fixture)));
    // The input stays as typed.
    QCOMPARE(fixture.field("dneF1")->Value(), f1.toDouble());
    QCOMPARE(fixture.field("dneF2")->Value(), f2.toDouble());

    // Bands in order again, by either field: the note goes.
    fixture.typeInto(fixture.field("dneF1"), QStringLiteral("3.5"));
    // 3.5 lies below each f2 in the table, the lowest being 3.6, so the bands are in order in each
    // row. In the same way 29.7, typed into f2 further down, lies above the highest f1, 28.5.
    QVERIFY2(!note(fixture).contains(lowerBand), qPrintable(note(fixture)));
    fixture.leave(fixture.field("dneF1"));
    fixture.typeInto(fixture.field("dneF1"), f1);
    QCOMPARE(note(fixture).contains(lowerBand), said);
    fixture.typeInto(fixture.field("dneF2"), QStringLiteral("29.7"));
    QVERIFY2(!note(fixture).contains(lowerBand), qPrintable(note(fixture)));
    // An f2 being typed anew is no band yet.
    fixture.leave(fixture.field("dneF2"));
    fixture.typeInto(fixture.field("dneF2"), QStringLiteral("1"));
    // An f2 of 1 is below each f1 in the table, so the sentence appears even in rows that start in
    // order. Backspace then empties the field, and an empty f2 must not be taken for 0, which
    // would keep the sentence there.
    QCOMPARE(note(fixture).contains(lowerBand), true);
    QTest::keyClick(fixture.field("dneF2"), Qt::Key_Backspace);
    QVERIFY2(!note(fixture).contains(lowerBand), qPrintable(note(fixture)));
    QVERIFY(fixture.errors.isEmpty());
}

void TestFindAngles::buttonComesAfterTheCopyButtonInTabOrder()
{
    WindowFixture fixture;
    auto* copy = fixture.window().findChild<QPushButton*>("Button1");
    // Focus has to be on the copy button first, since Tab moves on from the widget that has it.
    copy->setFocus(Qt::TabFocusReason);
    QTest::keyClick(copy, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnFindAngles"));
}

QTEST_MAIN(TestFindAngles)
#include "tst_findangles.moc"
