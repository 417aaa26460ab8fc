#!/usr/bin/env bash
# Window benchmarks at 1280x720 under Xvfb with Mesa's llvmpipe, pinned to 2 cores:
#   - a level with traffic (help page closed, bus at its start) and the menu, drawn as fast as they go (a scripted window run: each
#     frame is 1/60 s of game time, nothing waits for the clock): frames per second and CPU ms/frame,
#     from the difference between a short and a long run, so start-up does not count;
#   - the real window mode idling at the menu (frame cap): CPU use, and peak memory;
#   - start-up: process start to the first drawn frame and to the interactive main menu.
# Usage: bench/window_bench.sh [BUILD_DIR] [GL_FLAG]   e.g. bench/window_bench.sh build/release --gles
# LEVEL=N picks the level driven (default: the store's, level 1), e.g. LEVEL=14 for night and rain;
# COCKPIT=1 holds the level in the cockpit view (the cab's interior and its two mirrors).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
gl_flag="${2:-}"
game="$build/kerbside"
[ -x "$game" ] || { echo "window_bench: no game at $game"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pin=(taskset -c 0,1)
xvfb=(xvfb-run -a -s "-screen 0 1280x720x24")

# A scene held for SECONDS after a 2-second settle, in a scripted window run.
scene_script() {
  local scene="$1" seconds="$2"
  {
    echo "consent status 3"
    echo "ads default interstitial no-fill"
    echo "boot"
    echo "wait 2"
    [ -n "${LEVEL:-}" ] && echo "store set CurrentLevel $LEVEL"
    [ "$scene" = Menu ] || { echo "load $scene"; echo "wait 2"; }
    # In the level: the help page (level 1 only) closed, the countdown and the traffic running.
    [ "$scene" = MainGameScene ] && [ "${LEVEL:-1}" = 1 ] && echo "press LevelManager.HelpOkBtn"
    [ "$scene" = MainGameScene ] && [ -n "${COCKPIT:-}" ] && { echo "key c down"; echo "key c up"; }
    echo "wait $seconds"
  } >"$work/$scene-$seconds.scn"
  echo "$work/$scene-$seconds.scn"
}

# Prints "WALL CPU" seconds of one scripted run.
timed_run() {
  "${xvfb[@]}" /usr/bin/time -f "%e %U %S" -o "$work/time" "${pin[@]}" "$game" --script "$1" $gl_flag \
    >/dev/null 2>&1
  awk '{printf "%s %.3f\n", $1, $2 + $3}' "$work/time"
}

throughput() {
  local scene="$1" short long frames=600
  short=$(timed_run "$(scene_script "$scene" 0)")
  long=$(timed_run "$(scene_script "$scene" 10)")
  awk -v s="$short" -v l="$long" -v n=$frames -v name="$scene" 'BEGIN {
    split(s, a, " "); split(l, b, " ");
    wall = b[1] - a[1]; cpu = b[2] - a[2];
    printf "%-16s %6.1f fps   %6.2f ms wall/frame   %6.2f ms CPU/frame (all threads)\n", name, n / wall, 1000 * wall / n, 1000 * cpu / n }'
}

echo "== uncapped scripted window runs, 1280x720, taskset -c 0,1 ${gl_flag:-(OpenGL 3.3 core)}"
throughput MainGameScene
throughput Menu

echo "== the window mode at the menu (frame cap), 1280x720, taskset -c 0,1"
log="$work/window.log"
"${xvfb[@]}" "${pin[@]}" "$game" --store "$work/player.db" $gl_flag >"$log" 2>&1 &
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
sleep 5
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
