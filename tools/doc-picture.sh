#!/usr/bin/env bash
# Makes a picture for the docs from a screenshot: WebP, lossy, at most WIDTH pixels wide (default
# 960), since the repository keeps its pictures small. The tools that take screenshots write PNG
# into build/; this is the step between such a PNG and docs/images/.
# Usage: tools/doc-picture.sh SCREENSHOT.png OUT.webp [WIDTH]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[[ $# -ge 2 && $# -le 3 ]] || { echo "usage: tools/doc-picture.sh SCREENSHOT.png OUT.webp [WIDTH]" >&2; exit 2; }
in="$1" out="$2" width="${3:-960}"
[ -f "$in" ] || { echo "doc-picture: no picture at $in" >&2; exit 2; }
[ "$(head -c 8 "$in" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || { echo "doc-picture: $in is not a PNG" >&2; exit 2; }
[[ "$out" == *.webp ]] || { echo "doc-picture: $out: the docs' pictures are .webp" >&2; exit 2; }
[[ "$width" =~ ^[1-9][0-9]*$ ]] || { echo "doc-picture: width must be a number of pixels, not $width" >&2; exit 2; }
"$root/tools/install-deps.sh" pictures

# The PNG's own width, from its header; a narrower picture keeps its size, since enlarging only adds bytes.
png_width="$(od -An -tu1 -j16 -N4 "$in" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')"
resize=()
[ "$png_width" -le "$width" ] || resize=(-resize "$width" 0)
cwebp -quiet -q 80 -m 6 -metadata none "${resize[@]}" "$in" -o "$out"
echo "doc-picture: $out, $(($(stat -c %s "$out") / 1024)) KB"
