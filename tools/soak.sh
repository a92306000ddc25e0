#!/usr/bin/env bash
# Soak: the bot plays many seeded headless rounds in one process, the five modes
# taking turns, with detours on the way (--bot-detours): pauses, a settings
# change, the customise screen (a purchase, the rewarded advert that unlocks a
# part), the lose popup's doubled coins (a rewarded advert) and the test ad
# network's interstitials, then this script reports what a long session did:
#   - the exit (a crash or a signal fails the soak; so does a bot that got stuck),
#   - the detours taken, from the analytics log (one kind never taken fails),
#   - every warning and error line of the log, counted by text,
#   - resident memory at the first menu visit, after round 100 and at the end,
#     and its growth after round 100 (more than 1 MB fails),
#   - the objects alive at each menu visit (a steady rise fails),
#   - whether the save and the preferences file can still be read,
#   - the wall and CPU time it took.
#
# Usage: tools/soak.sh [--rounds N] [--seed S] [--binary PATH] [--keep DIR]
#   --rounds N   rounds in all (default 1000; rounded up to a multiple of 5)
#   --seed S     the run's seed (default 7)
#   --binary P   the vantle binary (default build/release/vantle, else build/dev/vantle)
#   --keep DIR   leave the run's files (log, data folder, report) in DIR
# CI's short form (ctest's soak.short): tools/soak.sh --rounds 30 --binary build/asan/vantle
# Exit: 0 passed, 1 a check failed, 2 bad use.
set -euo pipefail

rounds=1000
seed=7
binary=""
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="${2:?--rounds needs N}"; shift 2 ;;
    --seed) seed="${2:?--seed needs S}"; shift 2 ;;
    --binary) binary="${2:?--binary needs PATH}"; shift 2 ;;
    --keep) keep="${2:?--keep needs DIR}"; shift 2 ;;
    -h|--help) sed -n '2,24p' "$0"; exit 0 ;;
    *) echo "soak: unknown option '$1' (see --help)" >&2; exit 2 ;;
  esac
done
case "$rounds" in ''|*[!0-9]*) echo "soak: --rounds wants a whole number" >&2; exit 2 ;; esac
case "$seed" in ''|*[!0-9]*) echo "soak: --seed wants a whole number" >&2; exit 2 ;; esac
[ "$rounds" -ge 1 ] || { echo "soak: --rounds must be at least 1" >&2; exit 2; }

root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "$binary" ]; then
  binary="$root/build/release/vantle"
  [ -x "$binary" ] || binary="$root/build/dev/vantle"
fi
[ -x "$binary" ] || { echo "soak: no vantle binary at '$binary'" >&2; exit 2; }

if [ -n "$keep" ]; then
  mkdir -p "$keep"; work="$(cd "$keep" && pwd)"
else
  work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
fi
data="$work/data"
rm -rf "$data"; mkdir -p "$data"
per_mode=$(( (rounds + 4) / 5 ))

# Progress while the run goes on: the bot reports each menu visit (one before the first
# round, then one after each round) with the memory it holds; every 50th is shown.
progress() {
  local every=50 total=$((per_mode * 5)) line
  local -a f
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$work/out.txt"
    case "$line" in
      "autoplay: menu visit "*)
        read -r -a f <<<"$line"
        if [ $(((f[3] - 1) % every)) -eq 0 ] && [ "${f[3]}" -gt 1 ]; then
          echo "soak: $((f[3] - 1)) of $total rounds, resident ${f[7]} kB, heap ${f[9]} kB," \
            "$(($(date +%s) - start))s"
        fi ;;
    esac
  done
}

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
echo "soak: $((per_mode * 5)) rounds with $binary; progress every 50 rounds"
start=$(date +%s)
: >"$work/out.txt"
set +e
/usr/bin/time -f '%U %S' -o "$work/cpu.txt" \
  "$binary" --headless --seed "$seed" --size 540x960 --data-dir "$data" \
  --autoplay-report "$work/report.md" --rounds "$per_mode" --bot-detours \
  2>"$work/log.txt" | progress
code=${PIPESTATUS[0]}
set -e
seconds=$(( $(date +%s) - start ))
cpu=$(awk '/^[0-9.]+ [0-9.]+$/ {printf "%.0f", $1 + $2}' "$work/cpu.txt" 2>/dev/null || true)

failed=0
fail() { echo "FAIL: $*"; failed=1; }

played=$(grep -c '^autoplay: mode ' "$work/out.txt" || true)
echo "soak: $played rounds ($per_mode per mode, mixed), seed $seed, in ${seconds}s" \
  "(${cpu:-?}s CPU) with $binary"
# /usr/bin/time reports a signal as "Command terminated by signal N" and exits 128+N.
signal=$(sed -n 's/^Command terminated by signal \([0-9]*\)$/\1/p' "$work/cpu.txt" 2>/dev/null || true)
if [ -n "$signal" ]; then fail "crashed with signal $signal"
elif [ "$code" -ge 128 ]; then fail "crashed with signal $((code - 128))"
elif [ "$code" -ne 0 ]; then fail "exit code $code"
else echo "crashes: 0"; fi
grep '^\[error\] autoplay: stuck' "$work/log.txt" | sed 's/^/  /' || true
[ "$played" -eq $((per_mode * 5)) ] || fail "played $played rounds, not $((per_mode * 5))"

echo "warnings and errors by text:"
if grep -E '^\[(warning|error)\]' "$work/log.txt" | grep -v '^\[warning\] Event ev_' |
   sed -E 's/[0-9]+(\.[0-9]+)?/N/g' | sort | uniq -c | sort -rn | sed 's/^/  /' | grep .; then :
else echo "  none"; fi
errors=$(grep -c '^\[error\]' "$work/log.txt" || true)
[ "$errors" -eq 0 ] || fail "$errors error lines in the log"

