#include "app/design/multibandvalue.h"

namespace kelvane::design {

calc::MultibandInputs multibandInputsOf(const MultibandValue& value, double wireDiameterMm, double heightM)
{
    calc::MultibandInputs inputs;
    inputs.bandsMhz = value.bandsMhz;
    inputs.traps = value.traps;
    inputs.wireDiameterMm = wireDiameterMm;
    inputs.heightM = heightM;
    return inputs;
}

MultibandCalculation calculateMultiband(const MultibandValue& value, double wireDiameterMm, double heightM)
{
    MultibandCalculation calculation;
    calculation.inputs = multibandInputsOf(value, wireDiameterMm, heightM);
    calculation.result = calc::designMultiband(calculation.inputs);
    return calculation;
}

nec::MultibandDesign multibandNecDesignOf(const MultibandCalculation& calculation, const WireAsHung& wire,
                                          nec::Ground ground)
{
    nec::MultibandDesign design = nec::multibandOf(calculation.inputs, calculation.result, ground);
    design.shape = wire.shape;
    design.insulation = wire.insulation;
    return design;
}

bool hasMultibandLengthsToBuild(const MultibandValue& value, nec::Ground ground)
{
    return value.lengthsToBuild && value.lengthsToBuild->ground == ground
           && value.lengthsToBuild->sectionsM.size() == value.bandsMhz.size();
}

nec::MultibandDesign multibandToBuild(const MultibandValue& value, const MultibandCalculation& calculation,
                                      const WireAsHung& wire, nec::Ground ground)
{
    nec::MultibandDesign design = multibandNecDesignOf(calculation, wire, ground);
    if (hasMultibandLengthsToBuild(value, ground))
        design.sectionsM = QList<double>(value.lengthsToBuild->sectionsM.begin(), value.lengthsToBuild->sectionsM.end());
    return design;
}

} // namespace kelvane::design
