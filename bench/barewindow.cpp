// The floor of start-up: a Qt Widgets program that shows one empty window and
// ends once it is exposed.

#include "bench/exposeprobe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ExposeProbe::install([] { return 0; });
    QWidget window;
    window.show();
    return application.exec();
}
