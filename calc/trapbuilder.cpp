#include "calc/trapbuilder.h"

namespace kelvane::calc {

TrapBuilderResults buildTrap(const TrapBuilderSettings& settings, const TrapDesign& design)
{
    return {solveCoil(settings.coil, design), solveCoax(settings.coax, design)};
}

} // namespace kelvane::calc
