#include "app/kelvaneapplication.h"
#include "app/u_frmMain.h"
#include "controls/packagekvspack.h"

int main(int argc, char* argv[])
{
    kelvane::registerKvsPack();
    KelvaneApplication application(argc, argv);
    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
