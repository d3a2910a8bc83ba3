#!/usr/bin/env bash
# Sets up, builds and then runs Kelvane or its tests.
#   scripts/kelvane.sh run    install what is missing, build, start the calculator
#   scripts/kelvane.sh test   install what is missing, build, run every test, then
#                             run them again in a build with AddressSanitizer and UBSan
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
  cmake g++ make
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
  libbenchmark-dev
  nec2c poppler-utils
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  librsvg2-bin dpkg-dev file binutils desktop-file-utils appstream shared-mime-info man-db
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() { # build DIR [cmake options...]
  local dir=$1; shift
  local log
  log=$(mktemp)
  # Quiet when it works; the whole configure output when it does not.
  if ! cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Configuring $dir failed." >&2
    return 1
  fi
  rm -f "$log"
  cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
  run)
    install_missing
    build "$top/build" -DBUILD_TESTING=OFF -DKELVANE_BENCHMARKS=OFF
    exec "$top/build/app/kelvane"
    ;;
  test)
    install_missing
    # Each command keeps its own build folder, so their cached options never mix.
    # The benchmarks are compiled once, in the plain build; bench/run.sh runs them.
    build "$top/build-test" -DKELVANE_WERROR=ON -DKELVANE_BENCHMARKS=ON
    ctest --test-dir "$top/build-test" --output-on-failure -j "$jobs"
    build "$top/build-sanitize" -DKELVANE_WERROR=ON -DKELVANE_SANITIZE=ON -DKELVANE_BENCHMARKS=OFF
    ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$jobs"
    # A short bounded run of every fuzz target; tests/fuzz/run.sh SECONDS for longer.
    "$top/tests/fuzz/run.sh" 30
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
