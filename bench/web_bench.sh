#!/usr/bin/env bash
# Browser build figures: the page's download (each file gzipped, as a server sends it), and from the
# browser test's run in headless Chromium (SwiftShader's software WebGL): page load to the
# interactive menu, frames per second in level 1 while the bus drives, and the tab's memory, at
# 1280x720 and at a phone's landscape size (844x390 CSS pixels at a device pixel ratio of 3).
# Usage: bench/web_bench.sh [BUILD_DIR] [taskset CPU list, e.g. 0,1]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/web}"
cpus="${2:-}"
page="$build/page"
[ -f "$page/index.html" ] || { echo "web_bench: no page in $page (tools/build-web.sh)"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "download, gzip -9:"
total=0
for file in index.wasm index.js index.data index.html; do
  raw=$(stat -c %s "$page/$file")
  packed=$(gzip -9 -c "$page/$file" | wc -c)
  total=$((total + packed))
  printf '  %-12s %9d bytes, %9d gzipped\n' "$file" "$raw" "$packed"
done
printf '  %-12s %9s        %9d gzipped\n' "in all" "" "$total"

pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
"${pin[@]}" node "$root/tests/web/browser-test.mjs" --page "$page" --out "$work" --figures "$work/figures.json" \
  >"$work/run.log" 2>&1 || { tail -20 "$work/run.log"; exit 1; }
node -e '
const f = JSON.parse(require("fs").readFileSync(process.argv[1]));
for (const [name, s] of Object.entries(f.sizes))
  console.log(`${name} ${s.viewport.width}x${s.viewport.height}@${s.viewport.deviceScaleFactor}: ` +
    `menu interactive ${s.menuInteractiveSeconds} s after the page load (reload ${s.reloadMenuInteractiveSeconds} s), ` +
    `${s.levelFps} fps driving in level 1 (3D view at ${s.worldScalePercent} %), wasm memory ${s.memory.wasmMemoryMB} MB, JS heap ${s.memory.jsHeapMB} MB, ` +
    `renderer ${s.memory.rendererRssMB} MB, GPU process ${s.memory.gpuProcessRssMB} MB (resident)`);
' "$work/figures.json"
