#pragma once

#include "app/design/lengthstobuild.h"
#include "app/design/multibandvalue.h"
#include "app/design/wireashung.h"
#include "app/design/simulatedresonances.h"
#include "calc/quantity.h"
#include "nec/design.h"

#include <QWidget>

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TfrmMain;
}
namespace kelvane::calc {
class TrapDipole;
struct CalculationState;
} // namespace kelvane::calc
namespace kelvane::neccheck {
class NecCheckPlugin;
}
namespace kelvane::multiband {
class MultibandPlugin;
}
namespace kelvane::design {
struct DesignValue;
}
namespace kelvane::designfile {
class DesignFileActions;
struct DesignFile;
struct NecCheckSettings;
} // namespace kelvane::designfile
namespace kelvane::trapbuilder {
class TrapBuilderWindow;
}
namespace kelvane::sheet {
struct SheetInput;
}
namespace kelvane::calc {
struct TrapDesign;
struct TrapBuilderSettings;
}

namespace kelvane::window {

class FieldBinding;

// The calculator's one window. Every accepted change of an input recomputes,
// on the spot, the results that depend on it; showing the window computes them
// all once. The handlers are bound in the form description: u_frmMain.ui's
// <connections> join each field's changed() (a spin edit's valueChanged) to
// its slot below, and setupUi() makes them, so no connect() here shows them.
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Told the name of each calculation routine as it starts ("CalculateTrap",
    // "CalculateZ0", "CalculateDimensions") and when the report memo is cleared.
    using RoutineObserver = std::function<void(const char* routine)>;
    void setRoutineObserver(RoutineObserver observer);

    const kelvane::calc::CalculationState& calculationState() const;

    // The design as the window shows it: every input and result with its text.
    kelvane::design::DesignValue shownDesign() const;
    // The design as the window shows it, in the form the NEC-2 check takes;
    // the check's window and its plugin once it has been opened.
    kelvane::nec::Design necDesign() const;
    QWidget* necCheckWindow() const { return m_necCheck; }
    kelvane::neccheck::NecCheckPlugin* necCheckPlugin() const { return m_necPlugin; }
    // The multiband designer and its plugin once it has been opened.
    QWidget* multibandDesigner() const { return m_multibandDesigner; }
    kelvane::multiband::MultibandPlugin* multibandPlugin() const { return m_multibandPlugin; }
    double layoutScale() const { return m_layoutScale; }
    // The trap as the window shows it, and the trap builder once it has been opened.
    kelvane::calc::TrapDesign trapDesign() const;
    kelvane::trapbuilder::TrapBuilderWindow* trapBuilderWindow() const { return m_trapBuilder; }
    // The trap builder's settings, kept for it until it is first opened.
    kelvane::calc::TrapBuilderSettings trapBuilderSettings() const;
    void setTrapBuilderSettings(const kelvane::calc::TrapBuilderSettings& settings);
    // What "Build sheet…" prints: the design, the trap builder's trap once it
    // has been opened, and what the NEC-2 check has found. False, with the
    // reason in problem, when the design cannot be calculated.
    bool buildSheetInput(kelvane::sheet::SheetInput& input, QString* problem) const;

    // What the window says when a value being typed is 0, and when the lengths
    // on show cannot be right.
    static QString zeroNote();

    // The design as a design file holds it, and a file's design put into the
    // fields, with the results recomputed once the last field holds its value.
    kelvane::designfile::DesignFile designFile() const;
    void applyDesignFile(const kelvane::designfile::DesignFile& file);
    // The refined lengths to cut, once the check has made some the lengths to
    // build for the design on show.
    const std::optional<kelvane::design::LengthsToBuild>& lengthsToBuild() const;
    // Open, Save and Save As, and the design's file.
    kelvane::designfile::DesignFileActions& designFileActions() const { return *m_files; }

public slots:
    void FormShow();
    void dneF1Change();
    void dneF2Change();
    void dneWDChange();
    void dneHChange();
    void dneQChange();
    void fseCChange();
    void fseAChange();
    void fseBChange();
    void Label7ChangeBounds();
    void Button1Click();
    void btnFindAnglesClick();
    void btnNecCheckClick();
    void btnTrapBuilderClick();
    void btnBuildSheetClick();
    void btnMoreBandsClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Quantity = kelvane::calc::Quantity;
    using InputSet = kelvane::calc::InputSet;

    void CalculateTrap();
    void CalculateZ0();
    void CalculateDimensions();

    // Runs a handler's steps through the one guard: a calculation error is
    // shown in the error dialog, and the results that depend on the changed
    // inputs but were not brought up to date are cleared first.
    void runGuarded(InputSet changed, const std::function<void()>& steps);
    void clearStaleResults(InputSet changed, const std::bitset<kelvane::calc::quantityCount>& written);
    void inputTextChanged(Quantity input);
    // A 0 typed into a decimal input is not yet a value: the results that
    // depend on it are cleared, and the calculation waits for the field to be left.
    bool holdsZeroBeingTyped(InputSet changed) const;
    void inputLeft(Quantity input);
    // A spin edit whose text is empty or not acceptable holds no value.
    void spinTextChanged(Quantity input);
    void rerun(Quantity input);
    void showLengthWarning();
    // besideWarning: the note shortened to make room for a warning on the
    // lengths; empty when the note is short enough.
    void showAngleNote(const QString& note, const QString& tip, const QString& besideWarning = {});
    void useSeparatorInStoredTexts();
    void placeOnScreen();
    void forgetAngleNote();
    void trace(const char* routine) const;
    void followDesign();
    void useQ(double q);
    void useCapacitance(double capacitancePf);
    // The coax trap's capacitor from the trap builder: as typed, and the
    // builder then says what became of the lengths to build.
    void useCoaxCapacitance(double capacitancePf);
    // Opens the NEC-2 check on the design shown and starts its check, or its
    // refinement.
    void openNecCheck(bool refine);
    void refineWithNec();
    void applyReferenceImpedanceFromFile();
    void trapBuilderUsed();
    void useLengthsToBuild(const kelvane::design::LengthsToBuild& lengths);
    // Lengths to build go with a change of the design they were refined for,
    // or of the check's ground or reference impedance.
    void dropLengthsToBuildOfAnotherDesign(const kelvane::nec::Design& shown);
    void dropLengthsToBuildOfOtherSettings();
    void showLengthsToBuild();
    // What the check found for the window's lengths speaks of the design it
    // checked, over its ground: another design or ground drops it.
    void useSimulatedResonances(const kelvane::design::SimulatedResonances& found);
    void dropSimulationOfAnotherDesign(const kelvane::nec::Design& shown);
    void checkSettingsChanged();

    std::unique_ptr<Ui::TfrmMain> ui;
    std::unique_ptr<FieldBinding> m_io;
    std::unique_ptr<kelvane::calc::TrapDipole> m_calc;
    RoutineObserver m_observer;
    double m_layoutScale = 1.0;
    bool m_settingAngles = false;
    InputSet m_zeroBeingTyped = 0;
    InputSet m_spinTextStale = 0;
    QString m_angleNote;     // the solver's note, as long as it speaks of the inputs shown
    QString m_angleNoteTip;
    QString m_angleNoteBeside;
    // The note's text and width its type was last fitted to: fitting lays
    // the text out at every size it tries, which no keystroke should repeat.
    QString m_fittedNote;
    int m_fittedNoteWidth = -1;
    kelvane::neccheck::NecCheckPlugin* m_necPlugin = nullptr;
    QWidget* m_necCheck = nullptr;
    // What the last design file said of the NEC-2 check; its ground is used
    // by the next check.
    std::unique_ptr<kelvane::designfile::NecCheckSettings> m_necFromFile;
    bool m_groundFromFilePending = false;
    bool m_applyingDesignFile = false;
    kelvane::designfile::DesignFileActions* m_files = nullptr;
    kelvane::trapbuilder::TrapBuilderWindow* m_trapBuilder = nullptr;
    bool designerHasOwnDesign() const;
    void putDesignerDesign(kelvane::designfile::DesignFile& file) const;
    void showFileDesignInDesigner();
    kelvane::multiband::MultibandPlugin* m_multibandPlugin = nullptr;
    QWidget* m_multibandDesigner = nullptr;
    std::unique_ptr<kelvane::calc::TrapBuilderSettings> m_trapSettings;
    // Whether the builder's settings belong in a design file: the user changed
    // one or took a trap into the design, or the file opened held them.
    bool m_trapBuilderUsed = false;
    // The lengths to build, and the design (the window's lengths included, in
    // free space) they were refined for.
    std::optional<kelvane::design::LengthsToBuild> m_lengthsToBuild;
    // How the wire hangs and what covers it, as the design file opened says;
    // kept for the check and written back on save.
    kelvane::design::WireAsHung m_wireAsHung;
    // The design of several bands the file opened keeps, written back on
    // save; its refined lengths only while the wire they were refined for
    // (diameter, height, how it hangs) is the window's.
    std::optional<kelvane::design::MultibandValue> m_multiband;
    std::array<double, 2> m_multibandWire{};
    kelvane::design::WireAsHung m_multibandHung;
    kelvane::nec::Design m_lengthsRefinedFor;
    // Where the last check of the window's lengths put the resonances, while
    // the design shown is the one it checked.
    std::optional<kelvane::design::SimulatedResonances> m_simulated;
};

} // namespace kelvane::window
