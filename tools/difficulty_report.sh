#!/usr/bin/env bash
# Makes the difficulty report again: builds the optimised game, lets the bot play
# ROUNDS rounds of every mode (50 by default, about six minutes), writes the
# generated section of docs/difficulty-report.md (the written analysis around it
# stays) and draws docs/difficulty-report.png from it.
#
#   bash tools/difficulty_report.sh [ROUNDS]
#
# The report records the command line, the screen size, the commit built and the
# wall time. A tree with uncommitted changes is recorded as "<commit> + changes".
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-50}"
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bash tools/difficulty_report.sh [ROUNDS]  (rounds per mode, a whole number)" >&2
    exit 2
fi
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-3}"
cmake --preset release >/dev/null
cmake --build --preset release --target vantle
commit="$(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
if [ -n "$(git status --porcelain --untracked-files=no 2>/dev/null)" ]; then
    commit="$commit + changes"
fi
echo "difficulty report: $rounds rounds of each of 5 modes on $commit (a line per round)"
VANTLE_SOURCE_COMMIT="$commit" ./build/release/vantle --headless --size 540x960 --seed 1 \
    --rounds "$rounds" --autoplay-report docs/difficulty-report.md | grep --line-buffered '^report:'
python3 tools/plot_report.py docs/difficulty-report.md docs/difficulty-report.png
echo "difficulty report: wrote docs/difficulty-report.md and docs/difficulty-report.png"
