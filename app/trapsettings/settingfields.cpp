#include "app/trapsettings/settingfields.h"

#include "app/trapsettings/translation.h"
#include "controls/decimalacceptance.h"
#include "controls/numberformatting.h"
#include "controls/numberreading.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>

namespace kelvane::trapsettings {

namespace {

struct Field {
    const char* pattern;
    const char* caption;
};

// In the order of Setting.
constexpr std::array<Field, 9> fields{{
    {"999.9", QT_TRANSLATE_NOOP("kelvane::trapsettings", "Form outer diameter (mm)")},
    {"9.999", QT_TRANSLATE_NOOP("kelvane::trapsettings", "Bare diameter (mm)")},
    {"9.999", QT_TRANSLATE_NOOP("kelvane::trapsettings", "Over enamel or insulation (mm)")},
    {"99.99", QT_TRANSLATE_NOOP("kelvane::trapsettings", "Pitch, turn to turn (mm)")},
    {"9999", QT_TRANSLATE_NOOP("kelvane::trapsettings", "Each lead (mm)")},
    {"999.9", QT_TRANSLATE_NOOP("kelvane::trapsettings", "Capacitance (pF/m)")},
    {"99.99", QT_TRANSLATE_NOOP("kelvane::trapsettings", "Cable outer diameter (mm)")},
    {"999.9", QT_TRANSLATE_NOOP("kelvane::trapsettings", "Form outer diameter (mm)")},
    {"9999", QT_TRANSLATE_NOOP("kelvane::trapsettings", "Tail at each end (mm)")},
}};

const Field& fieldOf(Setting setting)
{
    return fields[std::size_t(setting)];
}

// A point-separated number for messages: the shortest text that reads back.
QString plain(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString patternOf(Setting setting)
{
    return QLatin1String(fieldOf(setting).pattern);
}

QString captionOf(Setting setting)
{
    return tr(fieldOf(setting).caption);
}

std::optional<QString> settingRefusal(Setting setting, double value)
{
    if (!std::isfinite(value))
        return tr("is not a finite number");
    const DecimalPattern pattern = readDecimalPattern(patternOf(setting), QLatin1Char('.'));
    const bool inRange = value >= 0 && value <= pattern.magnitudeLimit;
    // The number as the field would show it must be the number itself.
    const auto shown = readNumber(formatFixed(value, pattern.decimals, QLatin1Char('.')), QLatin1Char('.'));
    if (inRange && shown && *shown == value)
        return std::nullopt;
    if (!inRange)
        return tr("cannot be %1: the field takes %2 to %3")
            .arg(plain(value), formatFixed(0, pattern.decimals, QLatin1Char('.')),
                 formatFixed(pattern.magnitudeLimit, pattern.decimals, QLatin1Char('.')));
    if (pattern.decimals == 0)
        return tr("cannot be %1: the field takes whole numbers only").arg(plain(value));
    return tr("cannot be %1: the field shows at most %2 %3")
        .arg(plain(value), QString::number(pattern.decimals),
             pattern.decimals == 1 ? tr("decimal") : tr("decimals"));
}

} // namespace kelvane::trapsettings
