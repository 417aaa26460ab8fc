#!/usr/bin/env bash
# Takes the city pictures of docs/drive.md: each level's light and air at its start (levels 3, 5, 7,
# 8, 11, 13 and 14), the bay of level 3's pick-up stop after the autopilot's drive there, and the
# street furniture and sky seen from level 1's start turned about, in a 1280x720 window under
# Xvfb. Run it after a change to the city's look and commit the pictures with it.
# Usage: tools/drive-pictures.sh [BUILD_DIR]    (default: build/checked)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/checked}"
[ -x "$build/kerbside" ] || { echo "drive-pictures: no game at $build/kerbside (build it first)"; exit 2; }
game="$(cd "$build" && pwd)/kerbside"
out="$root/docs/images"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
{
  printf '%s\n' "consent status 3" "ads default interstitial no-fill" "boot" "wait 2"
  for level in 03 05 07 08 11 13 14; do
    printf '%s\n' "store set CurrentLevel $((10#$level))" "load MainGameScene" "wait 3" "screenshot drive-level-$level.png"
  done
  printf '%s\n' "store set CurrentLevel 1" "load MainGameScene" "wait 2" "press LevelManager.HelpOkBtn" \
    "turn LevelManager.Buses[0] 150" "wait 1.5" "screenshot drive-street.png"
  printf '%s\n' "store set CurrentLevel 3" "load MainGameScene" "wait 2" "drive-to @PickUpStop 120" "wait 1" \
    "screenshot drive-bay.png"
} >"$script"
(cd "$out" && xvfb-run -a -s "-screen 0 1280x720x24" "$game" --script "$script" >/dev/null)
echo "drive-pictures: written to $out"
