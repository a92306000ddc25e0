#!/usr/bin/env bash
# Whole-process crash test of save writes: starts `vantle --save-encode` over and
# over, kills it with SIGKILL at a random moment, and checks after every kill
# that the save file still decodes (as the old or the new text) with
# `vantle --save-decode`. The in-process tests cover the same ground in CI
# (simulated crashes at every byte and step, and fork + SIGKILL); this script
# exercises the real binary end to end.
#   tools/save_crash_test.sh [VANTLE_BINARY] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/vantle}
runs=${2:-300}
if ! "$bin" --help 2>/dev/null | grep -q -- '--save-encode'; then
    echo "save_crash_test: $bin has no --save-encode option yet" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
old=tests/saves/golden/first_day.json
new=tests/saves/golden/realistic.json
out="$work/GAMESAVE.json"
"$bin" --save-encode "$old" "$out"
for ((i = 1; i <= runs; i++)); do
    if ((i % 2)); then src=$new; else src=$old; fi
    "$bin" --save-encode "$src" "$out" &
    pid=$!
    sleep "0.00$((RANDOM % 10))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! "$bin" --save-decode "$out" > "$work/decoded.json"; then
        echo "save_crash_test: run $i left an unreadable save" >&2
        exit 1
    fi
    head -c -1 "$work/decoded.json" > "$work/text.json"  # drop the line feed the decoder adds
    if ! cmp -s "$work/text.json" "$old" && ! cmp -s "$work/text.json" "$new"; then
        echo "save_crash_test: run $i left a save that is neither the old nor the new text" >&2
        exit 1
    fi
done
echo "save_crash_test: $runs kills, the save read back every time"
