#!/usr/bin/env bash
# Takes the gallery (docs/gallery.md): every screen of the game, with its pages and the ad SDK's
# consent form, at two screen shapes (a 19.5:9 phone and a 4:3 tablet), under Xvfb; and the buses
# (docs/vehicles.md) at the same shapes: every bus on the vehicle shop's stage, and a level's bus at
# the pick-up stop, its door open, and boarding. The pictures stay out of the repository: they go to
# OUT_DIR with index.html, a page that shows them side by side with what each is of.
# Usage: tools/gallery.sh [BUILD_DIR] [OUT_DIR]    (defaults: build/checked, build/gallery)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/checked}"
out="${2:-$root/build/gallery}"
source "$root/tools/window-pictures.sh"
window_pictures_setup gallery "$build" "$out"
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
  mkdir -p "$out/screens/$shape" "$out/vehicles/$shape"
  echo "== $shape ($size)"
  (cd "$out/screens/$shape" && in_window "$size" --script "$script")
  (cd "$out/vehicles/$shape" && in_window "$size" --script "$buses")
done
# Upright, every screen asks to be turned; one picture says so.
(cd "$out" && in_window 540x1170 --script "$upright")

# What each picture is of, by the name the scripts above give it.
captions=(
  "screens/01-consent-form|The ad SDK's consent form, first page"
  "screens/02-consent-choices|Its second page, behind \"Manage options\": a switch per purpose"
  "screens/03-menu|Main menu, over a live street where a bus and a car drive by"
  "screens/04-menu-quit-question|The back button on the main menu asks first"
  "screens/05-level-selection|Level selection, four levels open, each tile with its districts' skyline; locked tiles hide their numbers and pictures"
  "screens/06-bus-selection|Bus selection"
  "screens/07-bus-selection-locked|A locked bus: the play button looks unavailable"
  "screens/08-vehicle-shop|Vehicle shop"
  "screens/09-vehicle-shop-buy|A vehicle the coins reach: BUY"
  "screens/10-settings|Settings: the four control modes, the one in use marked"
  "screens/11-level-help|Level 1 with its help page"
  "screens/12-level|Driving: the HUD in the safe area's corners, the pause button clear of the banner"
  "screens/13-pause-page|Pause page: everything behind it dimmed, the banner and the mini-map too"
  "screens/14-level-complete|Level complete"
  "screens/15-level-fail|Level failed"
  "vehicles/1-minibus|Minibus: short, one door between the axles, white roof over the blue livery"
  "vehicles/2-city-bus|City bus, the one a level drives when none was chosen: yellow with a dark stripe"
  "vehicles/3-school-bus|School bus: the bonnet and grille ahead of the windscreen, black bands"
  "vehicles/4-double-decker|Double decker: two decks of windows with a cream band between them, a windscreen per deck and the destination sign between"
  "vehicles/5-coach|Coach: long, silver with a blue stripe, the door behind the rear wheels"
  "vehicles/6-door-open-at-the-stop|In a level, drawing into the pick-up stop: the passengers' door swings out at the back, where the chase camera sees it"
  "vehicles/7-boarding|Boarding: while the bus is held at the stop the camera swings round to the kerb side, to the open door and the passengers"
)
{
  printf '<!doctype html>\n<meta charset="utf-8">\n<title>Kerbside gallery</title>\n'
  printf '<style>td { vertical-align: top; width: 33%%; } img { width: 100%%; }</style>\n'
  printf '<h1>Kerbside gallery</h1>\n<table>\n<tr><th>picture</th><th>phone 19.5:9</th><th>tablet 4:3</th></tr>\n'
  for entry in "${captions[@]}"; do
    name="${entry%%|*}" caption="${entry#*|}"
    folder="${name%%/*}" file="${name#*/}.png"
    printf '<tr><td>%s</td><td><img src="%s/phone-19.5x9/%s" alt=""></td><td><img src="%s/tablet-4x3/%s" alt=""></td></tr>\n' \
      "$caption" "$folder" "$file" "$folder" "$file"
  done
  printf '</table>\n<h2>Held upright, every screen gives way to this page</h2>\n<img src="upright.png" alt="Turn your phone">\n'
} >"$out/index.html"
echo "gallery: pictures in $out, shown by $out/index.html"
