#include "windowfixture.h"

#include "app/sheet/sheetcontent.h"
#include "app/sheet/sheetpreview.h"
#include "app/design/designcalculation.h"
#include "app/designfile/designfile.h"
#include "app/designfile/designfileactions.h"
#include "app/trapbuilder/trapbuilderwindow.h"
#include "app/shell/filedialogs.h"
#include "nec/design.h"
#include "tests/designfile/testdesignfiles.h"
#include "tests/shell/filesizelimit.h"
#include "tests/settingsfolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using kelvane::trapbuilder::TrapBuilderWindow;

using kelvane::calc::Quantity;

namespace {

// Stands in for the print preview: keeps what it would have shown.
class PreviewRecorder {
public:
    PreviewRecorder()
        : m_services([this](kelvane::Services& s) {
            s.hooks.edit<kelvane::sheet::PreviewHooks>().preview = [this](QWidget* parent, const kelvane::sheet::SheetInput& input) {
                this->parent = parent;
                inputs << input;
            };
        })
    {
    }

    QWidget* parent = nullptr;
    QList<kelvane::sheet::SheetInput> inputs;

private:
    const kelvane::ScopedServices m_services;
};

void click(WindowFixture& fixture, const char* button)
{
    QTest::mouseClick(fixture.window().findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

} // namespace

class TestBuildSheetButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The sheet's settings come from a folder of the test's, never the user's.
        QVERIFY(m_settings.isValid());
        keepSettingsIn(m_settings.path());
    }

    void sheetIsMadeFromTheDesignShown()
    {
        WindowFixture fixture;
        PreviewRecorder preview;
        auto* button = fixture.window().findChild<QPushButton*>(QStringLiteral("btnBuildSheet"));
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Build sheet…"));
        click(fixture, "btnBuildSheet");
        QCOMPARE(preview.inputs.size(), 1);
        QCOMPARE(preview.parent, &fixture.window());
        const auto& input = preview.inputs.first();
        const auto expected = kelvane::design::calculateDesign(fixture.window().designFile().inputs);
        QCOMPARE(input.design.inputs, expected.design->inputs);
        for (Quantity q : {Quantity::S1, Quantity::S2, Quantity::S1Reduced, Quantity::S2Reduced, Quantity::F0, Quantity::L})
            QCOMPARE(input.design.result(q).value, expected.design->result(q).value);
        // Nothing was built or simulated: the sheet says so, and cuts the window's lengths.
        QVERIFY(!input.trap);
        QVERIFY(!input.simulation.check && !input.simulation.refinement);
        QCOMPARE(input.settings, kelvane::sheet::SheetSettings{});
        const auto sheet = kelvane::sheet::buildSheetContent(input);
        QVERIFY(sheet.ok());
        QCOMPARE(sheet.content->lengthSets[0].source, kelvane::sheet::LengthSource::Calculated);

        // A new value in a field is on the next sheet.
        fixture.typeInto(fixture.field("dneF1"), QStringLiteral("14.1"));
        fixture.leave(fixture.field("dneF1"));
        click(fixture, "btnBuildSheet");
        QCOMPARE(preview.inputs.size(), 2);
        QCOMPARE(preview.inputs.last().design.inputs[Quantity::F1], 14.1);
    }

