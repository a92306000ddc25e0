#!/usr/bin/env bash
# Sets up the machine, builds and runs every test: the asan preset, one build
# under AddressSanitizer + UndefinedBehaviorSanitizer with the benchmarks, then
# the whole suite (the test binary in shards, and the layer-wall checks).
#   tools/test.sh           the whole suite (what CI runs)
#   tools/test.sh --asan    the same (the name it had when it was the second build)
# VANTLE_WERROR=ON makes warnings errors (CI sets it). Jobs default to the cores.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "" | --asan) ;;
  *) echo "usage: tools/test.sh [--asan]" >&2; exit 2 ;;
esac
preset=asan
source tools/stage.sh
stage setup bash tools/setup.sh
werror=${VANTLE_WERROR:-OFF}
build() {
  cmake --preset "$preset" -DVANTLE_WERROR="$werror" >/dev/null && cmake --build --preset "$preset"
}
stage "sanitizer build" build
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
stage tests ctest --preset "$preset"
