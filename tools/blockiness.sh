#!/usr/bin/env bash
# How blocky the game looks: screenshots of level 1 from its start (help page closed) at 1280x720
# and of the main menu at 1280x720 and 3840x2160, in a window (Xvfb, software OpenGL), each
# measured by tools/flat-blocks.py (the share of 4x4 blocks of one flat colour).
# Usage: tools/blockiness.sh [BUILD_DIR] [OUT_DIR]   (defaults: build/checked, build/blockiness)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/checked}"
out="${2:-$root/build/blockiness}"
source "$root/tools/window-pictures.sh"
window_pictures_setup blockiness "$build" "$out"
script="$(mktemp)"
trap 'rm -f "$script"' EXIT

# $1 the window size, $2 what is shown: menu or level.
shoot() {
  {
    printf 'consent status 3\nads default interstitial no-fill\nboot\nwait 3\n'
    if [ "$2" = level ]; then
      level_start 1
      printf 'press LevelManager.HelpOkBtn\nwait 1\n'
    fi
    printf 'screenshot %s/%s-%s.png\n' "$out" "$2" "$1"
  } >"$script"
  in_window "$1" --script "$script" >/dev/null
}

shoot 1280x720 level
shoot 1280x720 menu
shoot 3840x2160 menu
python3 "$root/tools/flat-blocks.py" "$out"/level-1280x720.png "$out"/menu-1280x720.png "$out"/menu-3840x2160.png
