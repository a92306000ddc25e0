#!/usr/bin/env bash
# Sets up the machine, builds and runs every test.
#   tools/test.sh          debug build, whole suite
#   tools/test.sh --asan   the same suite under AddressSanitizer + UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
preset=dev
[ "${1:-}" = "--asan" ] && preset=asan
bash tools/setup.sh
werror=${VANTLE_WERROR:-OFF}
cmake --preset "$preset" -DVANTLE_WERROR="$werror" >/dev/null
cmake --build --preset "$preset"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --preset "$preset"
