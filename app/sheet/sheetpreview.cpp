#include "app/sheet/sheetpreview.h"

#include "app/sheet/pdfsheet.h"
#include "app/sheet/sheetcontent.h"
#include "app/sheet/sheetpainter.h"
#include "app/sheet/sheetsettingsstore.h"
#include "app/sheet/translation.h"
#include "app/shell/filedialogs.h"
#include "app/shell/services.h"
#include "app/windowfit/accessiblenames.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <utility>

namespace kelvane::sheet {

namespace {

// The preview and the choices it offers, for one sheet.
// sheet::tr, not a bare tr(): lupdate files a bare tr() in a class under
// the class's name, a context the folder's tr() never looks in.
class SheetPreview {
public:
    // The page for the settings chosen, made by `build`.
    using Builder = std::function<SheetOutcome(const SheetSettings& settings)>;

    SheetPreview(QWidget* parent, const SheetSettings& settings, const QString& designName, Builder build)
        : m_settings(settings)
        , m_designName(designName)
        , m_build(std::move(build))
        , m_printer(QPrinter::HighResolution)
        , m_dialog(&m_printer, parent)
    {
        m_dialog.setWindowTitle(sheet::tr("Build sheet"));
        m_printer.setDocName(sheet::tr("Build sheet"));
        // The sheet keeps its own margins, wider than any printer's unprintable edge.
        m_printer.setFullPage(true);
        rebuild();
        QObject::connect(&m_dialog, &QPrintPreviewDialog::paintRequested, &m_dialog,
                         [this](QPrinter* printer) { paint(*printer); });
        addChoices();
        // Room for the page at a readable size and for the whole tool bar.
        if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            m_dialog.resize(std::min(1250, available.width() * 9 / 10), available.height() * 9 / 10);
        }
    }

