#!/usr/bin/env bash
# Records level 1 driven by the autopilot (pick-up stop, boarding, drop-off) through the loopback
# mix and draws its spectrogram into BUILD_DIR/level1-sound.png, then the small copy the docs show,
# docs/images/level1-sound.webp.
#   tools/sound-picture.sh [BUILD_DIR]   (default build/checked)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/checked}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/drive.scn" <<SCRIPT
ads default interstitial no-fill
boot
wait 2
store set CurrentLevel 1
set GameEnums.currentVehicleNum 0
load MainGameScene
frames 2
audio record $work/level1.wav
wait 1
random next 300
press LevelManager.HelpOkBtn
drive-to @PickUpStop 120
press HudBusControls.ParkButtonAction
wait 3.6
drive-to LevelManager.ParkBusStops[0] 150
wait 1
audio record stop
SCRIPT
"$build/kerbside" --headless --script "$work/drive.scn"
# Debian's python3, which has numpy and matplotlib from install-deps.sh's test set.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" "$root/tools/spectrogram.py" "$work/level1.wav" "$build/level1-sound.png" \
  "Level 1 by autopilot: engine, brakes, doors, passengers, traffic, city"
"$root/tools/doc-picture.sh" "$build/level1-sound.png" "$root/docs/images/level1-sound.webp" 1200
