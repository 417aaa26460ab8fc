#!/usr/bin/env bash
# F11 on a 1600x900 screen without a window manager: the script's expectations, then the picture of
# the fullscreen frame, which must show the menu to its top-right corner (the banner's place), where
# the frame clipped into the old window left black.
# Usage: fullscreen.sh GAME OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$1" out="$2"
mkdir -p "$out"
cd "$out"
"$here/../../../tools/xvfb.sh" 1600x900 "$game" --script "$here/fullscreen.scn"
python3 - "$here/../../../tools/png-has-content.py" fullscreen.png <<'PY'
import runpy, sys
read_png = runpy.run_path(sys.argv[1])["read_png"]
width, height, channels, rows = read_png(sys.argv[2])
corner = [rows[y][x * channels:x * channels + 3] for y in range(20, 60) for x in range(width - 200, width - 20)]
lit = sum(1 for p in corner if max(p) > 40)
print(f"{sys.argv[2]}: {width}x{height}, {lit} of {len(corner)} top-right pixels lit")
sys.exit(0 if (width, height) == (1600, 900) and lit > len(corner) // 2 else 1)
PY
