// What Qt alone costs to open a window like the calculator's: the same mix and
// number of widgets, no logic, ended once exposed. Its two arguments are the
// width and height of the calculator's window.

#include "bench/exposeprobe.h"
#include "bench/floorwindow.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool widthRead = false;
    bool heightRead = false;
    const int width = arguments.value(1).toInt(&widthRead);
    const int height = arguments.value(2).toInt(&heightRead);
    if (!widthRead || !heightRead || width <= 0 || height <= 0) {
        qWarning("usage: floor_qt_window WIDTH HEIGHT");
        return 64;
    }
    ExposeProbe::install([] { return 0; });
    FloorWindow window(QSize(width, height));
    window.show();
    return application.exec();
}
