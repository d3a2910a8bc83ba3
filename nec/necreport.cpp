#include "nec/necreport.h"

#include <QCoreApplication>

namespace kelvane::nec {

QString efficiencyNote()
{
    return QCoreApplication::translate("kelvane::nec",
                                       "NEC-2's efficiency counts the loss in the traps and in the wire, not in the "
                                       "ground: over real ground the antenna radiates less than it says.");
}

} // namespace kelvane::nec
