#include "accessibilitychecks.h"
#include "windowfixture.h"
#include "tests/settingsfolder.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Opens the build sheet's print preview from the window, as its button does,
// runs look inside the preview's own event loop and closes it.
bool inPreview(WindowFixture& fixture, const std::function<void(QPrintPreviewDialog&)>& look)
{
    bool seen = false;
    QTimer::singleShot(0, &fixture.window(), [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        seen = true;
        look(*preview);
        preview->reject();
    });
    QTest::mouseClick(fixture.window().findChild<QPushButton*>(QStringLiteral("btnBuildSheet")), Qt::LeftButton);
    return seen;
}

} // namespace

// The build sheet's preview as a screen reader user meets it: its own
// choices named, Qt's fields of the tool bar named, and every button of the
// tool bar reached with Tab.
class TestSheetPreviewAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void choices_data();
    void choices();
    void everyControlHasAName();
    void tabReachesEveryButton();

private:
    QTemporaryDir m_settings;
};

void TestSheetPreviewAccessibility::initTestCase()
{
    // The sheet's settings go to a folder of the test's, never the user's.
    QVERIFY(m_settings.isValid());
    keepSettingsIn(m_settings.path());
}

void TestSheetPreviewAccessibility::choices_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");
    QTest::newRow("wrap allowance") << "wrapAllowance" << "Wrap allowance" << "in cm at each tied end of a section"
                                    << int(QAccessible::SpinBox);
    QTest::newRow("units") << "sheetUnits" << "Units" << "" << int(QAccessible::ComboBox);
}

void TestSheetPreviewAccessibility::choices()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    WindowFixture fixture;
    QString spoken;
    QString described;
    int spokenRole = -1;
    QVERIFY(inPreview(fixture, [&](QPrintPreviewDialog& preview) {
        if (auto* widget = preview.findChild<QWidget*>(control)) {
            spoken = accessibility::spokenName(widget);
            described = accessibility::text(widget, QAccessible::Description);
            spokenRole = int(accessibility::role(widget));
        }
    }));
    QCOMPARE(spoken, name);
    QCOMPARE(described, description);
    QCOMPARE(spokenRole, role);
}

void TestSheetPreviewAccessibility::everyControlHasAName()
{
    WindowFixture fixture;
    QStringList unnamed{QStringLiteral("<not looked at>")};
    QVERIFY(inPreview(fixture, [&](QPrintPreviewDialog& preview) { unnamed = accessibility::unnamedControls(preview); }));
    QCOMPARE(unnamed.join(QStringLiteral(", ")), QString());
}

// Printing and saving need no mouse: Tab stops on every button of the tool
// bar, "Save as PDF…" among them, and on the bar's extension where a narrow
// window puts some of them in its menu.
void TestSheetPreviewAccessibility::tabReachesEveryButton()
{
    WindowFixture fixture;
    QStringList unreached{QStringLiteral("<not looked at>")};
    QStringList reached;
    bool saveInTheExtension = false;
    QVERIFY(inPreview(fixture, [&](QPrintPreviewDialog& preview) {
        unreached.clear();
        QSet<QWidget*> chain;
        QWidget* widget = &preview;
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&preview))
                chain.insert(widget);
            widget = widget->nextInFocusChain();
        } while (widget != &preview);
        for (auto* button : preview.findChildren<QToolButton*>()) {
            if (!button->isVisibleTo(&preview)) {
                saveInTheExtension |= button->defaultAction() && button->text() == QStringLiteral("Save as PDF…");
                continue;
            }
            (chain.contains(button) ? reached : unreached) << accessibility::spokenName(button);
        }
    }));
    QCOMPARE(unreached.join(QStringLiteral(", ")), QString());
    const QString save = saveInTheExtension ? QStringLiteral("More tools") : QStringLiteral("Save as PDF…");
    QVERIFY2(reached.contains(save), qPrintable(reached.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestSheetPreviewAccessibility)
#include "tst_sheetpreviewaccessibility.moc"
