#include "calc/wire.h"

#include "calc/checked.h"
#include "calc/constants.h"

namespace kelvane::calc {

using namespace constants;

double wireImpedance(double h, double d)
{
    return (log10(((imageFactor * Checked(h)) * millimetresPerMetre) / d) * wireImpedanceFactor).value();
}

} // namespace kelvane::calc
