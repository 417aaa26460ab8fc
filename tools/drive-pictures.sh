#!/usr/bin/env bash
# Takes the pictures of docs/drive.md in a window (Xvfb, software OpenGL) at one window size:
# each level's light and weather at its start, each district (one with the beacon seen from afar), the
# route on the mini-map and the instruments while driving, the bay of level 3's pick-up after the
# autopilot's drive there, the street furniture and sky from level 1's start turned about, the
# chase camera beside a facade, the bay guide and the way back past a stop, a beacon at night in
# rain, and the level selection's tiles. The pictures stay in OUT_DIR; after a change to the city's
# look, tools/doc-picture.sh makes from them the small copies docs/drive.md shows.
# Usage: tools/drive-pictures.sh [BUILD_DIR] [OUT_DIR] [WxH]
#        (defaults: build/checked, build/drive-pictures, 1280x720)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/checked}"
out="${2:-$root/build/drive-pictures}"
size="${3:-1280x720}"
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "drive-pictures: size must be WxH, not $size"; exit 2; }
source "$root/tools/window-pictures.sh"
window_pictures_setup drive-pictures "$build" "$out"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT

{
  printf 'consent status 3\nads default interstitial no-fill\nboot\nwait 2\n'
  # The light and air of each level that has its own (noon is the rest's).
  for n in 3 5 6 8 10 11 13 14 15; do
    level_start "$n"
    printf 'screenshot %s/drive-level-%02d.png\n' "$out" "$n"
  done
  # The districts, each where both kerbs are its own: the old town where level 1 starts (past
  # its help page), the gardens at level 4's pick-up, the docks at level 7's, downtown where
  # level 9 starts.
  level_start 1
  printf 'press LevelManager.HelpOkBtn\nwait 0.5\nscreenshot %s/drive-district-oldtown.png\n' "$out"
  printf 'turn LevelManager.Buses[0] 150\nwait 1.5\nscreenshot %s/drive-street.png\n' "$out"
  level_start 3
  printf 'drive-to @PickUpStop 120\nwait 1\nscreenshot %s/drive-bay.png\n' "$out"
  level_start 4
  printf 'drive-to @PickUpStop 120\nwait 1\nscreenshot %s/drive-district-gardens.png\n' "$out"
  level_start 7
  printf 'drive-to @PickUpStop 120\nwait 1\nscreenshot %s/drive-district-docks.png\n' "$out"
  # Downtown, with the pick-up's beacon 190 m off showing through a tower.
  level_start 9
  printf 'screenshot %s/drive-district-downtown.png\n' "$out"
  # Under way: the route on the map and the instruments (speed, gear, the way to the stop and
  # its next turn).
  level_start 12
  printf 'input w down\nwait 4\nscreenshot %s/drive-instruments.png\ninput w up\n' "$out"
  # The chase camera beside a facade: level 1's bus driven across its street into the house
  # opposite, backed off, turned along the facade and driven on along the pavement beside it.
  level_start 1
  printf 'press LevelManager.HelpOkBtn\nturn @CityBus(Clone) 90\nwait 1\ninput up down\nwait 4\ninput up up\nwait 2\n'
  printf 'input down down\nwait 1.5\ninput down up\nwait 2\nturn @CityBus(Clone) -70\nwait 1\n'
  printf 'input up down\nwait 3\ninput up up\nwait 3\nscreenshot %s/drive-camera-beside-wall.png\n' "$out"
  # The bay guide: level 1's pick-up with the minibus pulled in a metre short of the kerb (the HUD
  # says how far), then driven on past the stop (TURN BACK and the way back on the map) and turned
  # round (the chevrons on the road back); level 14's pick-up beacon from its start, at night in the
  # rain.
  level_start 1
  printf 'press LevelManager.HelpOkBtn\ndrive-to @PickUpStop 120\nshift LevelManager.Buses[0] -1 -3\nwait 1\n'
  printf 'screenshot %s/drive-bay-guide.png\n' "$out"
  printf 'shift LevelManager.Buses[0] -3.4 63\nwait 1\nscreenshot %s/drive-turn-back.png\n' "$out"
  printf 'turn LevelManager.Buses[0] 180\nshift LevelManager.Buses[0] 3 0\nwait 1.5\nscreenshot %s/drive-way-back.png\n' "$out"
  level_start 14
  printf 'screenshot %s/drive-beacon-night-rain.png\n' "$out"
  # The level selection, the first levels played.
  printf 'store set TotalLevelsUnlocked 11\nstore set Stars1 3\nstore set Stars2 2\nstore set Stars5 1\n'
  printf 'load LevelSelection\nwait 2\nscreenshot %s/drive-level-selection.png\n' "$out"
} >"$script"

in_window "$size" --script "$script"
echo "drive-pictures: $(ls "$out" | wc -l) pictures in $out"
