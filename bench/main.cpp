#include "app/shell/kelvaneapplication.h"
#include "bench/keystrokerig.h"
#include "bench/launcher.h"
#include "bench/quiethooks.h"
#include "bench/ratioreporter.h"
#include "controls/packagekvspack.h"

#include <benchmark/benchmark.h>

#include <string>

int main(int argc, char* argv[])
{
    // Before Qt: the windows here are never painted on a screen, and every
    // program started from here inherits the setting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::startLauncher();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    kelvane::registerKvsPack();
    int qtArgc = 1;
    KelvaneApplication application(qtArgc, argv);
    bench::installQuietHooks();

    using Metric = RatioReporter::Metric;
    const std::string setText = "floor/setText";
    const std::string bare = "startup/bare-qt";
    const std::string floorWindow = "startup/qt-floor-window";
    RatioReporter reporter({
        {"keystroke in f1, median key", "keystroke/f1", setText, Metric::Counter, "median_key", "us", 0, 100},
        {"keystroke in f1, mean cpu", "keystroke/f1", setText, Metric::CpuTime, "", "", 0, 0},
        {"keystroke in h (all 15 written), median key", "keystroke/h", setText, Metric::Counter, "median_key", "us", 0,
         100},
        {"keystroke in h (all 15 written), mean cpu", "keystroke/h", setText, Metric::CpuTime, "", "", 0, 0},
        {"Up key on A, median key", "keystroke/A-step", setText, Metric::Counter, "median_key", "us", 0, 100},
        {"Up key on A, mean cpu", "keystroke/A-step", setText, Metric::CpuTime, "", "", 0, 0},
        {"start-up vs empty QWidget, wall", "startup/kelvane", bare, Metric::WallTime, "", "", 1.5, 0},
        {"start-up vs empty QWidget, cpu", "startup/kelvane", bare, Metric::Counter, "cpu_time", "ms", 0, 0},
        {"start-up vs empty QWidget, peak memory", "startup/kelvane", bare, Metric::Counter, "peak_rss", "MiB", 1.3, 0},
        {"start-up vs same widgets in Qt, wall", "startup/kelvane", floorWindow, Metric::WallTime, "", "", 0, 0},
        {"start-up vs same widgets in Qt, cpu", "startup/kelvane", floorWindow, Metric::Counter, "cpu_time", "ms", 0, 0},
        {"start-up vs same widgets in Qt, peak memory", "startup/kelvane", floorWindow, Metric::Counter, "peak_rss",
         "MiB", 0, 0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);

    bench::releaseKeystrokeRig();
    benchmark::Shutdown();
    bench::stopLauncher();
    return 0;
}
