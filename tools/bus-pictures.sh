#!/usr/bin/env bash
# The pictures of how a bus looks, in a window (Xvfb, software OpenGL) at one window size: level 1's
# bus from behind at its start (the chase camera), the bus from its kerb side turned across its
# street, level 14's bus at night in the rain, and, for comparison, Trigger Rally's race (Debian's
# trigger-rally, a different game, installed here for this picture only) at the same size and with
# the same driver, beside level 1's start. The pictures stay in OUT_DIR; tools/doc-picture.sh makes
# the small copies docs/vehicles.md shows.
# Usage: tools/bus-pictures.sh [BUILD_DIR] [OUT_DIR] [WxH]
#        (defaults: build/checked, build/bus-pictures, 1280x720)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/checked}"
out="${2:-$root/build/bus-pictures}"
size="${3:-1280x720}"
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "bus-pictures: size must be WxH, not $size"; exit 2; }
[ -x "$build/kerbside" ] || { echo "bus-pictures: no game at $build/kerbside (build it first)"; exit 2; }
"$root/tools/install-deps.sh" pictures
game="$(cd "$build" && pwd)/kerbside"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
width="${size%x*}" height="${size#*x}"

{
  printf 'consent status 3\nads default interstitial no-fill\nboot\nwait 2\n'
  printf 'store set CurrentLevel 1\nrandom next 300\nload MainGameScene\nframes 2\nwait 1.5\n'
  printf 'press LevelManager.HelpOkBtn\nwait 1\nscreenshot %s/bus-behind.png\n' "$out"
  printf 'turn LevelManager.Buses[0] 60\nwait 0.3\nscreenshot %s/bus-side.png\n' "$out"
  printf 'store set CurrentLevel 14\nrandom next 300\nload MainGameScene\nframes 2\nwait 1.5\n'
  printf 'screenshot %s/bus-night-rain.png\n' "$out"
} >"$work/kerbside.scn"
xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$game" --size "$size" --script "$work/kerbside.scn" >/dev/null

# Trigger Rally: its window at the same size (its own settings in a scratch home, no sound
# device), its first single race (Aegyptian, the first car) started from its menus by the mouse,
# at the countdown.
dpkg-query -W -f='${Status}' trigger-rally 2>/dev/null | grep -q "install ok installed" ||
  apt-get install -y trigger-rally xdotool >/dev/null
mkdir -p "$work/home/.trigger-rally"
sed -e "s/width=\"[0-9]*\"/width=\"$width\"/" -e "s/height=\"[0-9]*\"/height=\"$height\"/" \
  /etc/trigger-rally.config.defs >"$work/home/.trigger-rally/trigger-rally.config"
# The menus' items where they stand in a 1280x720 window, as shares of its size.
HOME="$work/home" ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
  at() { xdotool mousemove "$(($1 * $3 / 1280))" "$(($2 * $4 / 720))" click 1; sleep "$5"; }
  /usr/games/trigger-rally >/dev/null 2>&1 &
  game=$!
  sleep 12
  at 640 417 "$2" "$3" 3   # single race
  at 370 205 "$2" "$3" 4   # the first race
  at 1045 680 "$2" "$3" 12 # race: the car selection
  xdotool key Return
  sleep 15
  import -window root "$1"
  kill "$game"' _ "$out/trigger-rally.png" "$width" "$height"
convert "$out/bus-behind.png" "$out/trigger-rally.png" +append "$out/side-by-side.png"
echo "bus-pictures: $(ls "$out" | wc -l) pictures in $out"
