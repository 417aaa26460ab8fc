#!/usr/bin/env bash
# Window benchmarks under Xvfb (1280x720 unless --size says otherwise) with Mesa's llvmpipe, pinned to 2 cores:
#   - a level with traffic (help page closed, bus at its start) and the menu, drawn as fast as they go (a scripted window run: each
#     frame is 1/60 s of game time, nothing waits for the clock): frames per second and CPU ms/frame,
#     from the difference between a short and a long run, so start-up does not count;
#   - the real window mode idling at the menu (frame cap): CPU use, and peak memory;
#   - start-up: process start to the first drawn frame and to the interactive main menu.
# Usage: bench/window_bench.sh [BUILD_DIR] [--gles] [--size WxH]
#   e.g. bench/window_bench.sh build/release --gles --size 1920x1080
# LEVEL=N picks the level driven (default: the store's, level 1), e.g. LEVEL=14 for night and rain;
# COCKPIT=1 holds the level in the cockpit view (the cab's interior and its two mirrors).
# SCALE=N stores settings.worldScale N for the scripted runs (50-100 fixes the 3D view's scale,
# 1 makes it adaptive), QUALITY=N settings.graphicsQuality (0 low, 1 medium, 2 high).
# CORES=LIST pins to other cores than 0,1 (e.g. CORES=12,13 while others bench on 0 and 1).
# IDLE_ONLY=1 measures only the window mode at the menu (idle CPU, peak memory, start-up).
# SETTLE=N starts the idle count N s after start (default 5; the menu slows its street after ~12 s still).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
gl_flags=()
size=1280x720
while [ $# -gt 0 ]; do
  case "$1" in
    --gles) gl_flags+=(--gles) ;;
    --size) size="${2:?--size needs WxH}"; shift ;;
    -*) echo "window_bench: unknown option $1"; exit 2 ;;
    *) build="$1" ;;
  esac
  shift