    int exec() { return m_dialog.exec(); }

private:
    void rebuild()
    {
        m_outcome = m_build(m_settings);
        if (m_outcome.ok())
            m_printer.setPageLayout(QPageLayout(pageSizeOf(m_outcome.content->paper), QPageLayout::Portrait,
                                                QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    }

    void paint(QPrinter& printer)
    {
        QPainter painter(&printer);
        if (m_outcome.ok())
            paintSheet(painter, *m_outcome.content, printer.pageLayout().fullRect(QPageLayout::Millimeter).size());
        else
            painter.drawText(printer.pageLayout().paintRectPixels(printer.resolution()), Qt::TextWordWrap,
                             m_outcome.problem);
    }

    void addChoices()
    {
        auto* bar = m_dialog.findChild<QToolBar*>();
        auto* preview = m_dialog.findChild<QPrintPreviewWidget*>();
        if (!bar || !preview)
            return;
        bar->addSeparator();
        bar->addAction(sheet::tr("Save as PDF…"), &m_dialog, [this] { saveAsPdf(); });
        bar->addSeparator();
        auto* allowanceCaption = new QLabel(sheet::tr(" Wrap allowance: "), bar);
        bar->addWidget(allowanceCaption);
        auto* allowance = new QDoubleSpinBox(bar);
        allowance->setObjectName(QStringLiteral("wrapAllowance"));
        allowance->setRange(0, 99);
        allowance->setDecimals(1);
        allowance->setSuffix(sheet::tr(" cm per end"));
        allowance->setValue(m_settings.wrapAllowanceM * 100);
        bar->addWidget(allowance);
        kelvane::windowfit::bindCaption(*allowanceCaption, *allowance, sheet::tr("in cm at each tied end of a section"));
        auto* unitsCaption = new QLabel(sheet::tr(" Units: "), bar);
        bar->addWidget(unitsCaption);
        auto* units = new QComboBox(bar);
        units->setObjectName(QStringLiteral("sheetUnits"));
        units->addItem(sheet::tr("My region's units"));
        units->addItem(sheet::tr("Metres"), int(Units::Metres));
        units->addItem(sheet::tr("Metres, ft and in"), int(Units::MetresWithFeetAndInches));
        if (m_settings.units)
            units->setCurrentIndex(units->findData(int(*m_settings.units)));
        bar->addWidget(units);
        kelvane::windowfit::bindCaption(*unitsCaption, *units);
        reachFromTheKeyboard(*bar, *preview);
        QObject::connect(allowance, &QDoubleSpinBox::valueChanged, &m_dialog, [this, preview](double cm) {
            m_settings.wrapAllowanceM = cm / 100;
            changed(*preview);
        });
        QObject::connect(units, &QComboBox::currentIndexChanged, &m_dialog, [this, units, preview](int index) {
            const QVariant data = units->itemData(index);
            m_settings.units = data.isValid() ? std::optional(Units(data.toInt())) : std::nullopt;
            changed(*preview);
        });
    }

    // A tool bar's buttons take no focus of their own: Tab reaches them here,
    // so that printing and saving need no mouse. Qt's own fields of the bar
    // (the page number, the zoom) get names a screen reader can say.
    void reachFromTheKeyboard(QToolBar& bar, QPrintPreviewWidget& preview)
    {
        for (auto* button : bar.findChildren<QToolButton*>()) {
            button->setFocusPolicy(Qt::TabFocus);
            // The bar's extension holds in its menu what a narrow window has no room for.
            if (!button->defaultAction())
                button->setAccessibleName(sheet::tr("More tools"));
        }
        for (auto* field : bar.findChildren<QLineEdit*>()) {
            if (field->accessibleName().isEmpty() && !qobject_cast<QAbstractSpinBox*>(field->parentWidget())
                && !qobject_cast<QComboBox*>(field->parentWidget()))
                field->setAccessibleName(sheet::tr("Page"));
        }
        for (auto* list : bar.findChildren<QComboBox*>()) {
            if (list->isEditable() && !list->accessibleName().isEmpty())
                continue;
            if (list->isEditable()) {
                // A reader on Linux names a list by the label it has, and the
                // zoom shows none: one that is not drawn names it.
                auto* caption = new QLabel(sheet::tr("Zoom"), list->parentWidget());
                caption->hide();
                kelvane::windowfit::bindCaption(*caption, *list);
            }
        }
        for (QWidget* page : {static_cast<QWidget*>(&preview), static_cast<QWidget*>(preview.findChild<QGraphicsView*>())}) {
            if (!page)
                continue;
            page->setAccessibleName(sheet::tr("Build sheet"));
            page->setAccessibleDescription(sheet::tr("The page as it prints; \"Save as PDF…\" saves it."));
        }
    }

    void changed(QPrintPreviewWidget& preview)
    {
        saveSheetSettings(m_settings);
        rebuild();
        preview.updatePreview();
    }

    void saveAsPdf()
    {
        if (!m_outcome.ok())
            return;
        // Named after the design it belongs to, where the design has a file.
        const QString name = m_designName.isEmpty()
                                 ? sheet::tr("build-sheet.pdf")
                                 : QFileInfo(m_designName).completeBaseName() + QStringLiteral(".pdf");
        const QString path = chooseSaveFile(
            &m_dialog, {sheet::tr("Save the build sheet"), name, sheet::tr("PDF (*.pdf)")});
        if (path.isEmpty())
            return;
        if (const QString problem = writeSheetPdf(*m_outcome.content, path); !problem.isEmpty())
            showFileProblem(&m_dialog, problem);
    }

    SheetSettings m_settings;
    QString m_designName;
    Builder m_build;
    SheetOutcome m_outcome;
    QPrinter m_printer;
    QPrintPreviewDialog m_dialog;
};

} // namespace

void previewSheet(QWidget* parent, const SheetInput& input)
{
    if (const auto* replaced = services().hooks.find<PreviewHooks>(); replaced && replaced->preview) {
        replaced->preview(parent, input);
        return;
    }
    SheetPreview preview(parent, input.settings, input.designName, [page = input](const SheetSettings& settings) mutable {
        page.settings = settings;
        return buildSheetContent(page);
    });
    preview.exec();
}

void previewMultibandSheet(QWidget* parent, const MultibandSheetInput& input)
{
    if (const auto* replaced = services().hooks.find<PreviewHooks>(); replaced && replaced->previewMultiband) {
        replaced->previewMultiband(parent, input);
        return;
    }
    SheetPreview preview(parent, input.settings, input.designName, [page = input](const SheetSettings& settings) mutable {
        page.settings = settings;
        return buildMultibandSheetContent(page);
    });
    preview.exec();
}

} // namespace kelvane::sheet
