#!/usr/bin/env bash
# Builds the game (installing what it needs first, and nothing for the tests) and runs it. Extra
# arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh" play
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DKERBSIDE_BENCH=OFF -DKERBSIDE_UNIT_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target kerbside -j"$(nproc)"
exec "$root/build/release/kerbside" "$@"
