#pragma once

#include <QString>

// Numbers with their units as a user reads them: formatForUser's number and
// the unit's text, translated once in one context, so that "MHz" is not
// written, and translated, again at every label.
namespace kelvane::format {

QString mhz(double v, int decimals);
QString khz(double v, int decimals);
QString metres(double v, int decimals);
QString ohms(double v, int decimals);
QString microhenries(double v, int decimals);
QString picofarads(double v, int decimals);

} // namespace kelvane::format
