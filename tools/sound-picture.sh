#!/usr/bin/env bash
# Records level 1 driven by the autopilot (pick-up stop, boarding, drop-off) and one whole loop of
# the menu's music through the loopback mix, draws their spectrograms into BUILD_DIR/level1-sound.png
# and BUILD_DIR/menu-music.png, then the small copies the docs show (docs/images/level1-sound.webp,
# docs/images/menu-music.webp), and prints each recording's integrated loudness (EBU R128, through
# ffmpeg's ebur128 filter): the two are meant to match.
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
cat > "$work/menu.scn" <<SCRIPT
ads default interstitial no-fill
boot
wait 2
consent dismiss obtained
load Menu
frames 2
audio capture $work/menu.wav 40
SCRIPT
"$build/kerbside" --headless --script "$work/drive.scn"
"$build/kerbside" --headless --script "$work/menu.scn"
# Debian's python3, which has numpy and matplotlib from install-deps.sh's test set.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" "$root/tools/spectrogram.py" "$work/level1.wav" "$build/level1-sound.png" \
  "Level 1 by autopilot: engine, brakes, doors, passengers, traffic, city"
"$python" "$root/tools/spectrogram.py" "$work/menu.wav" "$build/menu-music.png" \
  "The menu's music, one loop: pad, bass, tune with its echo, arpeggio, kick, snare and hat"
"$root/tools/doc-picture.sh" "$build/level1-sound.png" "$root/docs/images/level1-sound.webp" 1200
"$root/tools/doc-picture.sh" "$build/menu-music.png" "$root/docs/images/menu-music.webp" 900
command -v ffmpeg >/dev/null || "$root/tools/install-deps.sh" test
for name in level1 menu; do
  loudness=$(ffmpeg -hide_banner -nostats -i "$work/$name.wav" -af ebur128 -f null - 2>&1 |
    sed -n 's/^ *I: *\(-\?[0-9.]*\) LUFS/\1/p' | tail -n 1)
  echo "$name: integrated loudness $loudness LUFS"
done