    // A refinement the check window ran for the design on show starts from
    // the window's own design: the sheet must know it as this design's.
    void refinementOfTheDesignShownIsThisDesigns_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("as it opens") << QString() << QString();
        QTest::newRow("another f1") << "dneF1" << "14.05";
        QTest::newRow("another height") << "dneH" << "11.5";
        QTest::newRow("another Q") << "dneQ" << "150";
    }
    void refinementOfTheDesignShownIsThisDesigns()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        WindowFixture fixture;
        PreviewRecorder preview;
        if (!field.isEmpty()) {
            fixture.typeInto(fixture.field(qPrintable(field)), typed);
            fixture.leave(fixture.field(qPrintable(field)));
        }
        click(fixture, "btnBuildSheet");
        QCOMPARE(preview.inputs.size(), 1);
        kelvane::nec::Design shown = fixture.window().necDesign();
        shown.ground = kelvane::nec::Ground::AverageReal;
        const kelvane::nec::RefinedLengths refinement{shown, shown.s1M * 1.02, shown.s2M * 0.97, {}};
        QVERIFY(kelvane::sheet::refinementBelongsTo(refinement, preview.inputs.first().design));
    }

    // Inputs that cannot be calculated give no sheet, and the window says why
    // where it says what "Find A and B" found.
    void noSheetForADesignThatCannotBeCalculated()
    {
        WindowFixture fixture;
        PreviewRecorder preview;
        fixture.typeInto(fixture.field("dneF1"), QStringLiteral("0"));
        fixture.leave(fixture.field("dneF1"));
        const qsizetype errors = fixture.errors.size();
        QVERIFY(errors > 0);  // the window's own report of the failed calculation
        // Pressed without taking the focus: leaving a field would calculate again.
        fixture.window().findChild<QPushButton*>(QStringLiteral("btnBuildSheet"))->click();
        QVERIFY(preview.inputs.isEmpty());
        QCOMPARE(fixture.errors.size(), errors);  // no second dialog for the same fault
        const QString note = fixture.window().findChild<QLabel*>(QStringLiteral("lblAngles"))->text();
        QVERIFY2(note.startsWith(QLatin1String("No build sheet: ")), qPrintable(note));
    }

    void trapBuilderOnceOpenedIsOnTheSheet()
    {
        WindowFixture fixture;
        PreviewRecorder preview;
        click(fixture, "btnTrapBuilder");
        TrapBuilderWindow* builder = fixture.window().trapBuilderWindow();
        QVERIFY(builder);
        kelvane::calc::TrapBuilderSettings coax = builder->settings();
        coax.kind = kelvane::calc::TrapKind::Coax;
        builder->setSettings(coax);
        click(fixture, "btnBuildSheet");
        QCOMPARE(preview.inputs.size(), 1);
        const auto& input = preview.inputs.first();
        QVERIFY(input.trap);
        QCOMPARE(input.trap->settings, coax);
        QCOMPARE(input.trap->results.coax.quarterTurns, builder->results().coax.quarterTurns);
        const auto sheet = kelvane::sheet::buildSheetContent(input);
        QVERIFY(sheet.content->trapBuildTitle.contains(QLatin1String("coax")));
    }

    void storedSettingsAreUsed()
    {
        {
            QSettings store;
            store.setValue(QStringLiteral("buildSheet/wrapAllowance_m"), 0.2);
            store.setValue(QStringLiteral("buildSheet/units"), QStringLiteral("imperial"));
        }
        WindowFixture fixture;
        PreviewRecorder preview;
        click(fixture, "btnBuildSheet");
        QCOMPARE(preview.inputs.size(), 1);
        QCOMPARE(preview.inputs.first().settings.wrapAllowanceM, 0.2);
        QCOMPARE(preview.inputs.first().settings.units, kelvane::sheet::Units::MetresWithFeetAndInches);
        // A stored allowance that cannot be wound is not printed.
        QSettings().setValue(QStringLiteral("buildSheet/wrapAllowance_m"), -3);
        click(fixture, "btnBuildSheet");
        QCOMPARE(preview.inputs.last().settings.wrapAllowanceM, 0.15);
        QSettings().clear();
    }

    // "Save as PDF…" in the real print preview: on a full disk (here a file
    // size limit) the PDF saved before stays byte for byte, and a dialog says
    // why; with room again the sheet is saved.
    void savingTheSheetOnAFullDiskKeepsTheEarlierPdf_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("disk full") << qint64(0);
        QTest::newRow("full part-way") << qint64(4096);
    }
    void savingTheSheetOnAFullDiskKeepsTheEarlierPdf()
    {
        QFETCH(qint64, limit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dipole.pdf"));
        const QByteArray before("%PDF-1.4 saved last week\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        QStringList problems;
        const kelvane::ScopedServices answering([&](kelvane::Services& s) {
            s.chooseSaveFile = [&](QWidget*, const kelvane::SaveFileRequest&) { return path; };
            s.showFileProblem = [&](QWidget*, const QString& message) { problems << message; };
        });
        WindowFixture fixture;
        QByteArray onFullDisk;
        QByteArray withRoom;
        // Runs inside the preview's own event loop, once it is on show.
        QTimer::singleShot(0, &fixture.window(), [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QAction* save = nullptr;
            for (QAction* action : preview ? preview->findChildren<QAction*>() : QList<QAction*>())
                if (action->text() == QStringLiteral("Save as PDF…"))
                    save = action;
            if (save) {
                {
                    const kelvane::test::ScopedFileSizeLimit full(limit);
                    save->trigger();
                }
                onFullDisk = kelvane::testdesignfiles::readAll(path);
                save->trigger();
                withRoom = kelvane::testdesignfiles::readAll(path);
            }
            if (preview)
                preview->reject();
        });
        click(fixture, "btnBuildSheet");
        QCOMPARE(onFullDisk, before);
        QCOMPARE(problems, QStringList{QStringLiteral("“%1” cannot be written: File too large").arg(path)});
        QVERIFY(withRoom.startsWith("%PDF-"));
        QVERIFY(withRoom.size() > 4096);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"dipole.pdf"});
    }

    // "Save as PDF…" suggests a name after the design's file.
    void thePdfIsNamedAfterTheDesignFile_data()
    {
        QTest::addColumn<QString>("designFile");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("no file yet") << QString() << "build-sheet.pdf";
        QTest::newRow("a design file") << "40-20 inverted vee.kelvane" << "40-20 inverted vee.pdf";
    }
    void thePdfIsNamedAfterTheDesignFile()
    {
        QFETCH(QString, designFile);
        QFETCH(QString, suggested);
        QTemporaryDir dir;
        QStringList asked;
        const kelvane::ScopedServices answering([&](kelvane::Services& s) {
            s.chooseSaveFile = [&](QWidget*, const kelvane::SaveFileRequest& request) {
                asked << request.suggestedName;
                return QString();
            };
        });
        WindowFixture fixture;
        if (!designFile.isEmpty()) {
            const QString path = dir.filePath(designFile);
            kelvane::testdesignfiles::writeFile(path, kelvane::designfile::writeDesignFile(fixture.window().designFile()));
            QVERIFY(fixture.window().designFileActions().openFile(path));
        }
        QTimer::singleShot(0, &fixture.window(), [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            for (QAction* action : preview ? preview->findChildren<QAction*>() : QList<QAction*>())
                if (action->text() == QStringLiteral("Save as PDF…"))
                    action->trigger();
            if (preview)
                preview->reject();
        });
        click(fixture, "btnBuildSheet");
        QCOMPARE(asked, QStringList{suggested});
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestBuildSheetButton)
#include "tst_buildsheetbutton.moc"
