#include "app/cli/commandline.h"
#include "app/cli/sheetcommandline.h"
#include "app/designfile/designfileactions.h"
#include "app/shell/kelvaneapplication.h"
#include "app/window/u_frmMain.h"
#include "controls/packagekvspack.h"

#include <QFile>

using kelvane::window::TfrmMain;

int main(int argc, char* argv[])
{
    // The command line needs no display: it never creates the window's application.
    if (kelvane::cli::wantsCommandLine(argc, argv)) {
        if (kelvane::cli::wantsBuildSheet(argc, argv))
            return kelvane::cli::runSheetCommandLine(argc, argv);
        return kelvane::cli::runCommandLine(argc, argv);
    }

    kelvane::registerKvsPack();
    KelvaneApplication application(argc, argv);
    TfrmMain frmMain;
    frmMain.show();
    // After the window is shown: showing it computes every result from the
    // stored inputs, which must not undo the file's.
    if (const char* file = kelvane::cli::windowFileArgument(argc, argv))
        frmMain.designFileActions().openFile(QFile::decodeName(file));
    return application.exec();
}
