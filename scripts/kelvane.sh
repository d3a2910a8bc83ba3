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
  qt6-base-dev qt6-tools-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
  libbenchmark-dev
  nec2c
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
  cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
  run)
    install_missing
    build "$top/build"
    exec "$top/build/app/kelvane"
    ;;
  test)
    install_missing
    build "$top/build" -DKELVANE_WERROR=ON
    ctest --test-dir "$top/build" --output-on-failure -j "$jobs"
    build "$top/build-sanitize" -DKELVANE_WERROR=ON -DKELVANE_SANITIZE=ON
    ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
