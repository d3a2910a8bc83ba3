#include "app/window/u_frmMain.h"

#include "ui_u_frmMain.h"

#include "app/sheet/sheetcontent.h"
#include "app/sheet/sheetpreview.h"
#include "app/sheet/sheetsettingsstore.h"
#include "app/design/designcalculation.h"
#include "app/design/designvalue.h"
#include "app/design/lengthsnote.h"
#include "app/design/necdesignof.h"
#include "app/design/simulatednote.h"
#include "app/design/trapdesignof.h"
#include "app/designfile/designfile.h"
#include "app/designfile/designfileactions.h"
#include "app/shell/errordialog.h"
#include "app/report/fontparams.h"
#include "app/window/formscaling.h"
#include "app/neccheck/neccheckplugin.h"
#include "app/multiband/multibandplugin.h"
#include "app/words/calcwords.h"
#include "app/words/necwords.h"
#include "app/report/reportlines.h"
#include "app/trapbuilder/trapbuilderwindow.h"
#include "app/window/fieldbinding.h"
#include "app/windowfit/accessiblenames.h"
#include "app/windowfit/entermovesfocus.h"
#include "app/windowfit/windowfit.h"
#include "calc/anglesolver.h"
#include "calc/floatingpointerror.h"
#include "calc/legs.h"
#include "calc/lengthcheck.h"
#include "calc/trapbuilder.h"
#include "calc/trapdesign.h"
#include "calc/trapmodel.h"
#include "calc/trapdipole.h"
#include "controls/decimalseparator.h"
#include "controls/formloading.h"
#include "controls/numberformatting.h"
#include "controls/numberreading.h"
#include "nec/design.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

using kelvane::report::TFontParams;
using kelvane::report::TRichMemo;
using kelvane::trapbuilder::TrapBuilderWindow;

