#!/usr/bin/env bash
# Sets up the machine, builds the game (optimised) and starts it. Extra arguments go to vantle.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vantle
exec ./build/release/vantle "$@"
