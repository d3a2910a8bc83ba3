#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them: keystroke, start-up and
# memory, each set against what Qt alone costs on this machine. Extra
# arguments go to Google Benchmark (e.g. --benchmark_filter=startup).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKELVANE_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target kelvane_bench -j"$(nproc)"
# Interleaved repetitions, so that a busy spell of the machine is shared out
# between a measurement and its floor instead of landing on one of them.
exec "$build/bench/kelvane_bench" --benchmark_enable_random_interleaving=true "$@"
