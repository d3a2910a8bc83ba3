
namespace kelvane::window {

// The window's side of design files: what it holds, and how a file's design
// gets into it.
#include "app/window/u_frmMain.h"

#include "ui_u_frmMain.h"

#include "app/design/multibanddesignervalue.h"
#include "app/designfile/designfile.h"
#include "app/multiband/multibandplugin.h"
#include "app/neccheck/neccheckplugin.h"
#include "app/trapbuilder/trapbuilderwindow.h"
#include "app/window/fieldbinding.h"
#include "calc/quantity.h"
#include "controls/decimalnumberedit.h"
#include "nec/design.h"

#include <QDoubleSpinBox>
#include <QScopedValueRollback>

using kelvane::designfile::DesignFile;
using kelvane::designfile::NecCheckSettings;

namespace {

constexpr kelvane::calc::InputSet allInputs = (1u << kelvane::calc::inputCount) - 1;

// The field shows the value as its pattern writes it, whatever it showed
// before: also when it held the same number in other digits, or was empty.
void setFieldValue(TDecimalNumberEdit& field, double value)
{
    field.setValue(value);
    const QString text = field.displayTextOf(value);
    if (field.text() != text)
        field.setText(text);
}

} // namespace

DesignFile TfrmMain::designFile() const
{
    DesignFile file;
    for (int i = 0; i < kelvane::calc::inputCount; ++i)
        file.inputs[Quantity(i)] = m_io->read(Quantity(i));
    if (m_necFromFile)
        file.necCheck = *m_necFromFile;
    // The check's ground as the user set it there, unless a file's ground is
    // still waiting for the next check.
    if (m_necCheck && m_necPlugin && !m_groundFromFilePending) {
        if (!file.necCheck)
            file.necCheck.emplace();
        file.necCheck->ground = m_necPlugin->design(m_necCheck).ground;
    }
    if (m_necCheck && m_necPlugin) {
        if (!file.necCheck)
            file.necCheck.emplace();
        file.necCheck->referenceImpedanceOhm = m_necPlugin->referenceImpedance(m_necCheck);
    }
    if (m_trapBuilderUsed)
        file.trapBuilder = trapBuilderSettings();
    file.lengthsToBuild = m_lengthsToBuild;
    file.wire = m_wireAsHung;
    if (designerHasOwnDesign()) {
        putDesignerDesign(file);
        return file;
    }
    file.multiband = m_multiband;
    const std::array<double, 2> wire{file.inputs[Quantity::WireDiameter], file.inputs[Quantity::Height]};
    if (file.multiband && (wire != m_multibandWire || file.wire != m_multibandHung))
        file.multiband->lengthsToBuild.reset();
    return file;
}

bool TfrmMain::designerHasOwnDesign() const
{
    return m_multibandPlugin && m_multibandDesigner && !m_multibandPlugin->followsMainWindow(m_multibandDesigner);
}

// The designer's own design is the file's design of several bands; one of two
// bands is no such design, and replaces the one the file kept. A file keeps
// one wire for both designs, so that both are cut from it: the designer's,
// which its lengths were worked out for.
void TfrmMain::putDesignerDesign(DesignFile& file) const
{
    const kelvane::design::MultibandDesignerValue designer = m_multibandPlugin->design(m_multibandDesigner);
    if (designer.bandCount() < kelvane::designfile::fewestMultibandBands) {
        file.multiband.reset();
        return;
    }
    file.multiband = kelvane::design::multibandValueOf(designer);
    file.inputs[Quantity::WireDiameter] = designer.inputs.wireDiameterMm;
    file.inputs[Quantity::Height] = designer.inputs.heightM;
    file.wire = designer.wire;
}

// The designer shows the file's design of several bands, or follows the
// window's design when the file keeps none.
void TfrmMain::showFileDesignInDesigner()
{
    if (!m_multibandPlugin || !m_multibandDesigner)
        return;
    std::optional<kelvane::design::MultibandDesignerValue> shown;
    if (m_multiband) {
        const kelvane::nec::Ground ground = m_multiband->lengthsToBuild ? m_multiband->lengthsToBuild->ground
                                            : m_necFromFile && m_necFromFile->ground ? *m_necFromFile->ground
                                                                                     : kelvane::nec::Ground::FreeSpace;
        shown = kelvane::design::multibandDesignerValueOf(*m_multiband, m_multibandWire[0], m_multibandWire[1], ground,
                                                          m_multibandHung);
    }
    m_multibandPlugin->showFileDesign(m_multibandDesigner, shown);
}

// A check window open already takes the file's reference impedance at once;
// one opened later takes it when it is made.
void TfrmMain::applyReferenceImpedanceFromFile()
{
    if (m_necCheck && m_necPlugin && m_necFromFile && m_necFromFile->referenceImpedanceOhm)
        m_necPlugin->setReferenceImpedance(m_necCheck, *m_necFromFile->referenceImpedanceOhm);
}

// Each value goes into its field as if typed, but the results are computed
// once, when every field holds the file's value: the handlers of the single
// fields would otherwise compute from a mixture of old and new inputs, and
// report one failure for each field it touches.
void TfrmMain::applyDesignFile(const DesignFile& file)
{
    {
        const QScopedValueRollback<bool> applying(m_applyingDesignFile, true);
        for (int i = 0; i < kelvane::calc::inputCount; ++i) {
            const Quantity q = Quantity(i);
            if (QDoubleSpinBox* spin = m_io->spinEdit(q))
                spin->setValue(file.inputs[q]);
            else
                setFieldValue(*m_io->field(q), file.inputs[q]);
        }
    }
    if (file.necCheck)
        m_necFromFile = std::make_unique<NecCheckSettings>(*file.necCheck);
    else
        m_necFromFile.reset();
    m_groundFromFilePending = m_necFromFile && m_necFromFile->ground;
    applyReferenceImpedanceFromFile();
    // A file without the builder's settings opens with the builder's defaults.
    setTrapBuilderSettings(file.trapBuilder.value_or(kelvane::calc::TrapBuilderSettings{}));
    m_trapBuilderUsed = file.trapBuilder.has_value();

    m_wireAsHung = file.wire;
    m_multiband = file.multiband;
    m_multibandWire = {file.inputs[Quantity::WireDiameter], file.inputs[Quantity::Height]};
    m_multibandHung = file.wire;
    runGuarded(allInputs, [this] {
        CalculateTrap();
        CalculateZ0();
        CalculateDimensions();
    });
    // Kept with the inputs they were refined for: no run needed.
    m_lengthsToBuild = file.lengthsToBuild;
    // The builder's offer spoke of the design this one replaces.
    if (m_trapBuilder)
        m_trapBuilder->withdrawRefinement();
    m_lengthsRefinedFor = necDesign();
    showLengthsToBuild();
    showFileDesignInDesigner();
}

} // namespace kelvane::window
