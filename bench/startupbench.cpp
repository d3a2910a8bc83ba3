// Start-up of the calculator, from spawn until its window is exposed with every
// result shown and the process has ended, against a Qt program that shows one
// empty window, and against one that shows a window of the calculator's widgets
// with no logic behind them. Wall time, processor time and peak resident
// memory of the whole process.

#include "bench/launcher.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int runs = 15;

void startup(benchmark::State& state, const char* program)
{
    bench::ChildRun run;
    for (auto _ : state) {
        run = bench::runChild(program);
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

} // namespace

BENCHMARK_CAPTURE(startup, kelvane, KELVANE_STARTUP_PROGRAM)->Name("startup/kelvane")->UseManualTime()
    ->Iterations(1)->Repetitions(runs)->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly(true);
BENCHMARK_CAPTURE(startup, floor, FLOOR_WINDOW_PROGRAM)->Name("startup/qt-floor-window")->UseManualTime()
    ->Iterations(1)->Repetitions(runs)->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly(true);
BENCHMARK_CAPTURE(startup, bare, BARE_WINDOW_PROGRAM)->Name("startup/bare-qt")->UseManualTime()
    ->Iterations(1)->Repetitions(runs)->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly(true);
