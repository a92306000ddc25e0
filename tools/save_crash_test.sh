#!/usr/bin/env bash
# Whole-process crash test of save writes: starts `vantle --save-write-loop`,
# which writes the save over and over (two texts in turn) and prints
# "begin K" / "end K" around each write, kills it with SIGKILL at a random
# moment once it is writing, and checks after every kill that the save file and
# its backup still decode (each as the old or the new text) with
# `vantle --save-decode`. A kill whose last progress line is "begin K" landed
# inside a write; the script counts those and fails if none did.
# The in-process tests cover the same ground in CI (simulated crashes at every
# byte and step, and fork + SIGKILL); this script exercises the real binary end
# to end in well under a minute.
#   tools/save_crash_test.sh [VANTLE_BINARY] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/vantle}
runs=${2:-200}
if ! "$bin" --help 2>/dev/null | grep -q -- '--save-write-loop'; then
    echo "save_crash_test: $bin has no --save-write-loop option" >&2
    exit 2
fi
work=$(mktemp -d)
pid=
cleanup() {
    if [[ -n $pid ]]; then kill -9 "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
old=tests/saves/golden/first_day.json
new=tests/saves/golden/realistic.json
out="$work/GAMESAVE.json"
progress="$work/progress"
"$bin" --save-encode "$old" "$out"

# Fails unless `file` decodes to the old or the new text.
check_decodes() {
    local file=$1 what=$2 run=$3
    if ! "$bin" --save-decode "$file" > "$work/decoded.json" 2> "$work/decode.err"; then
        echo "save_crash_test: run $run left an unreadable $what: $(cat "$work/decode.err")" >&2
        exit 1
    fi
    head -c -1 "$work/decoded.json" > "$work/text.json"  # drop the line feed the decoder adds
    if ! cmp -s "$work/text.json" "$old" && ! cmp -s "$work/text.json" "$new"; then
        echo "save_crash_test: run $run left a $what that is neither the old nor the new text" >&2
        exit 1
    fi
}

inside=0
between=0
writes=0
start=$SECONDS
for ((i = 1; i <= runs; i++)); do
    : > "$progress"
    "$bin" --save-write-loop "$new" "$old" "$out" 100000 > "$progress" 2> "$work/loop.err" &
    pid=$!
    # Wait until it is writing, then let it run 0-19 ms more: a random point of the loop.
    until grep -q '^begin' "$progress"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "save_crash_test: the write loop ended early: $(cat "$work/loop.err")" >&2
            exit 1
        fi
        sleep 0.001
    done
    sleep "0.0$(printf '%02d' $((RANDOM % 20)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    last=$(tail -n 1 "$progress")
    case $last in
        begin*) inside=$((inside + 1)) ;;
        *) between=$((between + 1)) ;;
    esac
    writes=$((writes + ${last#* }))
    check_decodes "$out" "save" "$i"
    if [[ -e $out.bak ]]; then check_decodes "$out.bak" "backup" "$i"; fi
done
# A kill inside a write leaves its temporary file; the next write of the save removes it.
leftovers=$(find "$work" -name 'GAMESAVE.json*.tmp-*' | wc -l)
"$bin" --save-write-loop "$new" "$old" "$out" 1 > /dev/null 2> "$work/loop.err" ||
    { echo "save_crash_test: the last write failed: $(cat "$work/loop.err")" >&2; exit 1; }
check_decodes "$out" "save" "after the last kill"
remaining=$(find "$work" -name 'GAMESAVE.json*.tmp-*' | wc -l)
if ((remaining > 0)); then
    echo "save_crash_test: a write after the kills left $remaining temporary files behind" >&2
    exit 1
fi
echo "save_crash_test: $runs kills in $((SECONDS - start)) s over $writes writes;" \
    "$inside inside a write, $between between writes;" \
    "the save and its backup read back every time; the last kill's temporary" \
    "files ($leftovers) went at the next write"
if ((inside == 0)); then
    echo "save_crash_test: no kill landed inside a write" >&2
    exit 1
fi
