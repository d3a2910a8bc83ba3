#include "app/design/lengthsnote.h"

#include "calc/legs.h"
#include "calc/lengthcheck.h"
#include "controls/numberformatting.h"

#include <QCoreApplication>

namespace kelvane::design {

namespace {

class LengthsNote {
    Q_DECLARE_TR_FUNCTIONS(LengthsNote)

public:
    static QString of(const DesignValue& design)
    {
        const auto check = calc::checkLengths(design.inputs[Quantity::AngleA], design.s1Feet, design.s2Feet,
                                              design.inputs[Quantity::F1]);
        if (!check.cannotBeRight())
            return QString();
        const auto metres = [](double feet) { return formatForUser(calc::feetToMetres(feet), 2); };
        QString why;
        if (check.legLongerThanQuarterWave && check.angleAAbove90)
            why = tr("S1 + S2 (%1 m) is over a quarter wave at f1 (%2 m), and A is above 90\u00b0.")
                      .arg(metres(check.legFeet), metres(check.quarterWaveF1Feet));
        else if (check.legLongerThanQuarterWave)
            why = tr("S1 + S2 (%1 m) is over a quarter wave at f1 (%2 m).")
                      .arg(metres(check.legFeet), metres(check.quarterWaveF1Feet));
        else
            why = tr("A is above 90\u00b0.");
        return tr("These lengths cannot be right: %1 Try another trap capacitor and the NEC-2 check.").arg(why);
    }
};

} // namespace

QString cannotBeRightNote(const DesignValue& design)
{
    return LengthsNote::of(design);
}

} // namespace kelvane::design
