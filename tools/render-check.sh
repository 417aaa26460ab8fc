#!/usr/bin/env bash
# Renders every scene in both GL paths (OpenGL 3.3 core and OpenGL ES 3.0) under Xvfb's software
# renderer, saves each scene's first settled frame, and checks that every picture has content and
# that the text of every scene with text shows.
# Usage: tools/render-check.sh [BUILD_DIR] [OUT_DIR]    (defaults: build/release, build/render-check)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
out="${2:-$root/build/render-check}"
game="$build/kerbside"
[ -x "$game" ] || { echo "render-check: no game at $game (build it first)"; exit 2; }

# One script visits every scene: consent already given, no interstitial and no banner, so that
# nothing covers the scene it is there to show (the window tour shows the ads). Each scene is also
# shot with its text and without it, in text/, to see that the text shows.
mkdir -p "$out"
out="$(cd "$out" && pwd)"
script="$out/every-scene.scn"
# The scenes that have no text of their own.
textless=" PhysicsTestTrack "
{
  echo "consent status 3"
  echo "ads default interstitial no-fill"
  echo "ads default banner no-fill"
  echo "boot"
  echo "wait 3.5"
  for scene in "$root"/assets/scenes/*.json; do
    name="$(basename "$scene" .json)"
    [ "$name" = Startup ] && continue
    echo "load $name"
    echo "wait 3.5"
    case "$textless" in *" $name "*) continue ;; esac
    echo "screenshot text/$name.png"
    echo "window text off"
    echo "frames 2"
    echo "screenshot text/$name-no-text.png"
    echo "window text on"
    echo "frames 2"
  done
} >"$script"

status=0
for path in core gles; do
  dir="$out/$path"
  rm -rf "$dir" && mkdir -p "$dir/text"
  flag=()
  [ "$path" = gles ] && flag=(--gles)
  echo "== $path"
  if ! (cd "$dir" && xvfb-run -a -s "-screen 0 1280x720x24" "$game" --script "$script" "${flag[@]}" \
      --screenshot-dir "$dir" >"$dir/run.log" 2>&1); then
    echo "render-check: the $path run failed:"; tail -20 "$dir/run.log"; status=1
  fi
  shots=("$dir"/*.png)
  expected=$(ls "$root"/assets/scenes/*.json | wc -l)
  if [ "${#shots[@]}" -lt "$expected" ]; then
    echo "render-check: $path saved ${#shots[@]} of $expected scenes"; status=1
  fi
  python3 "$root/tools/png-has-content.py" "${shots[@]}" || status=1
  pairs=()
  for shot in "$dir"/text/*-no-text.png; do pairs+=("${shot%-no-text.png}.png" "$shot"); done
  python3 "$root/tools/text-shows.py" "${pairs[@]}" || status=1
done
exit $status
