#!/usr/bin/env bash
# Takes the gallery of docs/gallery.md: every screen of the game, with its pages and the ad SDK's
# consent form, at two screen shapes (a 19.5:9 phone and a 4:3 tablet, small so the pictures stay
# light), under Xvfb; and the pictures of docs/vehicles.md at the same shapes: every bus on the vehicle
# shop's stage, and a level's bus at the pick-up stop, its door open, and boarding. Run it after a
# change to the look and commit the pictures with it.
# Usage: tools/gallery.sh [BUILD_DIR]    (default: build/checked)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/checked}"
[ -x "$build/kerbside" ] || { echo "gallery: no game at $build/kerbside (build it first)"; exit 2; }
game="$(cd "$build" && pwd)/kerbside"
out="$root/docs/gallery"
shapes=(phone-19.5x9=1170x540 tablet-4x3=960x720)

script="$(mktemp)" upright="$(mktemp)" buses="$(mktemp)"
trap 'rm -f "$script" "$upright" "$buses"' EXIT
printf '%s\n' "consent status 3" "ads default interstitial no-fill" "boot" "wait 3.5" "screenshot upright.png" >"$upright"
cat >"$script" <<'EOF'
ads default interstitial no-fill
boot
wait 0.5
screenshot 01-consent-form.png
touch 0 250 -190 down
touch 0 250 -190 up
frames 2
screenshot 02-consent-choices.png
touch 0 250 -300 down
touch 0 250 -300 up
wait 3.5
screenshot 03-menu.png
back
frames 2
screenshot 04-menu-quit-question.png
back
store set TotalLevelsUnlocked 4
store set coins 1200
load LevelSelection
wait 1.5
screenshot 05-level-selection.png
load BusSelection
wait 1.5
screenshot 06-bus-selection.png
press BusSelection.NextBtn
frames 2
screenshot 07-bus-selection-locked.png
load VehicleSelection
wait 1.5
screenshot 08-vehicle-shop.png
press CarSelectionHandler.NextBtnClicked
frames 2
screenshot 09-vehicle-shop-buy.png
load Settings
wait 1.5
screenshot 10-settings.png
store set CurrentLevel 1
load MainGameScene
wait 1.5
screenshot 11-level-help.png
press LevelManager.HelpOkBtn
wait 1
screenshot 12-level.png
press LevelManager.Pause
frames 2
screenshot 13-pause-page.png
press LevelManager.Resume
load LevelComplete
wait 3.5
screenshot 14-level-complete.png
load LevelFail
wait 2
screenshot 15-level-fail.png
EOF

{
  printf '%s\n' "consent status 3" "ads default interstitial no-fill" "ads default banner no-fill" "boot" "wait 2" \
    "store set coins 100000" "load VehicleSelection"
  # Each bus two and a half seconds into its turn: three-quarters on, its door side and its front.
  names=(minibus city-bus school-bus double-decker coach)
  for i in "${!names[@]}"; do
    [ "$i" -gt 0 ] && echo "press CarSelectionHandler.NextBtnClicked"
    printf '%s\n' "wait 2.5" "screenshot $((i + 1))-${names[$i]}.png"
  done
  # The passengers' door swings out as the bus draws into the pick-up stop; while they board, the
  # camera looks from the kerb side.
  printf '%s\n' "store set CurrentLevel 2" "set GameEnums.currentVehicleNum 1" "load MainGameScene" "frames 2" \
    "drive-to @PickUpStop 120" "wait 1" "screenshot 6-door-open-at-the-stop.png" \
    "press HudBusControls.ParkButtonAction" "wait 1.5" "screenshot 7-boarding.png"
} >"$buses"

for entry in "${shapes[@]}"; do
  shape="${entry%%=*}" size="${entry#*=}"
  mkdir -p "$out/$shape" "$root/docs/vehicles/$shape"
  echo "== $shape ($size)"
  (cd "$out/$shape" && xvfb-run -a -s "-screen 0 ${size}x24" "$game" --script "$script" --size "$size")
  (cd "$root/docs/vehicles/$shape" && xvfb-run -a -s "-screen 0 ${size}x24" "$game" --script "$buses" --size "$size")
done
# Upright, every screen asks to be turned; one picture says so.
(cd "$out" && xvfb-run -a -s "-screen 0 540x1170x24" "$game" --size 540x1170 --script "$upright")
echo "gallery: pictures in $out"
