#!/usr/bin/env bash
# Builds the game and runs every test (installing what it needs first). The quick checks come first,
# so that a slip shows in a few minutes: the layout and layer checks, then a Debug build's unit tests
# and scenario scripts, run under AddressSanitizer and UndefinedBehaviorSanitizer with the assertions
# on. Then the rest: clang-tidy over src/, the normal build's drawing checks (every scene in both GL
# paths, the window scripts), the drawing again in an optimised build under the two sanitizers, the
# ads tests under ThreadSanitizer, the browser build (its scenario scripts under node, and the page
# played in headless Chromium), a few seconds of each fuzzer and a short loop of killed writers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
started=$SECONDS
# Each stage line says the CPU time spent so far too (this shell's children's, user and system): on a
# shared machine it tells the cost better than the clock, and divided by the cores it gives the time.
# `times` must run in this shell, not in a command substitution's, whose children are none of these.
times_file="$(mktemp)"
trap 'rm -f "$times_file"' EXIT
stage() {
  times >"$times_file"
  local cpu
  cpu="$(awk 'NR == 2 { split($0, t, /[ms ]+/); printf "%.0f", t[1] * 60 + t[2] + t[3] * 60 + t[4] }' "$times_file")"
  echo "== $1 ($((SECONDS - started)) s in, $cpu CPU-s)"
}

"$root/tools/install-deps.sh" play test

configure_and_build() {
  local name="$1"; shift
  stage "$name build"
  cmake -S "$root" -B "$root/build/$name" "$@" >/dev/null
  cmake --build "$root/build/$name" -j"$jobs"
}
# run_tests NAME CTEST_ARGS...: the build's tests that the arguments pick.
run_tests() {
  local name="$1"; shift
  stage "$name tests"
  (cd "$root/build/$name" && ctest --output-on-failure -j"$jobs" --timeout 600 "$@" </dev/null)
}
# The tests that need a window: the quick stage leaves them to the normal build.
drawing='^(render-check|window)'
# Every build but the checked one compiles each layer's files in batches (KERBSIDE_UNITY, about half
# the CPU time); the checked build compiles each file alone, as a player's build does.
export KERBSIDE_UNITY=ON

stage "layout"
"$root/tools/check-format.sh"
stage "layers"
"$root/tools/check-layers.py"
# The unit tests and scripts run once, here: under the sanitizers, which a Debug build's own checks join.
configure_and_build debug -DCMAKE_BUILD_TYPE=Debug -DKERBSIDE_WERROR=ON -DKERBSIDE_SANITIZE=ON \
  -DKERBSIDE_BENCH=OFF -DKERBSIDE_UNITY=ON
run_tests debug -E "$drawing"
echo "== quick checks passed ($((SECONDS - started)) s); the rest follows"

stage "clang-tidy"
"$root/tools/check-tidy.sh" "$root/build/tidy"
# The unit tests ran in the Debug build, so the normal build leaves them out: it builds the game and
# the benchmarks, draws, and runs the scripts again as a player's optimised build runs them (the
# pinned physics must hold there too; they take about a CPU-minute).
configure_and_build checked -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERBSIDE_WERROR=ON -DKERBSIDE_BENCH=ON \
  -DKERBSIDE_UNIT_TESTS=OFF -DKERBSIDE_UNITY=OFF
run_tests checked
# The drawing under the sanitizers, where an optimised build keeps it within its time.
configure_and_build sanitized -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERBSIDE_WERROR=ON -DKERBSIDE_SANITIZE=ON \
  -DKERBSIDE_BENCH=OFF -DKERBSIDE_UNITY=ON -DKERBSIDE_UNIT_TESTS=OFF
run_tests sanitized -R "$drawing"
stage "threads build and ads tests"
"$root/tools/test-threads.sh" "$root/build/threads"
stage "web build and tests (scenario scripts under node, the page in headless Chromium)"
"$root/tools/build-web.sh" "$root/build/web"
(cd "$root/build/web" && ctest --output-on-failure -j"$jobs" --timeout 900 </dev/null)
stage "fuzzing, briefly (tools/fuzz.sh runs longer)"
"$root/tools/fuzz.sh" 5
stage "killed writers, short form (tools/kill-loop.py runs the full one)"
"$root/tools/kill-loop.py" 20 --game "$root/build/checked/kerbside"
echo "All test suites passed in $((SECONDS - started)) s."
