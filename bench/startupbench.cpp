// Start-up of the calculator, from spawn until its window is exposed with every
// result shown and the process has ended, against a Qt program that shows one
// empty window, and against one that shows a window of the calculator's widgets
// with no logic behind them. Wall time, processor time and peak resident
// memory of the whole process.

#include "app/window/u_frmMain.h"
#include "bench/keystrokerig.h"
#include "bench/launcher.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int runs = 15;

void startup(benchmark::State& state, const char* program, const std::vector<std::string>& arguments)
{
    bench::ChildRun run;
    for (auto _ : state) {
        run = bench::runChild(program, arguments);
        if (run.exitCode != 0) {
            state.SkipWithError(run.exitCode < 0 ? "the program did not exit normally"
                                                 : "the program ended with a failure exit code");
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    if (run.exitCode == 0 && run.peakRssKiB <= run.launcherRssKiB)
        state.SkipWithError("the peak memory is hidden by the launcher's own");
    state.counters["cpu_time"] = run.cpuSeconds;
    state.counters["peak_rss"] = benchmark::Counter(double(run.peakRssKiB) * 1024, benchmark::Counter::kDefaults,
                                                    benchmark::Counter::kIs1024);
}

void startupOfTheCalculator(benchmark::State& state)
{
    startup(state, KELVANE_STARTUP_PROGRAM, {});
}

// The floor window is given the size the calculator's window has here.
void startupOfTheFloorWindow(benchmark::State& state)
{
    const QSize size = bench::keystrokeRig().window().size();
    startup(state, FLOOR_WINDOW_PROGRAM, {std::to_string(size.width()), std::to_string(size.height())});
}

void startupOfAnEmptyWindow(benchmark::State& state)
{
    startup(state, BARE_WINDOW_PROGRAM, {});
}

} // namespace

BENCHMARK(startupOfTheCalculator)->Name("startup/kelvane")->UseManualTime()
    ->Iterations(1)->Repetitions(runs)->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly(true);
BENCHMARK(startupOfTheFloorWindow)->Name("startup/qt-floor-window")->UseManualTime()
    ->Iterations(1)->Repetitions(runs)->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly(true);
BENCHMARK(startupOfAnEmptyWindow)->Name("startup/bare-qt")->UseManualTime()
    ->Iterations(1)->Repetitions(runs)->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly(true);
