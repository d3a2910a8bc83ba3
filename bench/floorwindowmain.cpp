// What Qt alone costs to open a window like the calculator's: the same mix and
// number of widgets, no logic, ended once exposed.

#include "bench/exposeprobe.h"
#include "bench/floorwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ExposeProbe::install([] { return 0; });
    FloorWindow window;
    window.show();
    return application.exec();
}
