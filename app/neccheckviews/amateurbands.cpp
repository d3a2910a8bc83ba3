#include "app/neccheckviews/amateurbands.h"

#include <QSettings>

namespace kelvane {

namespace {

const QString regionKey = QStringLiteral("necCheck/iaruRegion");

QSettings programSettings()
{
    return QSettings(QStringLiteral("Kelvane"), QStringLiteral("kelvane"));
}

} // namespace

IaruRegion savedIaruRegion()
{
    bool ok = false;
    const int r = programSettings().value(regionKey, 1).toInt(&ok);
    // Anything else than 1, 2 or 3 (an edited file) falls back to region 1.
    return ok && r >= 1 && r <= 3 ? IaruRegion(r) : IaruRegion::One;
}

void saveIaruRegion(IaruRegion region)
{
    programSettings().setValue(regionKey, int(region));
}

} // namespace kelvane
