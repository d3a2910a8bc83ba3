#include "app/design/multibanddesignervalue.h"

#include "calc/trapmodel.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace kelvane::design {

nec::MultibandDesign MultibandDesignerValue::lineModelDesign() const
{
    nec::MultibandDesign design = nec::multibandOf(inputs, firstLengths, ground);
    design.shape = wire.shape;
    design.insulation = wire.insulation;
    return design;
}

nec::MultibandDesign MultibandDesignerValue::antennaToBuild() const
{
    nec::MultibandDesign design = lineModelDesign();
    if (refined && refined->ground == ground)
        design.sectionsM = refined->sectionsM;
    return design;
}

MultibandDesignerValue multibandDesignerValueOf(const calc::MultibandInputs& inputs, nec::Ground ground, const WireAsHung& wire)
{
    MultibandDesignerValue value;
    value.inputs = inputs;
    value.ground = ground;
    value.wire = wire;
    value.firstLengths = calc::designMultiband(inputs);
    return value;
}

MultibandValue multibandValueOf(const MultibandDesignerValue& value)
{
    MultibandValue kept;
    kept.bandsMhz = value.inputs.bandsMhz;
    kept.traps = value.inputs.traps;
    const std::optional<MultibandRefined>& refined = value.refined;
    if (!refined || refined->sectionsM.size() != value.bandCount() || refined->resonanceMhz.size() != value.bandCount())
        return kept;
    const auto positive = [](double x) { return std::isfinite(x) && x > 0; };
    if (!std::all_of(refined->sectionsM.begin(), refined->sectionsM.end(), positive)
        || !std::all_of(refined->resonanceMhz.begin(), refined->resonanceMhz.end(), positive))
        return kept;
    kept.lengthsToBuild = MultibandLengthsToBuild{
        std::vector<double>(refined->sectionsM.begin(), refined->sectionsM.end()),
        std::vector<double>(refined->resonanceMhz.begin(), refined->resonanceMhz.end()), refined->ground,
        refined->referenceOhm};
    return kept;
}

MultibandDesignerValue multibandDesignerValueOf(const MultibandValue& value, double wireDiameterMm, double heightM,
                                                nec::Ground ground, const WireAsHung& wire)
{
    MultibandDesignerValue designer =
        multibandDesignerValueOf(multibandInputsOf(value, wireDiameterMm, heightM), ground, wire);
    if (hasMultibandLengthsToBuild(value, ground)) {
        const MultibandLengthsToBuild& lengths = *value.lengthsToBuild;
        designer.refined = MultibandRefined{QList<double>(lengths.sectionsM.begin(), lengths.sectionsM.end()),
                                            QList<double>(lengths.resonanceMhz.begin(), lengths.resonanceMhz.end()),
                                            lengths.ground, lengths.referenceOhm};
    }
    return designer;
}

calc::MultibandInputs twoBandInputsOf(const DesignValue& design)
{
    const Inputs& in = design.inputs;
    calc::MultibandInputs inputs;
    inputs.bandsMhz = {in[Quantity::F1], in[Quantity::F2]};
    inputs.wireDiameterMm = in[Quantity::WireDiameter];
    inputs.heightM = in[Quantity::Height];
    double f0 = 0;
    if (in[Quantity::F1] > 0 && in[Quantity::F2] > 0) {
        try {
            f0 = calc::resonanceFrequency(in[Quantity::F1], in[Quantity::F2]);
        } catch (const std::exception&) {
            // No resonance belongs to these bands; the line model says what is missing.
        }
    }
    inputs.traps = {calc::MultibandTrap{in[Quantity::Capacitor], f0, in[Quantity::Q]}};
    return inputs;
}

bool sameInputs(const calc::MultibandInputs& a, const calc::MultibandInputs& b)
{
    if (a.bandsMhz != b.bandsMhz || a.wireDiameterMm != b.wireDiameterMm || a.heightM != b.heightM
        || a.traps.size() != b.traps.size())
        return false;
    for (std::size_t k = 0; k < a.traps.size(); ++k) {
        const calc::MultibandTrap& x = a.traps[k];
        const calc::MultibandTrap& y = b.traps[k];
        if (x.capacitancePf != y.capacitancePf || x.resonanceMhz != y.resonanceMhz || x.q != y.q)
            return false;
    }
    return true;
}

} // namespace kelvane::design
