#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for SECONDS (default 300) on a corpus seeded
# from the repository's own files: scenes and prefabs, scenario scripts, the ads settings, and a store
# and a replay the game itself made. Inputs that crash are left in build/fuzz/crashes/; each one found
# is kept as a file in fuzz/corpus/NAME/, which every later run (and the test command's short run)
# replays first.
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
build="$root/build/fuzz"
jobs="$(nproc)"
[ "$jobs" -gt 6 ] && jobs=6

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKERBSIDE_FUZZ=ON -DKERBSIDE_BENCH=OFF -DKERBSIDE_UNITY="${KERBSIDE_UNITY:-OFF}" >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_scene_file fuzz_script fuzz_ads_settings fuzz_store_open \
  fuzz_replay_file fuzz_replay_link

work="$build/corpus"
crashes="$build/crashes"
mkdir -p "$crashes"
seed() {  # seed NAME FILE...
  local name="$1"; shift
  mkdir -p "$work/$name"
  for file in "$@"; do [ -f "$file" ] && cp "$file" "$work/$name/$(basename "$file")"; done
  [ -d "$root/fuzz/corpus/$name" ] && cp "$root/fuzz/corpus/$name/"* "$work/$name/" 2>/dev/null || true
}
seed scene_file "$root"/assets/scenes/*.json "$root"/assets/prefabs/*.json
seed script $(find "$root/tests/scenarios" "$root/tests/window" -name '*.scn*')
seed ads_settings "$root"/assets/*.json
# A store the game made: a short scenario run leaves a real database behind.
store_seed="$work/game-store.db"
if [ ! -f "$store_seed" ] && [ -x "$root/build/checked/kerbside" ]; then
  "$root/build/checked/kerbside" --headless --store "$store_seed" \
    --script "$root/tests/scenarios/results/level_complete_tally.scn" >/dev/null 2>&1 || true
fi
seed store_open "$store_seed"
# A replay the game recorded: the demo's drive.
replay_seed="$work/demo.replay"
if [ ! -f "$replay_seed" ] && [ -x "$root/build/checked/kerbside" ]; then
  "$root/build/checked/kerbside" --demo --headless --record "$replay_seed" >/dev/null 2>&1 || true
fi
seed replay_file "$replay_seed"
# The same drive as a share link.
link_seed="$work/demo.link"
if [ ! -f "$link_seed" ] && [ -f "$replay_seed" ]; then
  "$root/build/checked/kerbside" --share-link "$replay_seed" >"$link_seed" 2>/dev/null || rm -f "$link_seed"
fi
seed replay_link "$link_seed"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
status=0
for name in scene_file script ads_settings store_open replay_file replay_link; do
  echo "== fuzz_$name for ${seconds}s"
  if ! "$build/fuzz/fuzz_$name" "$work/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -artifact_prefix="$crashes/$name-" -print_final_stats=1 2>"$build/fuzz_$name.log"; then
    echo "fuzz_$name found a crash: $(ls "$crashes"/"$name"-* 2>/dev/null | head -1)"
    tail -40 "$build/fuzz_$name.log"
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz_$name.log" | tr '\n' ' '
  echo
done
exit $status
