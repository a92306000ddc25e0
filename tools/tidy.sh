#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) in parallel with the compile
# commands of the tidy preset. Exits non-zero on any bugprone or performance
# finding, and when a source it should check is in no compile command.
#   tools/tidy.sh          every file of src/ and bench/, and the files of tests/
#                          changed since the branch left main (all of tests/ when a
#                          test header changed): what CI runs
#   tools/tidy.sh --all    every file of src/, bench/ and tests/
#   --no-cache             checks every file again, even those unchanged since a
#                          clean check (the full run; the cache is in the XDG
#                          cache folder, vantle/tidy)
# The tidy preset has the asan build's jumbo batches (and no precompiled
# headers): clang-tidy checks a batch file, which includes up to 8 sources, so
# the headers they share are parsed and matched once per batch instead of once
# per source; a finding still names the source (or header) it is in. A changed
# test is checked with the other tests of its batch. Headers are checked through
# the files that include them. TIDY_JOBS sets the number of parallel clang-tidy
# processes (default: the cores). The last line says passed or failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scope="" nocache=""
for arg in "$@"; do
  case "$arg" in
    --all) scope=--all ;;
    --no-cache) nocache=--no-cache ;;
    *) echo "usage: tools/tidy.sh [--all] [--no-cache]" >&2; exit 2 ;;
  esac
done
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
  echo "tidy: failed: sources outside the compile commands" >&2
  exit 1
fi
sources=$(printf '%s\n' "${commands[@]}" |
  awk -F'\t' 'NR == FNR { cmd[$0] = 1; next } ($1 in cmd) { n++ } END { print n + 0 }' - "$covers")

# clang-tidy on each command in parallel; a command whose preprocessed text and
# configuration are unchanged since a clean check is not checked again
# (tools/tidy_run.py keeps those results in the cache folder; --no-cache checks all).
echo "tidy: $sources sources in ${#commands[@]} compile commands"
printf '%s\n' "${commands[@]}" | python3 tools/tidy_run.py build/tidy "$root" $nocache