# "autoplay: menu visit V objects O rss-kb R heap-kb H": R is read after the allocator gave
# its free pages back; H is what the allocator has handed out (0 where it cannot tell).
awk '/^autoplay: menu visit/ {print $4, $6, $8, $10}' "$work/out.txt" >"$work/visits.txt"
visits=$(wc -l <"$work/visits.txt")
if [ "$visits" -eq 0 ]; then
  fail "no menu visits were reported"
else
  # What is alive at a visit swings by a few MB from round to round (caches, the last
  # round's leftovers), so "after round 100" and "end" are medians of ten visits
  # (visits 96 to 105, and the last ten); the single readings are shown beside them.
  python3 - "$work/visits.txt" >"$work/memory.txt" <<'PY' || fail "$(tail -1 "$work/memory.txt")"
import statistics, sys
rows = [list(map(int, line.split())) for line in open(sys.argv[1]) if line.strip()]
rss_growth = heap_growth = 0
def median(column, first, last):
    values = [r[column] for r in rows if first <= r[0] <= last]
    return int(statistics.median(values)) if values else None
n = rows[-1][0]
for label, column in (("resident memory", 2), ("heap in use", 3)):
    after = median(column, 96, 105) if n >= 105 else None
    end = median(column, n - 9, n)
    at100 = next((r[column] for r in rows if r[0] == 100), None)
    print(f"{label}: start {rows[0][column]} kB, after round 100 "
          f"{after if after is not None else 'n/a'} kB (reading {at100 if at100 is not None else 'n/a'}), "
          f"end {end} kB (reading {rows[-1][column]})")
    if column == 2 and after is not None:
        growth = end - after
        print(f"growth after round 100: {growth} kB")
        rss_growth = growth
    if column == 3 and after is not None:
        heap_growth = end - after
if n >= 105 and rss_growth > 1024:
    # Say where to look: memory the allocator handed out (objects, caches kept alive) or
    # memory outside it (libraries' own pools, fragmentation, textures).
    where = ("the heap in use could not be read here (run the release build to tell)"
             if all(r[3] == 0 for r in rows) else
             "the heap grew as much: look at what is kept alive between rounds (caches, "
             "pools, lists that only grow)" if heap_growth * 2 >= rss_growth else
             f"the heap grew only {heap_growth} kB: look outside the allocator's count "
             "(SDL, FreeType, Box2D pools, fragmentation)")
    print(f"resident memory grew {rss_growth} kB after round 100 (limit 1024 kB); {where}; "
          "the readings of every menu visit are in out.txt ('autoplay: menu visit')")
    sys.exit(1)
PY
  grep -v '^resident memory grew' "$work/memory.txt" || true
  # Runs of equal counts ("436 x4, 692 x26"), so a thousand visits read at a glance.
  echo "objects alive at menu visits: $(awk '
    NR > 1 && $2 != last { printf "%s%d x%d", sep, last, n; sep = ", "; n = 0 }
    { last = $2; n++ }
    END { printf "%s%d x%d", sep, last, n }' "$work/visits.txt" | cut -c1-600)"
  # Screens are built on their first visit (the customise screen's slots at visit 4), so
  # the baseline is taken after the first four visits; a leak shows as a rise from the
  # visits after that to the last fifth.
  awk -v n="$visits" '
    { o[NR] = $2 }
    END {
      first = (n > 8) ? 5 : 1
      k = int((n - first + 1) / 5); if (k < 1) k = 1
      for (i = first; i < first + k; i++) a += o[i]
      for (i = n - k + 1; i <= n; i++) b += o[i]
      a /= k; b /= k
      printf "objects: mean of visits %d to %d %.0f, of the last %d %.0f\n", first, first + k - 1, a, k, b
      exit (b > a * 1.05 + 10) ? 1 : 0
    }' "$work/visits.txt" || fail "objects alive at the menu keep growing"
fi

# The detours, as the analytics log saw them: screens and popups opened, adverts shown.
if ! python3 - "$data/analytics.jsonl" <<'PY'; then fail "a detour was never taken"; fi
import collections, json, sys
count = collections.Counter()
try:
    lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
except OSError:
    lines = []
for line in lines:
    try:
        entry = json.loads(line)
    except ValueError:
        continue
    event = entry.get("event") or ""
    name = (entry.get("parameters") or {}).get("name", "")
    if event in ("ev_gui_open_screen", "ev_gui_open_popup"):
        count[name] += 1
    elif event:
        count[event] += 1
wanted = [("pauses", "Popup.PauseGame"), ("settings", "Popup.Settings"),
          ("customise visits", "SingleScreen.Customise"),
          ("splashes bought", "ev_splash_IGC_purchase"),
          ("parts unlocked by advert", "ev_splash_rewarded_purchase"),
          ("interstitials shown", "ev_interstitial_show"),
          ("rewarded adverts watched", "ev_rewarded_success")]
print("detours: " + ", ".join(f"{label} {count[key]}" for label, key in wanted))
missing = [label for label, key in wanted if count[key] == 0]
if missing:
    print("never taken: " + ", ".join(missing))
sys.exit(1 if missing else 0)
PY

if "$binary" --save-decode "$data/GAMESAVE.json" >"$work/save.json" 2>>"$work/log.txt" &&
   python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$work/save.json"; then
  echo "save: readable"
else fail "the save cannot be read"; fi
if python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$data/preferences.json" 2>/dev/null; then
  echo "preferences: readable"
else fail "the preferences file cannot be read"; fi

[ "$failed" -eq 0 ] && echo "soak: passed" || echo "soak: FAILED (files: ${keep:-removed; rerun with --keep DIR})"
exit "$failed"
