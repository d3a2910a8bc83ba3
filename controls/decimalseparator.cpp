#include "controls/decimalseparator.h"

#include <QLocale>
#include <QString>

namespace kelvane {

namespace {
QChar pointOrComma(QChar c)
{
    return c == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.');
}

QChar& currentSeparator()
{
    // Read once: the user's regional settings as they stood at start-up.
    static QChar separator = [] {
        const QString point = QLocale::system().decimalPoint();
        return pointOrComma(point.isEmpty() ? QLatin1Char('.') : point.front());
    }();
    return separator;
}
} // namespace

QChar decimalSeparator()
{
    return currentSeparator();
}

void setDecimalSeparator(QChar separator)
{
    currentSeparator() = pointOrComma(separator);
}

} // namespace kelvane
