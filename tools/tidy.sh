#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source of src/, tests/
# and bench/, in parallel, with the compile commands of the tidy preset (plain
# per-file commands: no jumbo batches, no precompiled headers). Exits non-zero on
# any bugprone or performance finding.
#   tools/tidy.sh               every file
#   tools/tidy.sh REGEX         only the files whose path matches REGEX
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset tidy >/dev/null
files=${1:-'/(src|tests|bench)/'}
jobs=$(nproc)
log=build/tidy/clang-tidy.log
start=$(date +%s)
status=0
run-clang-tidy -p build/tidy -j "$jobs" -quiet "$files" >"$log" 2>&1 || status=$?
# Only the findings, each once (a header's finding shows in every file that includes it).
grep -E '(warning|error): ' "$log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u || true
echo "tidy: $(grep -c '^clang-tidy' "$log") files in $(($(date +%s) - start)) s (log: $log)"
exit "$status"
