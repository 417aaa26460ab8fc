# shellcheck shell=bash
# Sourced by the tools that take pictures of the game in a window (Xvfb, software OpenGL):
# tools/blockiness.sh, tools/drive-pictures.sh and tools/gallery.sh. It reads their BUILD_DIR and
# OUT_DIR arguments the one way they all take them.

# window_pictures_setup TOOL BUILD_DIR OUT_DIR: sets `game` (the built game, absolute) and `out` (the
# folder, made and absolute), installing Xvfb first if it is missing.
window_pictures_setup() {
  local tool="$1" build="$2"
  out="$3"
  [ -x "$build/kerbside" ] || { echo "$tool: no game at $build/kerbside (build it first)"; exit 2; }
  command -v xvfb-run >/dev/null || "$(dirname "${BASH_SOURCE[0]}")/install-deps.sh" pictures
  game="$(cd "$build" && pwd)/kerbside"
  mkdir -p "$out"
  out="$(cd "$out" && pwd)"
}

# in_window WxH ARGS...: the game in a virtual screen of that size, its window as large.
in_window() {
  local size="$1"; shift
  xvfb-run -a -s "-screen 0 ${size}x24" "$game" --size "$size" "$@"
}

# level_start N: the script lines that start level N as a player would, past its first second.
level_start() {
  printf 'store set CurrentLevel %d\nrandom next 300\nload MainGameScene\nframes 2\nwait 1.5\n' "$1"
}
