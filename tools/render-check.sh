#!/usr/bin/env bash
# Renders every scene in both GL paths (OpenGL 3.3 core and OpenGL ES 3.0) under Xvfb's software
# renderer, saves each scene's first settled frame, and checks that every picture has content.
# Usage: tools/render-check.sh [BUILD_DIR] [OUT_DIR]    (defaults: build/release, build/render-check)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
out="${2:-$root/build/render-check}"
game="$build/kerbside"
[ -x "$game" ] || { echo "render-check: no game at $game (build it first)"; exit 2; }

# One script visits every scene: consent already given and no interstitial, so that neither
# covers the scene it is there to show (the ads get their own screenshots at the end).
script="$out/every-scene.scn"
mkdir -p "$out"
{
  echo "consent status 3"
  echo "ads default interstitial no-fill"
  echo "boot"
  echo "wait 3.5"
  for scene in "$root"/assets/scenes/*.json; do
    name="$(basename "$scene" .json)"
    [ "$name" = Startup ] && continue
    echo "load $name"
    echo "wait 3.5"
  done
} >"$script"

status=0
for path in core gles; do
  dir="$out/$path"
  rm -rf "$dir" && mkdir -p "$dir"
  flag=()
  [ "$path" = gles ] && flag=(--gles)
  echo "== $path"
  if ! xvfb-run -a -s "-screen 0 1280x720x24" "$game" --script "$script" "${flag[@]}" --screenshot-dir "$dir" \
      >"$dir/run.log" 2>&1; then
    echo "render-check: the $path run failed:"; tail -20 "$dir/run.log"; status=1
  fi
  shots=("$dir"/*.png)
  expected=$(ls "$root"/assets/scenes/*.json | wc -l)
  if [ "${#shots[@]}" -lt "$expected" ]; then
    echo "render-check: $path saved ${#shots[@]} of $expected scenes"; status=1
  fi
  python3 "$root/tools/png-has-content.py" "${shots[@]}" || status=1
done
exit $status
