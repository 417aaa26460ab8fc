#!/usr/bin/env bash
# Builds the game and runs every test (installing what it needs first): the unit tests and
# scenario scripts in a normal build, again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the ads tests under ThreadSanitizer, the browser build (its scenario scripts under node, and the
# page played in headless Chromium), then a few seconds of each fuzzer and a short loop of killed
# writers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/tools/install-deps.sh" play test
echo "== layout"
"$root/tools/check-format.sh"
echo "== layers"
"$root/tools/check-layers.py"

run_suite() {
  local name="$1" filter="$2"; shift 2
  local dir="$root/build/$name"
  echo "== $name build"
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== $name tests"
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 600 ${filter:+-R "$filter"} </dev/null)
}

run_suite checked "" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERBSIDE_WERROR=ON -DKERBSIDE_BENCH=ON
run_suite sanitized "" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERBSIDE_WERROR=ON -DKERBSIDE_SANITIZE=ON -DKERBSIDE_BENCH=OFF
echo "== threads build and ads tests"
"$root/tools/test-threads.sh" "$root/build/threads"
echo "== web build and tests (scenario scripts under node, the page in headless Chromium)"
"$root/tools/build-web.sh" "$root/build/web"
(cd "$root/build/web" && ctest --output-on-failure -j"$jobs" --timeout 900 </dev/null)
echo "== fuzzing, briefly (tools/fuzz.sh runs longer)"
"$root/tools/fuzz.sh" 5
echo "== killed writers, short form (tools/kill-loop.py runs the full one)"
"$root/tools/kill-loop.py" 20 --game "$root/build/checked/kerbside"
echo "All test suites passed."
