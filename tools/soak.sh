#!/usr/bin/env bash
# Soak: the bot plays many seeded headless rounds in one process, the five modes
# taking turns, with pauses and a settings change on the way (--bot-detours),
# then this script reports what a long session did to the game:
#   - the exit (a crash or a signal fails the soak),
#   - every warning and error line of the log, counted by text,
#   - resident memory at the first menu visit, after round 100 and at the end,
#     and its growth after round 100 (more than 1 MB fails),
#   - the objects alive at each menu visit (a steady rise fails),
#   - whether the save and the preferences file can still be read.
#
# Usage: tools/soak.sh [--rounds N] [--seed S] [--binary PATH] [--keep DIR]
#   --rounds N   rounds in all (default 1000; rounded up to a multiple of 5)
#   --seed S     the run's seed (default 7)
#   --binary P   the vantle binary (default build/release/vantle, else build/dev/vantle)
#   --keep DIR   leave the run's files (log, data folder, report) in DIR
# CI's short form: tools/soak.sh --rounds 30 --binary build/asan/vantle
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
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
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

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
start=$(date +%s)
set +e
"$binary" --headless --seed "$seed" --size 540x960 --data-dir "$data" \
  --autoplay-report "$work/report.md" --rounds "$per_mode" --bot-detours \
  >"$work/out.txt" 2>"$work/log.txt"
code=$?
set -e
seconds=$(( $(date +%s) - start ))

failed=0
fail() { echo "FAIL: $*"; failed=1; }

played=$(grep -c '^autoplay: mode ' "$work/out.txt" || true)
echo "soak: $played rounds ($per_mode per mode, mixed), seed $seed, in ${seconds}s with $binary"
if [ "$code" -ge 128 ]; then fail "crashed with signal $((code - 128))"
elif [ "$code" -ne 0 ]; then fail "exit code $code"
else echo "crashes: 0"; fi
[ "$played" -eq $((per_mode * 5)) ] || fail "played $played rounds, not $((per_mode * 5))"

echo "warnings and errors by text:"
if grep -E '^\[(warning|error)\]' "$work/log.txt" | grep -v '^\[warning\] Event ev_' |
   sed -E 's/[0-9]+(\.[0-9]+)?/N/g' | sort | uniq -c | sort -rn | sed 's/^/  /' | grep .; then :
else echo "  none"; fi
# The beam's darkening in mode 3 logs "CZenDX KOLOR" at error level by design.
errors=$(grep '^\[error\]' "$work/log.txt" | grep -vc '^\[error\] CZenDX KOLOR$' || true)
[ "$errors" -eq 0 ] || fail "$errors error lines in the log"

# "autoplay: menu visit V objects O rss-kb R"
awk '/^autoplay: menu visit/ {print $4, $6, $8}' "$work/out.txt" >"$work/visits.txt"
visits=$(wc -l <"$work/visits.txt")
if [ "$visits" -eq 0 ]; then
  fail "no menu visits were reported"
else
  rss_start=$(awk 'NR==1 {print $3}' "$work/visits.txt")
  rss_100=$(awk '$1==100 {print $3}' "$work/visits.txt")
  rss_end=$(awk 'END {print $3}' "$work/visits.txt")
  echo "resident memory: start ${rss_start} kB, after round 100 ${rss_100:-n/a} kB, end ${rss_end} kB"
  if [ -n "$rss_100" ]; then
    growth=$(( rss_end - rss_100 ))
    echo "growth after round 100: ${growth} kB"
    [ "$growth" -le 1024 ] || fail "resident memory grew ${growth} kB after round 100"
  fi
  echo "objects alive at menu visits: $(awk '{print $2}' "$work/visits.txt" | tr '\n' ' ' | cut -c1-400)"
  # A leak shows as a rise from the first fifth of the visits to the last fifth.
  awk -v n="$visits" '
    { o[NR] = $2 }
    END {
      k = int(n / 5); if (k < 1) k = 1
      for (i = 1; i <= k; i++) a += o[i]
      for (i = n - k + 1; i <= n; i++) b += o[i]
      a /= k; b /= k
      printf "objects: mean of the first %d visits %.0f, of the last %d %.0f\n", k, a, k, b
      exit (b > a * 1.25 + 20) ? 1 : 0
    }' "$work/visits.txt" || fail "objects alive at the menu keep growing"
fi

if "$binary" --save-decode "$data/GAMESAVE.json" >"$work/save.json" 2>>"$work/log.txt" &&
   python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$work/save.json"; then
  echo "save: readable"
else fail "the save cannot be read"; fi
if python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$data/preferences.json" 2>/dev/null; then
  echo "preferences: readable"
else fail "the preferences file cannot be read"; fi

[ "$failed" -eq 0 ] && echo "soak: passed" || echo "soak: FAILED (files: ${keep:-removed; rerun with --keep DIR})"
exit "$failed"
