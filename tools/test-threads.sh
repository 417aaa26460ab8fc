#!/usr/bin/env bash
# The thread tests under ThreadSanitizer: the local ads SDK raises its callbacks on its own thread and
# scene loads are read on a worker, so their unit tests (the ads flood among them) and the ads scenarios
# run in a separate TSan build, and any race report fails the run.
# Usage: tools/test-threads.sh [BUILD_DIR]   (default: build/threads)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/threads}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERBSIDE_TSAN=ON -DKERBSIDE_WERROR=ON -DKERBSIDE_BENCH=OFF \
  -DKERBSIDE_UNITY="${KERBSIDE_UNITY:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target kerbside_thread_tests kerbside

# halt_on_error: the first race ends the process with TSan's exit code, so nothing passes by accident.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"

"$build/kerbside_thread_tests" --gtest_filter='AdsFloodTest.*:AdsimThreadTest.*:LocalMobileAdsTest.*:DoubleTextTest.*:SceneFileTest.Async*'

status=0
for script in "$root"/tests/scenarios/ads/*.scn; do
    if ! "$build/kerbside" --headless --script "$script"; then
        echo "test-threads: $(basename "$script") failed" >&2
        status=1
    fi
done
exit $status
