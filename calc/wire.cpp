#include "calc/wire.h"

#include "calc/faultingdouble.h"
#include "calc/constants.h"

namespace kelvane::calc {

using namespace constants;

double wireImpedance(double h, double d)
{
    return (log10(((imageFactor * FaultingDouble(h)) * millimetresPerMetre) / d) * wireImpedanceFactor).value();
}

} // namespace kelvane::calc