namespace kelvane::window {

using kelvane::calc::CalculationState;
using kelvane::calc::designQuantities;
using kelvane::calc::inputBit;
using kelvane::calc::isInput;
using kelvane::calc::TrapDipole;

namespace {

// The attributes of the report's title; set at the first click, kept for the run.
TFontParams ReportFont;

constexpr kelvane::calc::InputSet everyInput = (1u << kelvane::calc::inputCount) - 1;

// A field that shows no number holds 0 and says nothing of it.
bool showsNoNumber(const QString& text)
{
    const QString separator(kelvane::decimalSeparator());
    return text.isEmpty() || text == QLatin1String("-") || text == separator
        || text == QLatin1String("-") + separator;
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
{
    {
        const kelvane::FormLoading loading;
        ui->setupUi(this);
        useSeparatorInStoredTexts();
    }
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_io = std::make_unique<FieldBinding>(*this);
    // The fields are named after their captions by the binding; the two
    // texts have no caption on the screen.
    ui->Memo1->setAccessibleName(tr("Help"));
    ui->RichMemo1->setAccessibleName(tr("Report"));
    // The notes are read where they stand: the lengths to build under S2,
    // the note on the angles and lengths beside "Find A and B". While empty
    // they are no stop, and the form's tab order is as it was. Qt places
    // only a widget that takes the focus.
    for (QLabel* note : {ui->lblLengthsToBuild, ui->lblAngles})
        note->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(ui->dneS2m1, ui->lblLengthsToBuild);
    QWidget::setTabOrder(ui->lblLengthsToBuild, ui->Memo1);
    QWidget::setTabOrder(ui->btnFindAngles, ui->lblAngles);
    QWidget::setTabOrder(ui->lblAngles, ui->btnNecCheck);
    kelvane::windowfit::keepNoteReachable(*ui->lblLengthsToBuild);
    kelvane::windowfit::keepNoteReachable(*ui->lblAngles);
    m_calc = std::make_unique<TrapDipole>(*m_io);

    m_layoutScale = kelvane::window::formScaleFactor(*this);
    kelvane::window::scaleForm(*this, m_layoutScale);
    // A screen too small for the designed window gets the window at the size
    // it has, with the designed content scrolling inside.
    kelvane::windowfit::scrollWhenTooLarge(*this);
    placeOnScreen();

    // An input emptied, or left holding only a sign or separator, raises no
    // change and holds 0: what was computed from its number no longer belongs
    // to it. This is the one place that listens to more than changed().
    for (const auto& quantity : designQuantities()) {
        if (!isInput(quantity.quantity))
            continue;
        const Quantity q = quantity.quantity;
        if (TDecimalNumberEdit* input = m_io->field(q)) {
            connect(input, &QLineEdit::textChanged, this, [this, q] { inputTextChanged(q); });
            connect(input, &TEntryField::left, this, [this, q] { inputLeft(q); });
        } else if (QDoubleSpinBox* spin = m_io->spinEdit(q)) {
            kelvane::windowfit::EnterMovesFocus::install(*spin);
            // Connected after the spin edit's own handling of its text, so a
            // text that gives a new value has already been calculated.
            if (auto* edit = spin->findChild<QLineEdit*>())
                connect(edit, &QLineEdit::textChanged, this, [this, q] { spinTextChanged(q); });
            // Leaving puts the last value back without a change of value (and
            // without a text change that it tells of).
            connect(spin, &QAbstractSpinBox::editingFinished, this, [this, q] { spinTextChanged(q); });
        }
    }

    m_files = new kelvane::designfile::DesignFileActions(
        *this, {[this] { return designFile(); }, [this](const auto& file) { applyDesignFile(file); }});
    connect(ui->btnOpen, &QPushButton::clicked, m_files, &kelvane::designfile::DesignFileActions::open);
    connect(ui->btnSave, &QPushButton::clicked, m_files, &kelvane::designfile::DesignFileActions::save);
}

TfrmMain::~TfrmMain()
{
    // The controls outlive this part of the window by a moment, and a control
    // losing its focus on the way out must not call back into it.
    for (const QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

// The window opens where it was designed to, not centred; on a screen too
// small for that it is pulled back so that all of it can be seen.
void TfrmMain::placeOnScreen()
{
    const QPoint designed(qRound(456 * m_layoutScale), qRound(228 * m_layoutScale));
    QRect frame(designed, size() + kelvane::windowfit::frameAllowance(*this));
    if (const QRect available = kelvane::windowfit::availableArea(*this); !available.isEmpty()) {
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveBottom(std::min(frame.bottom(), available.bottom()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        frame.moveTop(std::max(frame.top(), available.top()));
    }
    move(frame.topLeft());
}

void TfrmMain::setRoutineObserver(RoutineObserver observer)
{
    m_observer = std::move(observer);
}

const CalculationState& TfrmMain::calculationState() const
{
    return m_calc->state();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmMain::FormShow()
{
    runGuarded(everyInput, [this] {
        CalculateTrap();
        // The form's angles; a different value would run fseAChange / fseBChange here.
        ui->fseA->setValue(65);
        ui->fseB->setValue(35);
        CalculateZ0();
        CalculateDimensions();
        trace("ClearRichMemo");
        ui->RichMemo1->Clear();
    });
}

// The change handlers. Which results an input's change recomputes is stated
// once, by the dependsOn bits of the quantity table (calc/quantity.cpp): the
// stale results are cleared by them, and tst_window_dependencymap holds each
// handler's routines to them. The routines run in the order the fields have
// always been written in.
void TfrmMain::dneF1Change()
{
    runGuarded(inputBit(Quantity::F1), [this] {
        CalculateTrap();
        CalculateDimensions();
    });
}

void TfrmMain::dneF2Change()
{
    runGuarded(inputBit(Quantity::F2), [this] {
        CalculateTrap();
        CalculateDimensions();
    });
}

void TfrmMain::fseCChange()
{
    runGuarded(inputBit(Quantity::Capacitor), [this] {
        CalculateTrap();
        CalculateDimensions();
    });
}

// Also the Z0 field's handler (bound in the form). CalculateZ0 writes that
// field, so every handler that runs CalculateZ0 runs this one inside it, in a
// nested runGuarded: the trap and the dimensions are calculated once more
// before the outer handler goes on. A new Q changes the trap reactance and
// with it the reactance difference, so the dimensions are brought up to date
// as well.
void TfrmMain::dneQChange()
{
    runGuarded(inputBit(Quantity::Q), [this] {
        CalculateTrap();
        CalculateDimensions();
    });
}

// A new wire impedance changes the reactance at the trap and the difference.
void TfrmMain::dneHChange()
{
    runGuarded(inputBit(Quantity::Height), [this] {
        CalculateZ0();
        CalculateDimensions();
    });
}

void TfrmMain::dneWDChange()
{
    runGuarded(inputBit(Quantity::WireDiameter), [this] {
        CalculateZ0();
        CalculateDimensions();
    });
}

void TfrmMain::fseAChange()
{
    runGuarded(inputBit(Quantity::AngleA), [this] { CalculateDimensions(); });
}

void TfrmMain::fseBChange()
{
    runGuarded(inputBit(Quantity::AngleB), [this] { CalculateDimensions(); });
}

void TfrmMain::Label7ChangeBounds()
{
    runGuarded(0, [this] {
        m_io->write(Quantity::Residual,
                    TrapDipole::MatchResidual(m_io->read(Quantity::AngleA), m_io->read(Quantity::AngleB), ui->dneF1->Value(),
                                              ui->dneF2->Value()));
        m_io->write(Quantity::ReactanceAtTrap, m_calc->ReactanceAtTrap());
    });
}

// The design report, built in the hidden memo from the texts as the fields
// show them, and copied as rich text with the plain text beside it.
void TfrmMain::Button1Click()
{
    runGuarded(0, [this] {
        TRichMemo& memo = *ui->RichMemo1;
        memo.Clear();
        ReportFont.size = 20;
        ReportFont.style |= TFontParams::fsBold;
        ReportFont.style |= TFontParams::fsUnderline;
        const kelvane::design::DesignValue design = shownDesign();
        const QStringList lines = kelvane::report::reportLines(kelvane::report::reportFieldsOf(design),
                                                       design.inputs[kelvane::calc::Quantity::Capacitor],
                                                       kelvane::decimalSeparator());
        memo.AppendLine(lines.first());
        // The title and the line break that follows it.
        memo.SetTextAttributes(0, int(memo.Text().size()), ReportFont);
        for (qsizetype line = 1; line < lines.size(); ++line)
            memo.AppendLine(lines[line]);
        memo.SelectAll();
        memo.CopyToClipboard();
    });
}

// Solves for the angles the help text has the user search by hand: A so that
// the reactance at the trap equals the trap reactance, then B so that the
// residual is zero. The spin edits keep two decimals, so the note beside the
// button gives the exact angles and what is left after rounding.
void TfrmMain::btnFindAnglesClick()
{
    runGuarded(0, [this] {
        using namespace kelvane::calc;
        const CalculationState& state = m_calc->state();
        const AngleProblem problem{ui->dneF1->Value(), ui->dneF2->Value(), state.WireZ0, state.TrapReactance};
        const AngleSolution solution = solveAngles(problem);
        if (!solution.found) {
            const QString text = kelvane::words::sentence(solution.reason);
            showAngleNote(text, text);
            ui->btnFindAngles->setToolTip(text);
            return;
        }
        const RoundedAngles rounded = afterRounding(problem, solution.A, solution.B);
        const QString exact = tr("A = %1\u00b0 and B = %2\u00b0 solve both conditions exactly.")
                                  .arg(kelvane::formatForUser(solution.A, 6), kelvane::formatForUser(solution.B, 6));
        const QString left = tr("Rounded to A %1 and B %2 they leave a residual of %3 "
                                            "and a reactance difference of %4 \u2126.")
                                 .arg(kelvane::formatForUser(rounded.A, 2), kelvane::formatForUser(rounded.B, 2),
                                      kelvane::formatForUser(rounded.residual, 8), kelvane::formatForUser(rounded.reactanceDifference, 3));
        {
            // Each setValue runs fseAChange / fseBChange inside it (valueChanged,
            // bound in the form); they must keep the note this click is making.
            const QScopedValueRollback<bool> settingAngles(m_settingAngles, true);
            ui->fseA->setValue(rounded.A);
            ui->fseB->setValue(rounded.B);
        }
        const QString angles = tr("A = %1\u00b0, B = %2\u00b0").arg(kelvane::formatForUser(solution.A, 6), kelvane::formatForUser(solution.B, 6));
        const QString brief = angles
                              + tr(" solve both exactly; as rounded they leave a residual of %1 and a difference of %2 \u2126.")
                                    .arg(kelvane::formatForUser(rounded.residual, 8), kelvane::formatForUser(rounded.reactanceDifference, 3));
        // The note beside the buttons has room for the essentials, and beside
        // a warning for the angles alone; the whole of it is the tooltip.
        showAngleNote(brief, exact + QLatin1Char('\n') + left, angles + QLatin1Char('.'));
        ui->btnFindAngles->setToolTip(exact + QLatin1Char('\n') + left);
    });
}

// Opens the NEC-2 check (one window, kept while the program runs) on the
// design as it stands now; the check starts at once.
void TfrmMain::btnNecCheckClick()
{
    openNecCheck(false);
}

// The trap builder's offer, once its coax trap's capacitor is in the design.
void TfrmMain::refineWithNec()
{
    openNecCheck(true);
}

void TfrmMain::openNecCheck(bool refine)
{
    runGuarded(0, [this, refine] {
        if (!m_necPlugin) {
            QString why;
            m_necPlugin = kelvane::neccheck::loadNecCheckPlugin(&why);
            if (!m_necPlugin) {
                const QString note = tr("The NEC-2 check could not be loaded: %1").arg(why);
                showAngleNote(note, note);
                return;
            }
        }
        kelvane::nec::Design design = necDesign();
        const bool made = !m_necCheck;
        if (!made)
            design.ground = m_necPlugin->design(m_necCheck).ground; // the user's choice stays
        else {
            m_necCheck = m_necPlugin->createCheckWindow(this);
            // A capacitor picked in "Choose C" goes into the box as if typed there.
            m_necPlugin->onCapacitorChosen(m_necCheck, [this](double pf) { useCapacitance(pf); });
            m_necPlugin->onLengthsToBuild(m_necCheck, [this](const kelvane::design::LengthsToBuild& lengths) {
                useLengthsToBuild(lengths);
            });
            m_necPlugin->onCheckFinished(m_necCheck, [this](const kelvane::design::SimulatedResonances& found) {
                useSimulatedResonances(found);
            });
            m_necPlugin->onSettingsChanged(m_necCheck, [this] { checkSettingsChanged(); });
            applyReferenceImpedanceFromFile();
        }
        if (m_groundFromFilePending && m_necFromFile && m_necFromFile->ground)
            design.ground = *m_necFromFile->ground;
        m_groundFromFilePending = false;
        if (refine)
            m_necPlugin->refineDesign(m_necCheck, design);
        else
            m_necPlugin->checkDesign(m_necCheck, design);
        // Opening the check is no change of the design, though the new window
        // now answers for its ground and reference impedance.
        if (made)
            m_files->necCheckSettingsTaken();
        m_necCheck->show();
        m_necCheck->raise();
        m_necCheck->activateWindow();
    });
}

// Opens the trap builder (one window, made the first time and kept) on the
// design as it stands; from then on it follows every recalculation.
void TfrmMain::btnTrapBuilderClick()
{
    if (!m_trapBuilder) {
        m_trapBuilder = new TrapBuilderWindow(this);
        if (m_trapSettings)
            m_trapBuilder->setSettings(*m_trapSettings);
        m_trapSettings.reset();
        connect(m_trapBuilder, &TrapBuilderWindow::settingsEdited, this, &TfrmMain::trapBuilderUsed);
        // Marked used first, so that the change of the field sees the settings kept.
        connect(m_trapBuilder, &TrapBuilderWindow::qChosen, this, &TfrmMain::trapBuilderUsed);
        connect(m_trapBuilder, &TrapBuilderWindow::qChosen, this, &TfrmMain::useQ);
        connect(m_trapBuilder, &TrapBuilderWindow::capacitanceChosen, this, &TfrmMain::trapBuilderUsed);
        connect(m_trapBuilder, &TrapBuilderWindow::capacitanceChosen, this, &TfrmMain::useCoaxCapacitance);
        connect(m_trapBuilder, &TrapBuilderWindow::refineRequested, this, &TfrmMain::refineWithNec);
    }
    followDesign();
    m_trapBuilder->show();
    m_trapBuilder->raise();
    m_trapBuilder->activateWindow();
}

// The sheet is made from the design value the calculation gives for the
// inputs on show, never from the result fields.
bool TfrmMain::buildSheetInput(kelvane::sheet::SheetInput& input, QString* problem) const
{
    const kelvane::design::CalculatedDesign calculated = kelvane::design::calculateDesign(shownDesign().inputs);
    if (!calculated.ok()) {
        *problem = calculated.error;
        return false;
    }
    input.design = *calculated.design;
    if (m_trapBuilder)
        input.trap = kelvane::sheet::TrapBuild{m_trapBuilder->settings(), m_trapBuilder->results()};
    if (m_necPlugin && m_necCheck)
        input.simulation = m_necPlugin->simulation(m_necCheck);
    input.settings = kelvane::sheet::loadSheetSettings();
    input.date = QDate::currentDate();
    input.designName = QFileInfo(designFileActions().filePath()).fileName();
    return true;
}

void TfrmMain::btnBuildSheetClick()
{
    kelvane::sheet::SheetInput input;
    QString problem;
    if (buildSheetInput(input, &problem))
        problem = kelvane::sheet::buildSheetContent(input).problem;
    if (!problem.isEmpty()) {
        const QString note = tr("No build sheet: %1").arg(problem);
        showAngleNote(note, note);
        return;
    }
    kelvane::sheet::previewSheet(this, input);
}

// Opens the multiband designer (one window, made the first time and kept) on
// the design as it stands; it follows the design until the user changes it
// there.
void TfrmMain::btnMoreBandsClick()
{
    runGuarded(0, [this] {
        if (!m_multibandPlugin) {
            QString why;
            m_multibandPlugin = kelvane::multiband::loadMultibandPlugin(&why);
            if (!m_multibandPlugin) {
                const QString note = tr("The multiband designer could not be loaded: %1").arg(why);
                showAngleNote(note, note);
                return;
            }
        }
        const bool made = !m_multibandDesigner;
        if (made) {
            m_multibandDesigner = m_multibandPlugin->createDesigner(this);
            kelvane::multiband::DesignerLinks links;
            links.saveDesign = [this] { m_files->save(); };
            links.designChanged = [this] {
                if (m_files)
                    m_files->designChanged();
            };
            links.designName = [this] { return QFileInfo(m_files->filePath()).fileName(); };
            links.showSheet = &kelvane::sheet::previewMultibandSheet;
            m_multibandPlugin->link(m_multibandDesigner, std::move(links));
        }
        m_multibandPlugin->followDesign(m_multibandDesigner, shownDesign());
        // A design file's design of several bands is what the designer opens on.
        if (made && m_multiband)
            showFileDesignInDesigner();
        m_multibandDesigner->show();
        m_multibandDesigner->raise();
        m_multibandDesigner->activateWindow();
    });
}

kelvane::calc::TrapDesign TfrmMain::trapDesign() const
{
    return kelvane::design::trapDesignOf(shownDesign());
}

kelvane::calc::TrapBuilderSettings TfrmMain::trapBuilderSettings() const
{
    if (m_trapBuilder)
        return m_trapBuilder->settings();
    return m_trapSettings ? *m_trapSettings : kelvane::calc::TrapBuilderSettings{};
}

void TfrmMain::setTrapBuilderSettings(const kelvane::calc::TrapBuilderSettings& settings)
{
    if (m_trapBuilder)
        m_trapBuilder->setSettings(settings);
    else
        m_trapSettings = std::make_unique<kelvane::calc::TrapBuilderSettings>(settings);
}

// From now on a saved design keeps the builder's settings, and a design from a
// file counts as changed when they differ from the file's.
void TfrmMain::trapBuilderUsed()
{
    m_trapBuilderUsed = true;
    if (m_files)
        m_files->designChanged();
}

const std::optional<kelvane::design::LengthsToBuild>& TfrmMain::lengthsToBuild() const
{
    return m_lengthsToBuild;
}

// The check's lengths are for the design it shows, which is the window's.
void TfrmMain::useLengthsToBuild(const kelvane::design::LengthsToBuild& lengths)
{
    m_lengthsToBuild = lengths;
    m_lengthsRefinedFor = necDesign();
    showLengthsToBuild();
    if (m_files)
        m_files->designChanged();
}

void TfrmMain::dropLengthsToBuildOfAnotherDesign(const kelvane::nec::Design& shown)
{
    if (m_lengthsToBuild && !kelvane::nec::sameDesign(shown, m_lengthsRefinedFor)) {
        m_lengthsToBuild.reset();
        showLengthsToBuild();
    }
}

void TfrmMain::dropLengthsToBuildOfOtherSettings()
{
    if (!m_lengthsToBuild || !m_necPlugin || !m_necCheck)
        return;
    if (m_lengthsToBuild->ground != m_necPlugin->design(m_necCheck).ground
        || m_lengthsToBuild->referenceOhm != m_necPlugin->referenceImpedance(m_necCheck)) {
        m_lengthsToBuild.reset();
        showLengthsToBuild();
        if (m_files)
            m_files->designChanged();
    }
}

void TfrmMain::showLengthsToBuild()
{
    // The builder's offer to refine them is taken up.
    if (m_lengthsToBuild && m_trapBuilder)
        m_trapBuilder->withdrawRefinement();
    // The note on the simulated lengths says what to build.
    if (m_simulated)
        showLengthWarning();
    QLabel* label = ui->lblLengthsToBuild;
    if (!m_lengthsToBuild) {
        label->clear();
        label->setToolTip(QString());
        kelvane::windowfit::keepNoteReachable(*label);
        return;
    }
    const kelvane::design::LengthsToBuild& l = *m_lengthsToBuild;
    label->setText(tr("To build (refined with NEC-2): S1 %1 m, S2 %2 m")
                       .arg(kelvane::formatForUser(l.s1M, 3), kelvane::formatForUser(l.s2M, 3)));
    label->setToolTip(tr("Refined over %1: the simulated antenna resonates at %2 and %3 MHz with these lengths. "
                         "S1 and S2 above are the method's, its starting point.")
                          .arg(kelvane::words::groundName(l.ground), kelvane::formatForUser(l.resonanceMhz[0], 3),
                               kelvane::formatForUser(l.resonanceMhz[1], 3)));
    kelvane::windowfit::keepNoteReachable(*label);
}

void TfrmMain::checkSettingsChanged()
{
    // How the wire hangs and what covers it is set in the check and belongs to
    // the design: it is saved with it, and lengths refined otherwise go.
    if (m_necPlugin && m_necCheck) {
        const kelvane::nec::Design checked = m_necPlugin->design(m_necCheck);
        const kelvane::design::WireAsHung wire{checked.shape, checked.insulation};
        if (!(wire == m_wireAsHung)) {
            m_wireAsHung = wire;
            dropLengthsToBuildOfAnotherDesign(necDesign());
            if (m_files)
                m_files->designChanged();
        }
    }
    dropLengthsToBuildOfOtherSettings();
    // The check runs again over the new ground; until then nothing is known
    // of the lengths over it.
    if (m_simulated && m_necPlugin && m_necCheck && m_simulated->design.ground != m_necPlugin->design(m_necCheck).ground) {
        m_simulated.reset();
        showLengthWarning();
    }
}

namespace {

// The design shown, as the check simulated it: over the check's ground.
kelvane::nec::Design overGround(kelvane::nec::Design design, kelvane::nec::Ground ground)
{
    design.ground = ground;
    return design;
}

} // namespace

// A check ends a moment after it was started; the design may have changed
// since, and a check of another design says nothing of this one.
void TfrmMain::useSimulatedResonances(const kelvane::design::SimulatedResonances& found)
{
    if (!kelvane::nec::sameDesign(overGround(necDesign(), found.design.ground), found.design))
        return;
    m_simulated = found;
    showLengthWarning();
}

void TfrmMain::dropSimulationOfAnotherDesign(const kelvane::nec::Design& shown)
{
    if (m_simulated && !kelvane::nec::sameDesign(overGround(shown, m_simulated->design.ground), m_simulated->design)) {
        m_simulated.reset();
        showLengthWarning();
    }
}

// The windows that follow the design as shown: the trap builder and the NEC-2 check.
// The fields are read once for all of them, and not at all when nothing follows.
void TfrmMain::followDesign()
{
    const bool checkFollows = m_necPlugin && m_necCheck;
    const bool designerFollows = m_multibandPlugin && m_multibandDesigner;
    if (!m_lengthsToBuild && !m_simulated && !m_trapBuilder && !checkFollows && !designerFollows)
        return;
    const kelvane::design::DesignValue shown = shownDesign();
    const kelvane::nec::Design nec = kelvane::design::necDesignOf(shown, kelvane::nec::Design{}.ground);
    dropLengthsToBuildOfAnotherDesign(nec);
    dropSimulationOfAnotherDesign(nec);
    if (m_trapBuilder)
        m_trapBuilder->setDesign(kelvane::design::trapDesignOf(shown));
    if (checkFollows)
        m_necPlugin->followDesign(m_necCheck, nec);
    if (designerFollows)
        m_multibandPlugin->followDesign(m_multibandDesigner, shown);
}

// The builder's choices go in as a user's would: through the fields, whose
// change handling recalculates.
void TfrmMain::useQ(double q)
{
    ui->dneQ->setValue(q);
}

void TfrmMain::useCapacitance(double capacitancePf)
{
    ui->fseC->setValue(capacitancePf);
}

// A new capacitor is a new trap: the lengths refined for the old one go
// (followDesign drops them), and S1 and S2 are the method's until refined
// again. The user is in the builder, so the builder says so; a capacitor the
// design already has changes nothing, and lengths to build it has stay.
void TfrmMain::useCoaxCapacitance(double capacitancePf)
{
    const std::optional<double> refinedFor =
        m_lengthsToBuild ? std::optional(ui->fseC->value()) : std::nullopt;
    useCapacitance(capacitancePf);
    if (!m_trapBuilder)
        return;
    if (m_lengthsToBuild)
        m_trapBuilder->withdrawRefinement();
    else
        m_trapBuilder->offerRefinement(refinedFor);
}

kelvane::nec::Design TfrmMain::necDesign() const
{
    return kelvane::design::necDesignOf(shownDesign(), kelvane::nec::Design{}.ground);
}

// The one place the fields are read for the features: the report, the trap
// builder, the NEC-2 check and the build sheet all take this value.
kelvane::design::DesignValue TfrmMain::shownDesign() const
{
    using kelvane::calc::Quantity;
    kelvane::design::DesignValue design;
    for (int i = 0; i < kelvane::calc::inputCount; ++i) {
        const Quantity q = kelvane::design::quantityAt(i);
        design.inputs[q] = m_io->read(q);
        if (const QDoubleSpinBox* spin = m_io->spinEdit(q))
            design.inputTexts[std::size_t(i)] = spin->text();
        else
            design.inputTexts[std::size_t(i)] = m_io->field(q)->text();
    }
    for (int i = 0; i < kelvane::calc::resultCount; ++i) {
        const Quantity q = kelvane::design::resultAt(i);
        kelvane::design::ShownResult& shown = design.result(q);
        shown.value = m_io->shownValue(q);
        shown.text = m_io->field(q)->text();
        shown.outOfRange = m_io->showsOutOfRange(q);
    }
    // The unrounded numbers of the last calculation, which belong to the inputs
    // shown (a length that no longer does is NaN, and the check says so).
    design.lengthsToBuild = m_lengthsToBuild;
    design.wire = m_wireAsHung;
    const kelvane::calc::CalculationState& state = calculationState();
    design.s1Feet = state.S1Feet;
    design.s2Feet = state.S2Feet;
    design.wireZ0 = state.WireZ0;
    design.trapReactance = state.TrapReactance;
    return design;
}

void TfrmMain::CalculateTrap()
{
    trace("CalculateTrap");
    m_calc->CalculateTrap();
}

void TfrmMain::CalculateZ0()
{
    trace("CalculateZ0");
    m_calc->CalculateZ0();
}

void TfrmMain::CalculateDimensions()
{
    trace("CalculateDimensions");
    m_calc->CalculateDimensions();
}

// Every handler comes here. The routines read the inputs and write the
// results through m_io (FieldBinding); each write sets a field's text, and
// that field's changed() may call a handler again from inside the write (Z0's
// does, see dneQChange). Such a nested run tracks its own writes, and the
// outer run's tracking sees them too.
void TfrmMain::runGuarded(InputSet changed, const std::function<void()>& steps)
{
    // A design file puts its inputs in one after another; each would start a
    // handler on a half-applied design. The file's design is calculated once,
    // when the last field holds its value.
    if (m_applyingDesignFile)
        return;
    if (holdsZeroBeingTyped(changed)) {
        // Handled like an emptied input until the field is left.
        m_zeroBeingTyped |= changed;
        forgetAngleNote();
        clearStaleResults(changed, {});
        for (const auto& quantity : designQuantities()) {
            if (isInput(quantity.quantity) && inputBit(quantity.quantity) == changed) {
                TDecimalNumberEdit* field = m_io->field(quantity.quantity);
                QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), zeroNote(), field);
            }
        }
        followDesign();
        return;
    }
    m_zeroBeingTyped &= ~changed;
    m_spinTextStale &= ~changed;
    if (changed != 0 && !m_settingAngles)
        forgetAngleNote();
    m_io->beginTracking();
    try {
        steps();
        m_io->endTracking();
    } catch (const std::exception& error) {
        clearStaleResults(changed, m_io->endTracking());
        followDesign();
        kelvane::reportError(kelvane::words::sentence(error));
        return;
    }
    showLengthWarning();
    followDesign();
}

QString TfrmMain::zeroNote()
{
    return tr("The value must not be 0.");
}

bool TfrmMain::holdsZeroBeingTyped(InputSet changed) const
{
    for (const auto& quantity : designQuantities()) {
        if (!isInput(quantity.quantity) || inputBit(quantity.quantity) != changed)
            continue;
        const TDecimalNumberEdit* field = m_io->field(quantity.quantity);
        return field && field->isUserTyping() && field->Value() == 0 && !showsNoNumber(field->text());
    }
    return false;
}

// Leaving a field that still holds the 0 being typed calculates it, and the
// calculation reports what 0 does.
void TfrmMain::inputLeft(Quantity input)
{
    const InputSet bit = inputBit(input);
    if ((m_zeroBeingTyped & bit) == 0)
        return;
    m_zeroBeingTyped &= ~bit;
    const TDecimalNumberEdit* field = m_io->field(input);
    if (field->Value() == 0 && !showsNoNumber(field->text()))
        rerun(input);
}

void TfrmMain::spinTextChanged(Quantity input)
{
    const QDoubleSpinBox* spin = m_io->spinEdit(input);
    QString text = spin->text();
    int caret = 0;
    const bool acceptable = spin->validate(text, caret) == QValidator::Acceptable;
    const InputSet bit = inputBit(input);
    if (!acceptable) {
        if ((m_spinTextStale & bit) == 0) {
            m_spinTextStale |= bit;
            forgetAngleNote();
            clearStaleResults(bit, {});
            followDesign();
        }
    } else if ((m_spinTextStale & bit) != 0) {
        // The text is a value again without the value having changed (the spin
        // edit put its last value back when it was left): its results return.
        rerun(input);
    }
}

void TfrmMain::rerun(Quantity input)
{
    switch (input) {
    case Quantity::F1: dneF1Change(); break;
    case Quantity::F2: dneF2Change(); break;
    case Quantity::WireDiameter: dneWDChange(); break;
    case Quantity::Height: dneHChange(); break;
    case Quantity::Q: dneQChange(); break;
    case Quantity::Capacitor: fseCChange(); break;
    case Quantity::AngleA: fseAChange(); break;
    case Quantity::AngleB: fseBChange(); break;
    default: break;
    }
}

namespace {

// A wrapped note gets a smaller type only when it would not fit its area.
void fitText(QLabel& label, const QFont& font)
{
    QFont fitting = font;
    label.setFont(fitting);
    while (label.heightForWidth(label.width()) > label.height() && fitting.pointSizeF() > 7) {
        fitting.setPointSizeF(fitting.pointSizeF() - 0.5);
        label.setFont(fitting);
    }
}

} // namespace

// After every calculation: lengths that the method cannot give right are said
// plainly beside the solver's note; the angles stay as they are.
void TfrmMain::showLengthWarning()
{
    using kelvane::calc::checkLengths;
    const CalculationState& state = m_calc->state();
    const auto check = checkLengths(m_io->read(Quantity::AngleA), state.S1Feet, state.S2Feet, ui->dneF1->Value());
    // Once the check has simulated these very lengths, its word on them
    // outranks the formulas', which the tooltip still gives.
    const QString simulated =
        m_simulated ? kelvane::design::simulatedLengthsNote(*m_simulated, m_lengthsToBuild.has_value()) : QString();
    const bool warned = check.cannotBeRight() || !simulated.isEmpty();
    QStringList lines;
    QStringList tips;
    if (!m_angleNote.isEmpty()) {
        lines << (warned && !m_angleNoteBeside.isEmpty() ? m_angleNoteBeside : m_angleNote);
        tips << m_angleNoteTip;
    }
    // The fields take the bands in either order, as typed; everything
    // calculated from them, the angles found included, assumes f1 is the lower.
    const double f1 = ui->dneF1->Value();
    const double f2 = ui->dneF2->Value();
    if (f1 > 0 && f2 > 0 && f1 >= f2) {
        lines << tr("f1 must be the lower band, below f2.");
        tips << tr("The trap resonates between the bands: below its resonance, at f1, it acts as a coil; above "
                   "it, at f2, as a capacitor. With f1 at or above f2 the results describe no working antenna.");
    }
    if (check.cannotBeRight()) {
        // The same sentence as the build sheet's.
        kelvane::design::DesignValue judged;
        judged.inputs[Quantity::AngleA] = m_io->read(Quantity::AngleA);
        judged.inputs[Quantity::F1] = ui->dneF1->Value();
        judged.s1Feet = state.S1Feet;
        judged.s2Feet = state.S2Feet;
        if (simulated.isEmpty())
            lines << kelvane::design::cannotBeRightNote(judged);
        tips << tr("At f1 the trap is below its resonance and acts as a coil. A leg loaded with a coil "
                   "resonates shorter than a plain quarter-wave leg, never longer, so S1 + S2 must stay "
                   "below a quarter wave at f1. With A above 90\u00b0 the wire up to the trap is by itself "
                   "longer than a quarter wave at f2, and the solution is not the dipole's fundamental "
                   "resonance. The equations are met, but the antenna would not resonate where it should; "
                   "the NEC-2 check shows where it does.");
    }
    if (!simulated.isEmpty()) {
        lines << simulated;
        tips << kelvane::design::simulatedLengthsTip(*m_simulated);
    }
    ui->lblAngles->setProperty("lengthWarning", check.cannotBeRight());
    ui->lblAngles->setProperty("simulationNote", !simulated.isEmpty());
    ui->lblAngles->setText(lines.join(QLatin1Char('\n')));
    ui->lblAngles->setToolTip(tips.join(QStringLiteral("\n\n")));
    kelvane::windowfit::keepNoteReachable(*ui->lblAngles);
    if (ui->lblAngles->text() != m_fittedNote || ui->lblAngles->width() != m_fittedNoteWidth) {
        fitText(*ui->lblAngles, font());
        m_fittedNote = ui->lblAngles->text();
        m_fittedNoteWidth = ui->lblAngles->width();
    }
}

void TfrmMain::showAngleNote(const QString& note, const QString& tip, const QString& besideWarning)
{
    m_angleNote = note;
    m_angleNoteTip = tip;
    m_angleNoteBeside = besideWarning;
    showLengthWarning();
}

void TfrmMain::clearStaleResults(InputSet changed, const FieldBinding::Written& written)
{
    constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
    CalculationState& state = m_calc->state();
    for (const auto& quantity : designQuantities()) {
        const Quantity q = quantity.quantity;
        if (isInput(q) || (quantity.dependsOn & changed) == 0 || written.test(std::size_t(q)))
            continue;
        m_io->clear(q);
        // The numbers kept between runs go stale with the result they stand for.
        switch (q) {
        case Quantity::Z0: state.WireZ0 = unknown; break;
        case Quantity::TrapReactance: state.TrapReactance = unknown; break;
        case Quantity::S1: state.S1Feet = unknown; break;
        case Quantity::S2: state.S2Feet = unknown; break;
        default: break;
        }
    }
    // The warning on the lengths speaks of the lengths on show.
    showLengthWarning();
}

void TfrmMain::inputTextChanged(Quantity input)
{
    // Look at the text as it stands now: a refused edit has already been put back.
    if (showsNoNumber(m_io->field(input)->text())) {
        forgetAngleNote();
        clearStaleResults(inputBit(input), {});
        showLengthWarning();
        followDesign();
    }
}

// The note on the angles speaks of the inputs it was found for.
void TfrmMain::forgetAngleNote()
{
    m_angleNote.clear();
    m_angleNoteTip.clear();
    m_angleNoteBeside.clear();
    ui->btnFindAngles->setToolTip(QString());
    showLengthWarning();
}

// The description stores its texts with a point, as it does its patterns; the
// fields show them in the user's separator, so that they can be edited.
void TfrmMain::useSeparatorInStoredTexts()
{
    const QChar separator = kelvane::decimalSeparator();
    for (TDecimalNumberEdit* field : findChildren<TDecimalNumberEdit*>())
        field->setText(field->text().replace(QLatin1Char('.'), separator));
}

void TfrmMain::trace(const char* routine) const
{
    if (m_observer)
        m_observer(routine);
}

} // namespace kelvane::window