done
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "window_bench: --size wants WxH, got $size"; exit 2; }
game_flags=("${gl_flags[@]}" --size "$size")
game="$build/kerbside"
[ -x "$game" ] || { echo "window_bench: no game at $game"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pin=(taskset -c "${CORES:-0,1}")
xvfb=(xvfb-run -a -s "-screen 0 ${size}x24")

# A scene held for SECONDS after a 2-second settle, in a scripted window run.
scene_script() {
  local scene="$1" seconds="$2"
  {
    echo "consent status 3"
    echo "ads default interstitial no-fill"
    echo "boot"
    echo "wait 2"
    [ -n "${LEVEL:-}" ] && echo "store set CurrentLevel $LEVEL"
    [ -n "${SCALE:-}" ] && echo "store set settings.worldScale $SCALE"
    [ -n "${QUALITY:-}" ] && echo "store set settings.graphicsQuality $QUALITY"
    [ "$scene" = Menu ] || { echo "load $scene"; echo "wait 2"; }
    # In the level: the help page (level 1 only) closed, the countdown and the traffic running.
    [ "$scene" = MainGameScene ] && [ "${LEVEL:-1}" = 1 ] && echo "press LevelManager.HelpOkBtn"
    [ "$scene" = MainGameScene ] && [ -n "${COCKPIT:-}" ] && { echo "key c down"; echo "key c up"; }
    echo "wait $seconds"
  } >"$work/$scene-$seconds.scn"
  echo "$work/$scene-$seconds.scn"
}

# The game's own memory (anonymous and shared: heap, stacks, buffers, not the libraries' code), in
# kB, sampled every 0.2 s while the game runs the script $1; the
# largest sample goes to $work/own.
sample_own_memory() {
  local script="$1" pid="" most=0 now
  for _ in $(seq 100); do
    pid=$(pgrep -n -f "^$game --trace --script $script" || true)
    [ -n "$pid" ] && break
    sleep 0.05
  done
  while [ -n "$pid" ] && now=$(awk '/RssAnon|RssShmem/ {sum += $2} END {print sum}' "/proc/$pid/status" 2>/dev/null) &&
    [ -n "$now" ]; do
    [ "$now" -gt "$most" ] && most=$now
    sleep 0.2
  done
  echo "$most" >"$work/own"
}

# Prints "WALL CPU PEAK_KB" of one scripted run; the game's own memory at its largest goes to $work/own.
timed_run() {
  sample_own_memory "$1" &
  local sampler=$!
  "${xvfb[@]}" /usr/bin/time -f "%e %U %S %M" -o "$work/time" "${pin[@]}" "$game" --trace --script "$1" \
    "${game_flags[@]}" >"$work/run.log" 2>&1
  wait "$sampler"
  awk '{printf "%s %.3f %s\n", $1, $2 + $3, $4}' "$work/time"
}

throughput() {
  local scene="$1" short long frames=600
  short=$(timed_run "$(scene_script "$scene" 0)")
  long=$(timed_run "$(scene_script "$scene" 10)")
  awk -v s="$short" -v l="$long" -v n=$frames -v name="$scene" 'BEGIN {
    split(s, a, " "); split(l, b, " ");
    wall = b[1] - a[1]; cpu = b[2] - a[2];
    printf "%-16s %6.1f fps   %6.2f ms wall/frame   %6.2f ms CPU/frame (all threads)\n", name, n / wall, 1000 * wall / n, 1000 * cpu / n }'
  echo "$scene, long run: peak memory (VmHWM) $(("${long##* }" / 1024)) MB, of it the game's own at most $(($(cat "$work/own") / 1024)) MB"
}

gl_name="OpenGL 3.3 core"
[ ${#gl_flags[@]} -gt 0 ] && gl_name="OpenGL ES 3.0"
if [ -z "${IDLE_ONLY:-}" ]; then
  echo "== uncapped scripted window runs, $size, taskset -c ${CORES:-0,1}, $gl_name, load $(cut -d' ' -f1-3 /proc/loadavg)"
  throughput MainGameScene
  # The 3D view's scale at the end of the long level run (the game logs each change).
  scale=$(grep -o "3D view at [0-9]* %" "$work/run.log" | tail -1 || true)
  echo "3D view in the level: ${scale:-no change logged: the starting scale (100 %, or what SCALE or QUALITY set)}"
  throughput Menu
fi

echo "== the window mode at the menu (frame cap), $size, taskset -c ${CORES:-0,1}, $gl_name, load $(cut -d' ' -f1-3 /proc/loadavg)"
log="$work/window.log"
"${xvfb[@]}" "${pin[@]}" "$game" --store "$work/player.db" "${game_flags[@]}" >"$log" 2>&1 &
runner=$!
pid=""
for _ in $(seq 50); do
  pid=$(pgrep -P "$runner" -f "xvfb-run|Xvfb" >/dev/null; pgrep -n -f "^$game --store $work/player.db" || true)
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "window_bench: the game did not start"; cat "$log"; exit 1; }
ticks=$(getconf CLK_TCK)
cpu_at() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep "${SETTLE:-5}"
before=$(cpu_at)
sleep 10
after=$(cpu_at)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
# What of it is the game's own (heap, stacks, buffers) rather than shared library code such as
# Mesa's LLVM, which every OpenGL program on the machine maps.
private=$(awk '/RssAnon|RssShmem/ {sum += $2} END {print sum}' "/proc/$pid/status")
kill "$pid"
wait "$runner" 2>/dev/null || true
awk -v b="$before" -v a="$after" -v t="$ticks" 'BEGIN { printf "idle at the menu: %.1f %% of one core\n", 100 * (a - b) / t / 10 }'
echo "peak memory (VmHWM): $((peak / 1024)) MB, of it the game's own at the menu: $((private / 1024)) MB"
floor_program="$build/kerbside_gl_floor"
if [ -x "$floor_program" ]; then
  floor=$("${xvfb[@]}" "${pin[@]}" "$floor_program" | awk '/VmHWM/ {print $2}')
  echo "an empty OpenGL 3.3 window's peak memory on this machine: $((floor / 1024)) MB"
fi
grep -o "first frame .* after start" "$log" | sed 's/^/start-up: /'
grep -o "main menu interactive .* after start" "$log" | sed 's/^/start-up: /'
