#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60).
#   tests/fuzz/run.sh [SECONDS] [TARGET...]
# Build and working corpora go to build-fuzz/ at the top of the repository; the
# seeds in the repository are only read. A finding stops its target, is kept in
# build-fuzz/findings/TARGET/ and makes the script fail. Without clang the
# script says so and fails under CI (CI=true), and skips otherwise.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-60}
shift || true
build=${KELVANE_FUZZ_BUILD:-$top/build-fuzz}

case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS] [TARGET...]" >&2; exit 2 ;;
esac

cxx=
for candidate in clang++-14 clang++; do
  if command -v "$candidate" >/dev/null; then cxx=$(command -v "$candidate"); break; fi
done
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ is not installed (Debian: clang-14 libfuzzer-14-dev libclang-rt-14-dev)" >&2
  [ "${CI:-}" = true ] && exit 1
  echo "fuzz: skipped" >&2
  exit 0
fi

# With the compiler cache and Ninja where they are, as scripts/kelvane.sh builds.
options=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if command -v ninja >/dev/null && { [ ! -f "$build/CMakeCache.txt" ] \
     || grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; }; then
  options+=(-G Ninja)
fi
cmake -S "$top/tests/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_CXX_COMPILER="$cxx" "${options[@]}" >/dev/null
# Quiet when it builds; a failed build shows why, or CI would only see the status.
if ! log=$(cmake --build "$build" -j "${KELVANE_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}" 2>&1); then
  printf '%s\n' "$log" >&2
  echo "fuzz: the fuzz targets did not build" >&2
  exit 1
fi

# A smaller quarantine than AddressSanitizer's 256 MiB doubles the speed of the
# targets that allocate much (Qt's text document) and keeps the memory low.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64}

# Read whole before any target runs: another configure rewrites the list.
mapfile -t targets <"$build/fuzz-targets.txt"
status=0
for target in "${targets[@]}"; do
  IFS=$'\t' read -r name exe dict extra seeds <<<"$target"
  [ -n "$name" ] || continue
  if [ $# -gt 0 ] && [[ ! " $* " == *" $name "* ]]; then continue; fi
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  mkdir -p "$corpus" "$findings"
  # The seeds go into the working corpus, which the fuzzer then grows.
  IFS=$'\t' read -r -a seedlist <<<"$seeds"
  for seed in "${seedlist[@]}"; do
    if [ -d "$seed" ]; then cp -n "$seed"/* "$corpus"/ 2>/dev/null || true
    elif [ -f "$seed" ]; then cp -n "$seed" "$corpus"/
    fi
  done
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$findings/")
  [ "$dict" != "-" ] && options+=(-dict="$dict")
  # shellcheck disable=SC2206 # the target's own options, split at spaces
  [ "$extra" != "-" ] && options+=($extra)
  echo "fuzz: $name for ${seconds}s"
  log=$build/$name.log
  if "$exe" "${options[@]}" "$corpus" >"$log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)|^#[0-9]+[[:space:]]+DONE' "$log" | sed "s/^/fuzz: $name: /"
  else
    status=1
    echo "fuzz: $name FOUND A FAULT; input kept in $findings/" >&2
    tail -n 60 "$log" >&2
  fi
done
exit $status
