#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/, and fails on any
# finding. It reads the compile commands of a configured build (default build/debug).
# Usage: tools/check-tidy.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/debug}"
[ -f "$build/compile_commands.json" ] ||
  { echo "check-tidy: no compile_commands.json in $build (configure it first)"; exit 2; }
tidy="$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)"
[ -n "$tidy" ] || { echo "check-tidy: run-clang-tidy is missing (tools/install-deps.sh installs it)"; exit 2; }

# Findings are errors (.clang-tidy's WarningsAsErrors); the summary counts of suppressed system-header
# warnings are dropped, so that what is left is the findings alone.
log="$build/clang-tidy.log"
if "$tidy" -p "$build" -quiet -j "$(nproc)" "$root/src/" >"$log" 2>&1; then
  echo "clang-tidy: no findings in src/"
  exit 0
fi
sed -E 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE '^(clang-tidy|[0-9]+ warnings( and [0-9]+ errors?)? generated|Suppressed [0-9]+ warnings|Use -header-filter|Use -system-headers)' | head -200
echo "clang-tidy: findings in src/ (the whole log: $log)"
exit 1
