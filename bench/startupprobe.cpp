// Linked into a second build of the calculator's own main(): once its window
// is exposed, the program ends, with exit code 0 only when every result field
// shows a number. The program itself is unchanged.

#include "app/window/u_frmMain.h"
#include "app/design/windowfields.h"
#include "bench/exposeprobe.h"
#include "calc/quantity.h"
#include "controls/decimalnumberedit.h"

#include <QApplication>
#include <QCoreApplication>

using kelvane::window::TfrmMain;

namespace {

int everyResultShown()
{
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        const auto* window = qobject_cast<TfrmMain*>(topLevel);
        if (!window)
            continue;
        for (const auto& quantity : kelvane::design::windowFields()) {
            if (kelvane::calc::isInput(quantity.quantity))
                continue;
            const QString name = QString::fromUtf8(quantity.control.data(), qsizetype(quantity.control.size()));
            const auto* field = window->findChild<TDecimalNumberEdit*>(name);
            if (!field || field->text().isEmpty())
                return 3;
        }
        return 0;
    }
    return 2;
}

void installProbe()
{
    ExposeProbe::install(everyResultShown);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
