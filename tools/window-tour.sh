#!/usr/bin/env bash
# A player's road through the game in a window (Xvfb, software OpenGL), with screenshots along
# the way: menu, level selection, bus selection, level 1 driven by the autopilot to the
# level-complete screen; then level 1 once in each of the four on-screen control modes, driven by
# synthetic touches on the controls (accelerator held, steering by arrow, tilt, wheel or stick),
# each checked to have moved the bus; and the test ads and consent form, closed by touch. Usage: tools/window-tour.sh [BUILD_DIR] [OUT_DIR] [--gles]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
out="${2:-$root/build/window-tour}"
gl_flag="${3:-}"
game="$build/kerbside"
[ -x "$game" ] || { echo "window-tour: no game at $game (build it first)"; exit 2; }
# The runs happen inside OUT_DIR, so a relative BUILD_DIR is resolved first.
game="$(cd "$(dirname "$game")" && pwd)/kerbside"
mkdir -p "$out"
cd "$out"

# The controls' places at 1280x720 (a 16:9 window shows exactly the 1920x1080 canvas, corners at
# +-960, +-540): accelerator bottom right; arrows, wheel and stick bottom left.
accelerator="750 -320"

cat >road.scn <<'SCRIPT'
consent status 3
ads default interstitial no-fill
boot
wait 4.5
screenshot 01-menu.png
press Menu.Play
wait 2
screenshot 02-level-selection.png
press LevelSelection.LoadLevel 1
wait 2
screenshot 03-bus-selection.png
press BusSelection.PlayBtnClick
wait 3
screenshot 04-level-help.png
press LevelManager.HelpOkBtn
wait 1
screenshot 05-level-start.png
drive-to @PickUpStop 120
screenshot 06-pick-up-stop.png
press HudBusControls.ParkButtonAction
wait 2
screenshot 07-boarding.png
wait 1.6
drive-to LevelManager.ParkBusStops[0] 150
screenshot 08-drop-off-stop.png
press HudBusControls.DestParkButtonAction
wait 2.1
expect scene LevelComplete
wait 3
screenshot 09-level-complete.png
SCRIPT

# The SDK's screens, clicked through by touch: the consent form of a fresh install (its Consent
# button), then the interstitial of the level-complete screen (its close button, top right).
cat >ads.scn <<'SCRIPT'
boot
wait 2
expect consent showing true
screenshot ad-consent-form.png
touch 1 -250 -190 down
touch 1 -250 -190 up
frames 3
expect consent showing false
load LevelComplete
wait 1
expect ads showing interstitial
screenshot ad-interstitial.png
touch 1 870 450 down
touch 1 870 450 up
frames 3
expect ads showing none
wait 2
screenshot ad-closed.png
SCRIPT

steering() {
  case "$1" in
    0) echo "touch 2 -510 -350 down" ;;
    1) echo "axis Horizontal 1" ;;
    2) printf '%s\n' "touch 2 -660 -40 down" "frames 2" "touch 2 -560 -67 move" "frames 2" \
         "touch 2 -487 -140 move" "frames 2" "touch 2 -460 -240 move" ;;
    3) printf '%s\n' "touch 2 -660 -240 down" "frames 2" "touch 2 -540 -90 move" ;;
  esac
}

for mode in 0 1 2 3; do
  {
    echo "consent status 3"
    echo "ads default interstitial no-fill"
    echo "boot"
    echo "wait 2"
    echo "store set VehicleController.mobileControllerMode $mode"
    echo "store set CurrentLevel 1"
    echo "set GameEnums.currentVehicleNum 1"
    echo "load MainGameScene"
    echo "frames 2"
    echo "wait 1"
    echo "press LevelManager.HelpOkBtn"
    echo "wait 0.5"
    echo "touch 1 $accelerator down"
    steering "$mode"
    echo "wait 2.5"
    echo "screenshot mode-$mode.png"
    echo "expect @CityBus(Clone).VehicleController.speedKmh 25~20"
    echo "touch 1 $accelerator up"
  } >"mode-$mode.scn"
done

status=0
for script in road.scn ads.scn mode-0.scn mode-1.scn mode-2.scn mode-3.scn; do
  if "$root/tools/xvfb.sh" 1280x720 "$game" --script "$script" $gl_flag >"${script%.scn}.log" 2>&1; then
    echo "ok   $script"
  else
    echo "FAIL $script:"; tail -5 "${script%.scn}.log"; status=1
  fi
done
python3 "$root/tools/png-has-content.py" ./*.png || status=1
exit $status
