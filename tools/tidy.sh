#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) in parallel with the compile
# commands of the tidy preset. Exits non-zero on any bugprone or performance
# finding, and when a source it should check is in no compile command.
#   tools/tidy.sh          every file of src/ and bench/, and the files of tests/
#                          changed since the branch left main (all of tests/ when a
#                          test header changed): what CI runs
#   tools/tidy.sh --all    every file of src/, bench/ and tests/
# The tidy preset has the asan build's jumbo batches (and no precompiled
# headers): clang-tidy checks a batch file, which includes up to 8 sources, so
# the headers they share are parsed and matched once per batch instead of once
# per source; a finding still names the source (or header) it is in. A changed
# test is checked with the other tests of its batch. Headers are checked through
# the files that include them. TIDY_JOBS sets the number of parallel clang-tidy
# processes (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scope=${1:-}
case "$scope" in
  "" | --all) ;;
  *) echo "usage: tools/tidy.sh [--all]" >&2; exit 2 ;;
esac
bash tools/setup.sh
cmake --preset tidy >/dev/null
db=build/tidy/compile_commands.json

# The sources to check, as absolute paths (what the build globs: every .cpp of
# src/ and tests/, the .cpp files at the top of bench/). The browser's forms of
# files (X.web.cpp) are compiled by the browser build alone (tools/web.sh).
mapfile -t wanted < <({
  find src -name '*.cpp' ! -name '*.web.cpp'
  find bench -maxdepth 1 -name '*.cpp'
  if [ "$scope" = "--all" ]; then
    find tests -name '*.cpp'
  else
    base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)
    if [ -n "$base" ]; then
      changed=$(git diff --name-only "$base" -- tests/)
      if printf '%s\n' "$changed" | grep -q '\.h$'; then
        find tests -name '*.cpp'
      else
        printf '%s\n' "$changed" | grep '\.cpp$' | while read -r f; do
          [ ! -f "$f" ] || printf '%s\n' "$f"
        done || true
      fi
    fi
  fi
} | sort -u | sed "s|^|$root/|")

# Every compile command with the sources it checks ("command-file<TAB>source"):
# a batch file checks the files it includes, any other file itself.
covers=build/tidy/tidy-covers.tsv
sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db" | sort -u | while read -r file; do
  case "$file" in
    */Unity/unity_*) sed -n "s|^#include \"\(.*\)\"\$|$file\t\1|p" "$file" ;;
    *) printf '%s\t%s\n' "$file" "$file" ;;
  esac
done >"$covers"

# The commands that check a wanted source, and the wanted sources none checks.
mapfile -t commands < <(printf '%s\n' "${wanted[@]}" |
  awk -F'\t' 'NR == FNR { want[$0] = 1; next } ($2 in want) { print $1 }' - "$covers" | sort -u)
mapfile -t unchecked < <(cut -f2 "$covers" | sort -u | comm -13 - <(printf '%s\n' "${wanted[@]}"))
if [ ${#unchecked[@]} -gt 0 ] && [ -n "${unchecked[0]}" ]; then
  printf 'tidy: in no compile command of %s: %s\n' "$db" "${unchecked[@]}" >&2
  exit 1
fi
sources=$(printf '%s\n' "${commands[@]}" |
  awk -F'\t' 'NR == FNR { cmd[$0] = 1; next } ($1 in cmd) { n++ } END { print n + 0 }' - "$covers")

# run-clang-tidy takes regular expressions on the file names: one anchored name each.
patterns=()
for c in "${commands[@]}"; do
  patterns+=("^$(printf '%s' "$c" | sed 's/[.[*^$()+?{}|]/\\&/g')\$")
done

log=build/tidy/clang-tidy.log
start=$(date +%s)
status=0
run-clang-tidy -p build/tidy -j "${TIDY_JOBS:-$(nproc)}" -quiet "${patterns[@]}" >"$log" 2>&1 ||
  status=$?
# The findings, each once (a header's finding shows in every batch that includes
# it), with headers named by their place in src/ rather than their include link.
sed -e 's/\x1b\[[0-9;]*m//g' -e "s|^$root/build/tidy/layers/[^/]*/|$root/src/|" "$log" |
  grep -E '(warning|error): ' | sort -u || true
echo "tidy: $sources files in $(grep -c '^clang-tidy' "$log") runs in $(($(date +%s) - start)) s (log: $log)"
exit "$status"
