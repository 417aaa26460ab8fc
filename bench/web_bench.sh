#!/usr/bin/env bash
# Browser build figures, for both variants of the page (threads on web workers, served with the
# cross-origin isolation headers; no threads, served without them): each variant's download (each file
# gzipped, as a server sends it), and from the browser test's run in headless Chromium (SwiftShader's
# software WebGL): page load to the interactive menu, frames per second in level 1 while the bus
# drives, and the tab's memory, at 1280x720 and at a phone's landscape size (844x390 CSS pixels at a
# device pixel ratio of 3). The machine's load is printed before and after each run.
# Usage: bench/web_bench.sh [BUILD_DIR] [taskset CPU list, e.g. 0,1]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/web}"
cpus="${2:-}"
page="$build/page"
[ -f "$page/index.html" ] || { echo "web_bench: no page in $page (tools/build-web.sh)"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

download() {
  local name="$1"; shift
  echo "download of the $name variant, gzip -9:"
  local total=0
  for file in "$@" index.html; do
    local raw packed
    raw=$(stat -c %s "$page/$file")
    packed=$(gzip -9 -c "$page/$file" | wc -c)
    total=$((total + packed))
    printf '  %-24s %9d bytes, %9d gzipped\n' "$file" "$raw" "$packed"
  done
  printf '  %-24s %9s        %9d gzipped\n' "in all" "" "$total"
}
download "threaded" index-threads.wasm index-threads.js index-threads.worker.js index.data
download "no-threads" index.wasm index.js index.data

pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
for isolation in on off; do
  variant=$([ "$isolation" = on ] && echo "threads on web workers" || echo "no threads")
  echo "== $variant (isolation headers $isolation); load before: $(cut -d' ' -f1-3 /proc/loadavg)"
  out="$work/$isolation"
  "${pin[@]}" node "$root/tests/web/browser-test.mjs" --page "$page" --out "$out" --figures "$out/figures.json" \
    --isolation "$isolation" >"$work/run-$isolation.log" 2>&1 || { tail -20 "$work/run-$isolation.log"; exit 1; }
  node -e '
const f = JSON.parse(require("fs").readFileSync(process.argv[1]));
for (const [name, s] of Object.entries(f.sizes))
  console.log(`${name} ${s.viewport.width}x${s.viewport.height}@${s.viewport.deviceScaleFactor}: ` +
    `menu interactive ${s.menuInteractiveSeconds} s after the page load (reload ${s.reloadMenuInteractiveSeconds} s), ` +
    `${s.levelFps} fps driving in level 1 (3D view at ${s.worldScalePercent} %), wasm memory ${s.memory.wasmMemoryMB} MB, JS heap ${s.memory.jsHeapMB} MB, ` +
    `renderer ${s.memory.rendererRssMB} MB, GPU process ${s.memory.gpuProcessRssMB} MB (resident)`);
' "$out/figures.json"
  echo "   load after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
