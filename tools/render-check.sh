#!/usr/bin/env bash
# Renders every scene in both GL paths (OpenGL 3.3 core and OpenGL ES 3.0) under Xvfb's software
# renderer at every screen shape a phone has (16:9, 19.5:9, 21:9 and 4:3 landscape, 9:19.5
# portrait), saves each scene's first settled frame, and checks that every picture has content,
# that the layout keeps its rules on every shape (text fits its box, nothing off screen or out of
# the safe area, nothing pressable near the banner, every control a thumb's size each way: the
# game's own --layout-check), and, at 16:9, that the text of every scene with text shows. The
# 19.5:9 shape is a phone's own density (420 pixels an inch, --dpi), so the controls there are laid
# out grown for thumbs as on a phone.
# Usage: tools/render-check.sh [BUILD_DIR] [OUT_DIR]    (defaults: build/release, build/render-check)
# RENDER_CHECK_SHAPES and RENDER_CHECK_PATHS pick some of the shapes and GL paths, so that ctest can run
# the check as several tests side by side, each well within its time limit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
out="${2:-$root/build/render-check}"
[ -x "$build/kerbside" ] || { echo "render-check: no game at $build/kerbside (build it first)"; exit 2; }
game="$(cd "$build" && pwd)/kerbside"
shopt -s nullglob

# name=size[@dpi] of each screen shape; the first is the one whose text is compared with and without.
# RENDER_CHECK_SHAPES="16x9 21x9" checks only those (a sanitized build, several times slower).
shapes=()
all_shapes=(16x9=1920x1080 19.5x9=2340x1080@420 21x9=2520x1080 4x3=1440x1080 9x19.5=1080x2340)
text_shape="${all_shapes[0]%%=*}"
for entry in "${all_shapes[@]}"; do
  case " ${RENDER_CHECK_SHAPES:-${entry%%=*}} " in *" ${entry%%=*} "*) shapes+=("$entry") ;; esac
done
paths=()
for path in core gles; do
  case " ${RENDER_CHECK_PATHS:-$path} " in *" $path "*) paths+=("$path") ;; esac
done
[ ${#shapes[@]} -gt 0 ] && [ ${#paths[@]} -gt 0 ] ||
  { echo "render-check: no shape of \"${RENDER_CHECK_SHAPES:-}\" in no path of \"${RENDER_CHECK_PATHS:-}\""; exit 2; }

# One script visits every scene: consent already given, no interstitial and no banner, so that
# nothing covers the scene it is there to show (the window tour shows the ads). The pages that open
# over a screen (the level's pause page, the menu's quit question, the settings' reset question) are
# shot too. At 16:9 each scene is also shot with its text and without it, in text/.
mkdir -p "$out"
out="$(cd "$out" && pwd)"
# The scenes that have no text of their own.
textless=" PhysicsTestTrack "
write_script() {
  local with_text="$1"
  echo "consent status 3"
  echo "ads default interstitial no-fill"
  echo "ads default banner no-fill"
  echo "boot"
  echo "wait 3.5"
  for scene in "$root"/assets/scenes/*.json; do
    name="$(basename "$scene" .json)"
    [ "$name" = Startup ] && continue
    [ "$name" = MainGameScene ] && echo "store set CurrentLevel 2"
    echo "load $name"
    echo "wait 3.5"
    case "$name" in
      MainGameScene) printf '%s\n' "call LevelManager.Pause" "frames 2" "screenshot pages/$name-paused.png" \
                       "call LevelManager.Resume" ;;
      Menu) printf '%s\n' "back" "frames 2" "screenshot pages/$name-quit.png" "back" ;;
      Settings) printf '%s\n' "press ProgressReset.AskReset" "frames 2" "screenshot pages/$name-reset.png" \
                  "back" ;;
    esac
    [ "$with_text" = yes ] || continue
    case "$textless" in *" $name "*) continue ;; esac
    echo "screenshot text/$name.png"
    echo "window text off"
    echo "frames 2"
    echo "screenshot text/$name-no-text.png"
    echo "window text on"
    echo "frames 2"
  done
}
# Checks running side by side share the scripts: each writes them whole under another name first.
for with_text in yes no; do
  script="$out/every-scene.scn"
  [ "$with_text" = yes ] && script="$out/every-scene-with-text.scn"
  draft="$(mktemp "$script.XXXXXX")"
  write_script "$with_text" >"$draft"
  mv -f "$draft" "$script"
done

# One shape in one GL path: the run, then its checks. Prints what failed; returns 1 then.
check_shape() {
  local path="$1" shape="$2" size="$3" first="$4"
  local dir="$out/$path/$shape" flag=() script="$out/every-scene.scn" status=0
  rm -rf "$dir" && mkdir -p "$dir/text" "$dir/pages"
  [ "$path" = gles ] && flag=(--gles)
  [ "$size" != "${size%@*}" ] && flag+=(--dpi "${size#*@}") && size="${size%@*}"
  [ "$first" = yes ] && script="$out/every-scene-with-text.scn"
  if ! (cd "$dir" && "$root/tools/xvfb.sh" "$size" "$game" --script "$script" "${flag[@]}" \
      --size "$size" --layout-check --trace --screenshot-dir "$dir" >"$dir/run.log" 2>&1); then
    echo "render-check: the $path run at $shape failed:"; grep -v '^\[debug\]' "$dir/run.log" | tail -20; status=1
  fi
  local shots=("$dir"/*.png) expected
  expected=$(ls "$root"/assets/scenes/*.json | wc -l)
  if [ "${#shots[@]}" -lt "$expected" ]; then
    echo "render-check: $path at $shape saved ${#shots[@]} of $expected scenes"; status=1
  fi
  python3 "$root/tools/png-has-content.py" "${shots[@]}" "$dir"/pages/*.png || status=1
  if grep -q 'layout: ' "$dir/run.log"; then
    echo "render-check: $path at $shape breaks the layout rules:"; grep 'layout: ' "$dir/run.log"; status=1
  fi
  if [ "$first" = yes ]; then
    local pairs=()
    for shot in "$dir"/text/*-no-text.png; do pairs+=("${shot%-no-text.png}.png" "$shot"); done
    python3 "$root/tools/text-shows.py" "${pairs[@]}" || status=1
  fi
  return $status
}

# The GL paths of a shape run side by side; the shapes one after the other.
status=0
for entry in "${shapes[@]}"; do
  shape="${entry%%=*}" size="${entry#*=}"
  first=no
  [ "$shape" = "$text_shape" ] && first=yes
  echo "== $shape ($size)"
  runs=()
  for path in "${paths[@]}"; do
    check_shape "$path" "$shape" "$size" "$first" >"$out/$path-$shape.txt" 2>&1 &
    runs+=($!)
  done
  for run in "${runs[@]}"; do wait "$run" || status=1; done
  for path in "${paths[@]}"; do cat "$out/$path-$shape.txt"; done
done
exit $status
