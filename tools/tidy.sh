#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) in parallel with the compile
# commands of the tidy preset (plain per-file commands: no jumbo batches, no
# precompiled headers). Exits non-zero on any bugprone or performance finding.
#   tools/tidy.sh          every file of src/ and bench/, and the files of tests/
#                          changed since the branch left main (all of tests/ when a
#                          test header changed): what CI runs
#   tools/tidy.sh --all    every file of src/, bench/ and tests/
# Headers are checked through the files that include them. TIDY_JOBS sets the
# number of parallel clang-tidy processes (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scope=${1:-}
case "$scope" in
  "" | --all) ;;
  *) echo "usage: tools/tidy.sh [--all]" >&2; exit 2 ;;
esac
bash tools/setup.sh
cmake --preset tidy >/dev/null

tests_regex='/tests/'
if [ "$scope" != "--all" ]; then
  base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)
  changed=()
  if [ -n "$base" ]; then
    mapfile -t changed < <(git diff --name-only "$base" -- tests/)
  fi
  if printf '%s\n' "${changed[@]}" | grep -q '\.h$'; then
    tests_regex='/tests/'
  else
    tests_regex=''
    for f in "${changed[@]}"; do
      case "$f" in *.cpp) tests_regex+="${tests_regex:+|}/$(printf '%s' "$f" | sed 's/[.]/[.]/g')\$" ;; esac
    done
  fi
fi
files="/(src|bench)/${tests_regex:+|$tests_regex}"

log=build/tidy/clang-tidy.log
start=$(date +%s)
status=0
run-clang-tidy -p build/tidy -j "${TIDY_JOBS:-$(nproc)}" -quiet "$files" >"$log" 2>&1 || status=$?
# The findings, each once (a header's finding shows in every file that includes it).
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error): ' | sort -u || true
echo "tidy: $(grep -c '^clang-tidy' "$log") files in $(($(date +%s) - start)) s (log: $log)"
exit "$status"
